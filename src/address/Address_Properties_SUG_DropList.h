#pragma once

// The connected addresses of the variable properties dialog. Takes drops of
// variables from the variable window's tree: each selected variable whose
// address the list does not name yet is appended, and the dialog writes the
// list into its variables. Drags from anywhere else are ignored.

#include <QListWidget>

class Address_Properties_SUG;

class Address_Properties_SUG_DropList : public QListWidget
{
    Q_OBJECT
public:
    Address_Properties_SUG_DropList(Address_Properties_SUG* dialog, QWidget* parent);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Address_Properties_SUG* m_dialog = nullptr; //!< the dialog it belongs to; not owned
};
