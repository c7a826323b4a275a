#pragma once

#include <QLineEdit>

class QDropEvent;

// The search line of the studio's status bar. A dropped text (the variable
// window drags a variable as "main/middle/sub") replaces the line's text
// instead of being inserted at the cursor, and the search starts at once.
class Main_Window_Dev_UI_Edit_Search : public QLineEdit
{
    Q_OBJECT
public:
    explicit Main_Window_Dev_UI_Edit_Search(QWidget* parent = nullptr);

protected:
    void dropEvent(QDropEvent* event) override;
};
