#pragma once
// The block palette: every block type that can be placed on a program page,
// in ten categories, with a search over the captions. It is the only source
// from which a program page takes new blocks: the page accepts a drag whose
// source is this palette's tree and reads the block type from the tree's
// current item, so the drag itself carries nothing the page reads.

#include <QWidget>

namespace Ui {
class FB_Studio_New_Control;
}

class QLineEdit;
class QObject;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class FB_Studio_New_Control : public QWidget
{
    Q_OBJECT
public:
    // Item type of a category; a block type's item has its type id.
    static constexpr int GroupItemType = -1;

    explicit FB_Studio_New_Control(QWidget* parent = nullptr);
    ~FB_Studio_New_Control() override;

    // A category appended at the top level.
    QTreeWidgetItem* addCategory(const QString& caption);
    // A block type appended under the category, with the block's caption.
    QTreeWidgetItem* addBlockType(QTreeWidgetItem* category, int typeId);
    // True when a drag's source object is this palette's tree.
    bool isPaletteTree(const QObject* source) const;

    QTreeWidget* tree() const { return m_tree; }
    QLineEdit* searchField() const { return m_searchField; }
    QToolButton* searchButton() const { return m_searchButton; }

public slots:
    // Collapses the tree and clears its selection, then selects and opens
    // every item (categories too) whose caption contains the trimmed search
    // text, in any case. Blanks alone find nothing.
    void Search();

private:
    Ui::FB_Studio_New_Control* ui = nullptr; //!< the empty form; owned
    QToolButton* m_searchButton = nullptr;   //!< runs the search
    QLineEdit* m_searchField = nullptr;      //!< search text; Return runs the search
    QTreeWidget* m_tree = nullptr;           //!< categories and block types
};
