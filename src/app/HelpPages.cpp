/*
 * Builds the path of a help page, checks that the file is there and hands it to the system as a
 * local-file URL, with a warning box for either failure.
 */
#include "HelpPages.h"

#include "Dialog_Seam.h"
#include "Main_Window_Base.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

QString helpPagePath(const QString& programFolder, const QString& language, const QString& page)
{
    // No separator is added after the program folder: "C:/Studio/", "de" and "index.html" give
    // "C:/Studio/help_de/index.html".
    return programFolder + QStringLiteral("help_") + language + QLatin1Char('/') + page;
}

QUrl helpPageUrl(const QString& path)
{
    return QUrl::fromLocalFile(path);
}

bool openHelpPage(QWidget* parent, const QString& path)
{
    // Checked first, so that a missing page gets its own message instead of the general one for a
    // failed call.
    if (!QFileInfo::exists(path)) {
        Dialog_Seam::warning(parent, Main_Window_Base::programTitle(),
                             QCoreApplication::translate("Main_Window_Studio",
                                                         "Für diese Stelle ist keine Hilfeseite installiert.")
                                 + QStringLiteral("\n\n") + QDir::toNativeSeparators(path),
                             QMessageBox::Ok);
        return false;
    }
    if (QDesktopServices::openUrl(helpPageUrl(path)))
        return true;
    const QString quoted = QLatin1Char('"') + path + QLatin1Char('"');
    Dialog_Seam::warning(parent, Main_Window_Base::programTitle(),
                             QCoreApplication::translate("Main_Window_Studio", "Fehler beim Aufruf von") +
                                 QStringLiteral(":\n") + quoted,
                             QMessageBox::Ok);
    return false;
}
