// The one main of every test executable.
#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

#ifdef STUDIO_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <clocale>
#include <cstdlib>
#include <memory>

// The offscreen platform plugin keeps its screen objects past the end of the
// application. Given here as well as in lsan.supp, because test discovery
// during the build runs the executables without LSAN_OPTIONS.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen\nleak:libfontconfig\nleak:libdbus\nleak:libglib\n";
}

int main(int argc, char** argv)
{
    // Before the application object: no window ever appears, no test ever
    // touches the developer's own settings, and soft asserts abort.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("STUDIO_FATAL_ASSERTS", "1");
    auto settingsDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/studio-test-settings-XXXXXX");
    if (!settingsDir->isValid())
        return 2;
    qputenv("XDG_CONFIG_HOME", settingsDir->path().toUtf8());
    qputenv("HOME", settingsDir->path().toUtf8());

    TestApplication app(argc, argv);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir->path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir->path());

    // German source texts, no translator; numbers in the C locale unless a
    // test switches on purpose.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    settingsDir.reset();
    return result;
}
