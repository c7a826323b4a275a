#pragma once
// Placeholder of the block palette until the palette is built: one tree with
// a row per palette group (item type -1) holding a row per block type (item
// type = the block's type id), in the catalogue's palette order. Pages accept
// a drag whose source is this tree and read the type from its current row.

#include <QWidget>

class QObject;
class QTreeWidget;

class FB_Studio_New_Control : public QWidget
{
    Q_OBJECT
public:
    static constexpr int GroupItemType = -1;

    explicit FB_Studio_New_Control(QWidget* parent = nullptr);

    QTreeWidget* tree() const { return m_tree; }
    // True when a drag's source object is this palette's tree.
    bool isPaletteTree(const QObject* source) const;

private:
    QTreeWidget* m_tree = nullptr; //!< groups and block types
};
