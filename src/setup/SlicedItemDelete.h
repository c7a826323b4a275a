#pragma once

// Deletes the items of a tree that is filled anew in slices from the event
// loop: a reload takes the old items off the view at once and deletes them a
// slice at a time, so replacing a tree of tens of thousands of items never
// holds the window for their deletion. Items still waiting go with the owner.
//
// The rows a user deletes go the same way: taken off at once, not one by
// one. Each row deleted on its own tells the view, the selection and every
// handler of the tree of its removal, and the handlers that look at the
// selection walk it each time: thousands of rows held the window for minutes.

#include <QList>
#include <QObject>

#include <cstddef>

class QTreeWidget;
class QTreeWidgetItem;

class SlicedItemDelete : public QObject
{
public:
    explicit SlicedItemDelete(QObject* owner);
    ~SlicedItemDelete() override;

    // Takes every item off `tree` without a signal of the tree (as a clear
    // of it sends none) and deletes them later.
    void takeAll(QTreeWidget* tree);
    // Takes `items` (with their children) off `tree` with one removal for
    // each parent they leave, and deletes them later. An item whose parent
    // goes too goes with it. The current item moves as the tree moves it
    // when a row goes: to the nearest row left above it among its siblings,
    // else below, else nowhere (a current item going with its parent moves
    // as that parent does); it is not selected. The rows left keep their
    // order, their expanded state and the scroll position, but not their
    // selection.
    void takeItems(QTreeWidget* tree, const QList<QTreeWidgetItem*>& items);
    // Items out of any tree (with their children), deleted later.
    void deleteItemsLater(const QList<QTreeWidgetItem*>& items);
    // Items taken and not deleted yet.
    bool pending() const { return !m_waiting.isEmpty(); }

private:
    void deleteSlice();
    // Above the sizes the C library keeps per size, below those it maps.
    static constexpr std::size_t LargeRequest = 64 * 1024;
    static void sortFreedMemory();

    QList<QTreeWidgetItem*> m_waiting; //!< top-level items with their children
    bool m_scheduled = false;
};
