#pragma once

// The port list of FB_Studio_Properties_Address. It takes variables dragged
// out of the variable window: one onto the row under the cursor, several
// onto that row and the rows below it.

#include <QTreeWidget>

class FB_Studio_Properties_Address;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

class FB_Studio_Properties_Address_TreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit FB_Studio_Properties_Address_TreeWidget(FB_Studio_Properties_Address* owner);

protected:
    // Only a variable row of the variable window, and not in the operating mode.
    void dragEnterEvent(QDragEnterEvent* event) override;
    // The row under the cursor becomes the current and selected one.
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    FB_Studio_Properties_Address* m_owner; //!< the panel; also the Qt parent's owner
};
