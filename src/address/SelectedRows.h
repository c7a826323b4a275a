#pragma once

// The selected rows of the variable tree by kind and numbers, taken at one
// moment in the order of the selection. Dialogs keep these instead of the
// rows, which a rebuild of the tree replaces.

#include "DB_Address.h"

#include <vector>

class QTreeWidget;

class SelectedRows
{
public:
    struct Row {
        int kind = -1;      //!< item type: 0 main group, 1 middle group, 2 variable
        DB_Address numbers; //!< main, middle and sub as far as the kind has them
    };

    SelectedRows() = default;
    explicit SelectedRows(const QTreeWidget* tree);

    bool empty() const { return m_rows.empty(); }
    const Row& first() const { return m_rows.front(); }
    // From the first row up to the first row of another kind.
    std::vector<Row> leadingRunOfFirstKind() const;

private:
    std::vector<Row> m_rows; //!< in the order of the selection
};
