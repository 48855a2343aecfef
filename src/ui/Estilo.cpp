/*
 * Sets the application-wide look: the Fusion style when it can be created, a fixed light grey
 * palette with grey disabled text, and an 11-pixel Arial font.
 */
#include "Estilo.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

void AplicaEstilo(QApplication& app) {
    // QStyleFactory::create returns null when the style is unavailable; the platform's default
    // style then stays.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);

    const QColor face(236, 236, 238);
    const QColor base(Qt::white);
    const QColor texto(Qt::black);
    QPalette p;
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::WindowText, texto);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(246, 246, 248));
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::Button, QColor(228, 228, 231));
    p.setColor(QPalette::ButtonText, texto);
    p.setColor(QPalette::Highlight, QColor(96, 124, 168));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, texto);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(245, 245, 247));
    p.setColor(QPalette::Mid, QColor(180, 180, 184));
    p.setColor(QPalette::Dark, QColor(150, 150, 154));
    p.setColor(QPalette::Shadow, QColor(90, 90, 94));
    // The colours above apply to every colour group; these three calls come after them so that
    // only the Disabled group's text roles get the grey.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(140, 140, 140));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(140, 140, 140));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(140, 140, 140));
    app.setPalette(p);

    // The windows are laid out in pixels for an 8-point sans-serif at 96 dpi.
    QFont fonte(QStringLiteral("Arial"));
    // The hint lets Qt pick another sans-serif when Arial is missing; a pixel size does not scale
    // with the screen's dpi, and 8 pt at 96 dpi is 8 × 96 / 72 ≈ 10.7, rounded to 11 px.
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(11);
    app.setFont(fonte);
}
