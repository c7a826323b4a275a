#pragma once
// The widget palette: every widget type that the designer can place on a
// visualization page, in six categories, with a search over the names. It is
// the only source from which a page or a widget takes new widgets: they
// accept a drag whose source is this palette's tree and read the widget type
// from the tree's current item, so the drag itself carries nothing they read.

#include <QWidget>

namespace Ui {
class Widget_Studio_New_Control;
}

class QLineEdit;
class QObject;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class Widget_Studio_New_Control : public QWidget
{
    Q_OBJECT
public:
    // Item type of a category; a widget type's item has its type id.
    static constexpr int CategoryItemType = -1;

    explicit Widget_Studio_New_Control(QWidget* parent = nullptr);
    ~Widget_Studio_New_Control() override;

    // A category appended at the top level.
    QTreeWidgetItem* addCategory(const QString& caption);
    // A widget type appended under the category, with the type's display name.
    QTreeWidgetItem* addWidgetType(QTreeWidgetItem* category, int typeId);
    // True when a drag's source object is this palette's tree.
    bool isPaletteTree(const QObject* source) const;
    // The widget type of the current item; -1 for a category or no item.
    int currentType() const;

    QTreeWidget* tree() const { return m_tree; }
    QLineEdit* searchField() const { return m_searchField; }
    QToolButton* searchButton() const { return m_searchButton; }

public slots:
    // Collapses the tree and clears its selection, then selects and opens
    // every item (categories too) whose text contains the trimmed search
    // text, in any case. Blanks alone find nothing.
    void onSearch();

private:
    Ui::Widget_Studio_New_Control* ui = nullptr; //!< the empty form; owned
    QToolButton* m_searchButton = nullptr;       //!< runs the search
    QLineEdit* m_searchField = nullptr;          //!< search text; Return runs the search
    QTreeWidget* m_tree = nullptr;               //!< categories and widget types
};
