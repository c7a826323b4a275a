#pragma once

// Deletes the items of a tree that is filled anew in slices from the event
// loop: a reload takes the old items off the view at once and deletes them a
// slice at a time, so replacing a tree of tens of thousands of items never
// holds the window for their deletion. Items still waiting go with the owner.

#include <QList>
#include <QObject>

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
    // Items taken and not deleted yet.
    bool pending() const { return !m_waiting.isEmpty(); }

private:
    void deleteSlice();

    QList<QTreeWidgetItem*> m_waiting; //!< top-level items with their children
    bool m_scheduled = false;
};
