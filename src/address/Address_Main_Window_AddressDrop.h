#pragma once

// A label that takes one variable dragged out of the variable window: it
// shows the variable's address on green once the project holds it, tells
// of it through addressDroppded, and a click on it selects the variable in
// the variable window. Drags from anywhere else are refused.

#include "DB_Address.h"

#include <QLabel>

class QDragEnterEvent;
class QDropEvent;
class QMouseEvent;

class Address_Main_Window_AddressDrop : public QLabel
{
    Q_OBJECT
public:
    explicit Address_Main_Window_AddressDrop(QWidget* parent = nullptr);
    ~Address_Main_Window_AddressDrop() override;

    // The variable dropped last; 0/0/0 before the first drop.
    const DB_Address& address() const { return m_address; }

signals:
    void addressDroppded(DB_Address address);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    DB_Address m_address; //!< the variable dropped last
};
