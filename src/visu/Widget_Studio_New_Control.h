#pragma once
// Placeholder of the widget palette until the designer's palette is built:
// one tree with a row per palette category (item type -1) holding a row per
// widget type (item type = the widget's type id), in the catalogue's palette
// order. Visualization pages accept a drag whose source is this tree and read
// the type from its current row (through Studio_Services).

#include <QWidget>

class QObject;
class QTreeWidget;

class Widget_Studio_New_Control : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CategoryItemType = -1;

    explicit Widget_Studio_New_Control(QWidget* parent = nullptr);

    QTreeWidget* tree() const { return m_tree; }
    // True when a drag's source object is this palette's tree.
    bool isPaletteTree(const QObject* source) const;
    // The widget type of the current row; -1 for a category or no row.
    int currentType() const;

private:
    QTreeWidget* m_tree = nullptr; //!< categories and widget types
};
