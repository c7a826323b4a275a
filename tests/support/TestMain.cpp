// The one main of every test executable.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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

#ifdef STUDIO_TEST_GUI
namespace {

// The faces the tests draw text with: DejaVu, which the test packages
// install on every machine.
const char* const PinnedFaces[] = {
    "DejaVuSans.ttf",     "DejaVuSans-Bold.ttf",     "DejaVuSansMono.ttf",
    "DejaVuSansMono-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf",
};
const char* const FacesFolder = "/usr/share/fonts/truetype/dejavu";

// Text measures the same on every machine: the widgets ask for "Arial", which
// fontconfig maps to whatever the machine has (DejaVu, Liberation, Nimbus
// Sans), each with other metrics. A fontconfig setup of the test's own sees
// only the DejaVu faces and maps "Arial", the generic families and any other
// family to them.
// Set before the application object, whose font database reads it.
void pinFonts(const QString& folder)
{
    const QString faces = folder + QStringLiteral("/fonts");
    if (!QDir().mkpath(faces))
        return;
    for (const char* face : PinnedFaces) {
        const QString file = QString::fromLatin1(FacesFolder) + QLatin1Char('/') + QLatin1String(face);
        if (!QFile::exists(file)) {
            qWarning("Test fonts: %s is missing (package fonts-dejavu-core); text metrics follow the machine", qPrintable(file));
            return;
        }
        QFile::link(file, faces + QLatin1Char('/') + QLatin1String(face));
    }
    const QString setup = folder + QStringLiteral("/fonts.conf");
    QFile out(setup);
    if (!out.open(QIODevice::WriteOnly))
        return;
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
        "<fontconfig>\n"
        "  <dir>%1</dir>\n"
        "  <cachedir>%2/font-cache</cachedir>\n"
        "  <alias binding=\"same\"><family>Arial</family><accept><family>DejaVu Sans</family></accept></alias>\n"
        "  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>\n"
        "  <alias><family>Sans Serif</family><prefer><family>DejaVu Sans</family></prefer></alias>\n"
        "  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>\n"
        "  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>\n"
        "  <match target=\"pattern\"><edit name=\"family\" mode=\"append_last\"><string>DejaVu Sans</string></edit></match>\n"
        "</fontconfig>\n").arg(faces, folder);
    out.write(text.toUtf8());
    out.close();
    qputenv("FONTCONFIG_FILE", setup.toUtf8());
}

} // namespace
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
#ifdef STUDIO_TEST_GUI
    pinFonts(settingsDir->path());
#endif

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
