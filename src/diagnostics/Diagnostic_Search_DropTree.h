#pragma once

// The result list of the search view. A variable dragged in from the
// variable window's tree starts a search for its uses; drags from anywhere
// else are refused.

#include <QTreeWidget>

class Diagnostic_Search;

class Diagnostic_Search_DropTree : public QTreeWidget
{
    Q_OBJECT

public:
    Diagnostic_Search_DropTree(QWidget* parent, Diagnostic_Search* owner);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Diagnostic_Search* m_owner = nullptr; //!< the view that searches; not owned
};
