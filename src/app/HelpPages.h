#pragma once

// The help pages are local HTML files in the folder "help_" + language below
// the program folder, opened in the system browser.

#include <QString>
#include <QUrl>

class QWidget;

// programFolder ends with "/"; page is relative to the language's help folder,
// such as "index.html" or "allgemein/variablen.html".
QString helpPagePath(const QString& programFolder, const QString& language, const QString& page);
// The local-file URL of the plain path: quote characters around the path
// would become part of the file name.
QUrl helpPageUrl(const QString& path);
// Hands the page to the system browser. A page that is not installed is
// said so plainly; one the browser cannot open is reported with its path in
// double quotes. Both in a warning box.
bool openHelpPage(QWidget* parent, const QString& path);
