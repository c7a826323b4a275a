// Project file life cycle of the studio window: new, open, recent, save, save as, close, quit, window close, received files.
#include "Main_Window_Studio.h"

#include <QCloseEvent>

void Main_Window_Studio::onFileNewTriggered() {}

void Main_Window_Studio::onFileOpenTriggered() {}

void Main_Window_Studio::onFileOpenTriggered(QString) {}

void Main_Window_Studio::onFileRecentTriggered(QAction*) {}

void Main_Window_Studio::onFileSaveTriggered() {}

void Main_Window_Studio::onFileSaveAsTriggered() {}

void Main_Window_Studio::onFileCloseTriggered() {}

void Main_Window_Studio::onFileQuitTriggered() {}

void Main_Window_Studio::onFileReceivedTriggered() {}

void Main_Window_Studio::closeEvent(QCloseEvent* event)
{
    Main_Window_Base::closeEvent(event);
}
