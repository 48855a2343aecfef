/*
 * Installs Qt's Brazilian Portuguese qtbase translation and switches the application to Qt's own,
 * non-native dialogs.
 */
#include "Traducao.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

void InstalaTraducoes(QApplication& app) {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // A copy shipped beside the program wins over the system's (a machine without Qt installed).
    const QStringList pastas{
        QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    for (const QString& pasta : pastas) {
        auto traducao = std::make_unique<QTranslator>();
        // If the load fails, this translator is discarded and the next folder is tried. The first
        // one that loads is parented to app and installed, so at most one is used.
        if (!traducao->load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"), pasta)) continue;
        traducao->setParent(&app);
        QApplication::installTranslator(traducao.release());
        return;
    }
}
