#include "Main_Window_Dev_UI_Edit_Search.h"

#include <QDropEvent>

Main_Window_Dev_UI_Edit_Search::Main_Window_Dev_UI_Edit_Search(QWidget* parent)
    : QLineEdit(parent)
{
}

void Main_Window_Dev_UI_Edit_Search::dropEvent(QDropEvent* event)
{
    clear();
    QLineEdit::dropEvent(event);
    // The search runs on editingFinished, which a drop alone never sends.
    emit editingFinished();
}
