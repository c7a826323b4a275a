#pragma once

// The system's own clipboard formats ("FB_Base" for blocks, "Widget_Base"
// for widgets) share one shape: the record texts, each followed by one zero
// byte, with no header, count or version.

#include <string>
#include <vector>

class QString;

// Clears the application clipboard and gives it new data holding only the
// records under `format`. Nothing happens without records or without an
// application (and so without a clipboard).
void putRecordsOnClipboard(const QString& format, const std::vector<std::string>& records);

// The records of the clipboard under `format`: the data split at every zero
// byte; empty pieces and the bytes after the last zero byte are dropped.
// Empty when the clipboard lacks the format or there is no application.
std::vector<std::string> recordsFromClipboard(const QString& format);
