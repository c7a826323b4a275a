#pragma once

// The rows of an AddressPanel. It takes variables dragged out of the
// variable window and hands the drop to its panel.

#include <QTreeWidget>

class AddressPanel;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

class AddressPanelTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit AddressPanelTree(AddressPanel* panel);

protected:
    // Only a variable row of the variable window, not in the operating mode,
    // and when the panel takes a drag now.
    void dragEnterEvent(QDragEnterEvent* event) override;
    // The row under the cursor becomes the current and selected one.
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    AddressPanel* m_panel; //!< the owning panel
};
