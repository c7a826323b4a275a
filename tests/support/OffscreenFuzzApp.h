#pragma once

// The ground of a libFuzzer target that drives widgets: one application on
// the offscreen platform for the whole run, settings and window geometry in
// Qt's test store (never the user's), Qt's messages dropped, every box
// answered with nothing, as a closed one. Included by the one source of such
// a target, which calls startOffscreenFuzzApp() from LLVMFuzzerInitialize.

#include "Dialog_Seam.h"

#include <QApplication>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

// Fontconfig keeps what it found out about the fonts for the rest of the
// process in memory the leak checker cannot see: not a leak of the program.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

inline void startOffscreenFuzzApp(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    new QApplication(*argc, *argv); // lives until the process ends
    Dialog_Seam::setHandler([](const Dialog_Seam::Request&) { return Dialog_Seam::Answer(); });
}
