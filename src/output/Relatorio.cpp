/*
 * Implements the device-independent side of a report. PintaPaginas drives the subclass's
 * PintaPagina page by page on a painter scaled to millimetres. Imprime, Imagem and Pdf each
 * prepare a device (printer, image or in-memory PDF) and paint it through that path. The static
 * helpers decode colours from the settings file, draw boxes, lines and text in millimetres, and
 * build fonts with fallbacks and full-page layouts.
 */
#include "Relatorio.h"

#include "TextoValor.h"

#include "core/SaveFile.h"
#include "core/StringLib.h"
#include "core/Versao.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

// Number 42 reads "00042". The price is bets times the unit bet, in a 10-wide money field: 6 bets
// at 0.5 give 3.
Relatorio::Rotulos Relatorio::Rotulos::De(Cartao cartao, qint64 numero, double valorAposta) {
    const qint64 apostas = cartao.apostas();
    return {ZeroPad(QString::number(numero), 5), QString::number(apostas),
            TextoValor::Moeda(double(apostas) * valorAposta, 10)};
}

void Relatorio::PintaPaginas(QPainter& p, QPagedPaintDevice& dispositivo, int primeira, int ultima) const {
    // A negative or too-large last page means the end: with 3 pages, ultima -1 becomes 2.
    if (ultima < 0 || ultima >= Paginas()) ultima = Paginas() - 1;
    for (int i = primeira; i <= ultima; ++i) {
        // New pages only between pages, since the begun device already stands on the first one.
        if (i > primeira) dispositivo.newPage();
        // save and restore keep one page's millimetre scale from compounding onto the next.
        p.save();
        EmMilimetros(p, dispositivo);
        PintaPagina(p, i);
        p.restore();
    }
}

bool Relatorio::Imprime(QPagedPaintDevice& dispositivo) const {
    // Set before begin, so the first page already has the report's size.
    if (!dispositivo.setPageLayout(Pagina())) return false;
    QPainter p;
    if (!p.begin(&dispositivo)) return false;
    PintaPaginas(p, dispositivo);
    return p.end();
}

QImage Relatorio::Imagem(int pagina, double dpi) const {
    const QSizeF mm = Pagina().fullRect(QPageLayout::Millimeter).size();
    // Pixels from millimetres: 210 mm at 96 dpi gives 210 / 25.4 * 96 ≈ 794 pixels wide.
    QImage imagem(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi), QImage::Format_RGB32);
    // Dots per metre set the image's logical dpi, which EmMilimetros and Texto scale by.
    const int pontosPorMetro = qRound(dpi / 0.0254);
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing, false);
    EmMilimetros(p, imagem);
    PintaPagina(p, pagina);
    return imagem;
}

std::optional<QByteArray> Relatorio::Pdf(const Acompanhamento& acompanha) const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        // The logical dpi that EmMilimetros scales to millimetres: about 23.6 units per
        // millimetre.
        pdf.setResolution(600);
        pdf.setCreator(QStringLiteral("Palpitron ") + VersaoPrograma());
        if (!pdf.setPageLayout(Pagina())) return std::nullopt;
        QPainter p;
        if (!p.begin(&pdf)) return std::nullopt;
        const int total = Paginas();
        for (int i = 0; i < total; ++i) {
            // Each page is painted by a one-page call so progress can be told between pages; this
            // loop, not PintaPaginas, starts each new page.
            if (i > 0) pdf.newPage();
            PintaPaginas(p, pdf, i, i);
            // After the first of 3 pages the callback gets (1, 3).
            if (acompanha && !acompanha(i + 1, total)) {
                // The painter is ended before leaving; the partial buffer is dropped.
                p.end();
                return std::nullopt;
            }
        }
        if (!p.end()) return std::nullopt;
    }
    return buffer.data();
}

bool Relatorio::GravaPdf(const QString& arquivo, QString* erro) const {
    // With no callback, a missing result only means the layout was refused or the painter failed
    // to begin or end.
    const std::optional<QByteArray> pdf = Pdf();
    if (!pdf) {
        if (erro) *erro = ErroPdf(arquivo);
        return false;
    }
    return SaveFile::Write(arquivo, *pdf, erro);
}

QString Relatorio::ErroPdf(const QString& arquivo) {
    return QStringLiteral("Não foi possível gerar as páginas de \"%1\".").arg(arquivo);
}

QColor Relatorio::Cor(int valor) {
    // Red in the low byte, then green, then blue: 0x0000FF is pure red and 0xFF0000 pure blue.
    return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

int Relatorio::Valor(const QColor& cor) {
    return cor.red() | (cor.green() << 8) | (cor.blue() << 16);
}

void Relatorio::EmMilimetros(QPainter& p, const QPaintDevice& dispositivo) {
    // Logical dpi over 25.4 mm per inch gives device units per millimetre.
    p.scale(dispositivo.logicalDpiX() / 25.4, dispositivo.logicalDpiY() / 25.4);
}

void Relatorio::Retangulo(QPainter& p, double x, double y, double largura, double altura, const QColor& cor) {
    p.fillRect(QRectF(x, y, largura, altura), cor);
}

void Relatorio::Moldura(QPainter& p, const QRectF& r, const QColor& preenchimento) {
    p.save();
    QPen caneta(Qt::black);
    caneta.setWidthF(0.2);
    p.setPen(caneta);
    p.setBrush(preenchimento);
    // The outline lies inside the cell, as the form's boxes are drawn.
    p.drawRect(r.adjusted(0.1, 0.1, -0.1, -0.1));
    p.restore();
}

void Relatorio::Linha(QPainter& p, double x1, double y1, double x2, double y2, double espessura) {
    p.save();
    QPen caneta(Qt::black);
    caneta.setWidthF(espessura);
    // Flat caps end the stroke exactly at its endpoints, so a tick is as long as asked.
    caneta.setCapStyle(Qt::FlatCap);
    p.setPen(caneta);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    p.restore();
}

void Relatorio::Texto(QPainter& p, const QRectF& r, const QString& texto, const QFont& fonte, int alinhamento,
                      const QColor& cor) {
    if (texto.isEmpty()) return;
    p.save();
    // Text is laid out in device pixels, with the font scaled to the millimetres it must cover there,
    // so a point means the same on paper, in a PDF and at any zoom of the preview.
    const QTransform t = p.combinedTransform();
    const QRectF noDispositivo = t.mapRect(r);
    // Length of the transformed vertical unit: device pixels per millimetre, whether the transform
    // scales or rotates.
    const double pixelsPorMm = std::hypot(t.m12(), t.m22());
    QFont f = fonte;
    // At 600 dpi with only EmMilimetros applied, 23.6 px/mm gives 23.6 * 25.4 / 600 ≈ 1, so points
    // stay points. A preview zoomed twice doubles the size.
    f.setPointSizeF(fonte.pointSizeF() * pixelsPorMm * 25.4 / p.device()->logicalDpiY());
    // The rectangle and font are already in device pixels, so the transform must not apply again.
    p.resetTransform();
    p.setFont(f);
    p.setPen(cor);
    p.drawText(noDispositivo, alinhamento, texto);
    p.restore();
}

QFont Relatorio::Fonte(const QString& familia, double pixelsA96, bool negrito) {
    QFont f(familia);
    // The metric twins of the fonts the printouts name, for systems without them.
    if (familia == QLatin1String("Courier New")) {
        f.setFamilies({familia, QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
        f.setStyleHint(QFont::TypeWriter);
    } else {
        f.setFamilies({familia, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        f.setStyleHint(QFont::SansSerif);
    }
    // Points are 72 per inch, so pixels at 96 per inch scale by three quarters.
    f.setPointSizeF(pixelsA96 * 72.0 / 96.0);
    f.setBold(negrito);
    return f;
}

QPageLayout Relatorio::Papel(const QPageSize& tamanho) {
    QPageLayout l(tamanho, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
    // Full-page mode puts the origin at the paper's corner, where PintaPagina measures from.
    l.setMode(QPageLayout::FullPageMode);
    return l;
}
