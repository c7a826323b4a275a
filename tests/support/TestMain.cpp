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

#if defined(__SANITIZE_ADDRESS__)
#define STUDIO_TEST_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STUDIO_TEST_LSAN 1
#endif
#endif
#ifdef STUDIO_TEST_LSAN
#include <sanitizer/lsan_interface.h>
#endif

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

    // Qt's offscreen platform never frees the screen it sets up with the
    // application object. That start-up allocation is the platform's, not
    // ours: keep it out of the leak report (which would otherwise also fail
    // the test discovery that runs at build time). Leaks of our own code
    // later on are still reported.
#ifdef STUDIO_TEST_LSAN
    __lsan_disable();
#endif
    TestApplication app(argc, argv);
#ifdef STUDIO_TEST_LSAN
    __lsan_enable();
#endif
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
