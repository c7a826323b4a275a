#pragma once

// The name column of a properties tree (names in column 0, values and their
// editors in column 1) as wide as its names, but never so wide that the
// value column leaves the view: a long parameter name is cut short ("…")
// and reads in full in its tool tip. The width follows the panel's size.
//
//     NameColumnFitter::watch(ui->treeWidget_FB);  // once
//     NameColumnFitter::fit(ui->treeWidget_FB);    // after rows were added or expanded

#include <QObject>

class QEvent;
class QTreeWidget;

// The width of the name column: the names' own width, but at most 60 % of
// the viewport (a limit that never falls below 80 pixels).
int nameColumnWidth(int namesWidth, int viewportWidth);

class NameColumnFitter : public QObject
{
    Q_OBJECT
public:
    // From now on the tree's name column is fitted again whenever its view changes size.
    static void watch(QTreeWidget* tree);
    // Fits the name column now.
    static void fit(QTreeWidget* tree);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit NameColumnFitter(QTreeWidget* tree);

    QTreeWidget* m_tree = nullptr; //!< the parent
};
