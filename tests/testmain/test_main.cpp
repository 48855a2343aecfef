#if defined(PALPITRON_TESTMAIN_widgets)
#include "ui/Traducao.h"
#endif

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <memory>

// gtest_discover_tests may run the binaries without CTest's environment, so the offscreen platform is
// chosen here when nothing else is.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
#if defined(PALPITRON_TESTMAIN_widgets)
    QApplication app(argc, argv);
    InstalaTraducoes(app);
#elif defined(PALPITRON_TESTMAIN_gui)
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    // Tests expect the program's home formats whatever the machine's locale is.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return RUN_ALL_TESTS();
}
