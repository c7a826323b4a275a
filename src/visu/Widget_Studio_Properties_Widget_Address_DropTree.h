#pragma once

// The link rows of Widget_Studio_Properties_Widget_Address. It takes the
// current variable of the variable window's tree onto the row it is dropped on.

#include <QTreeWidget>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class Widget_Studio_Properties_Widget_Address;

class Widget_Studio_Properties_Widget_Address_DropTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit Widget_Studio_Properties_Widget_Address_DropTree(Widget_Studio_Properties_Widget_Address* panel);

protected:
    // Only in the studio, not in the operating mode, with a widget shown, and
    // from a variable row of the variable window's tree.
    void dragEnterEvent(QDragEnterEvent* event) override;
    // The row under the cursor becomes the current and selected one.
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Widget_Studio_Properties_Widget_Address* m_panel; //!< the owning panel
};
