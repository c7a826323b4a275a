#pragma once

// The frame monitors: one row per frame the controller reports on one of its
// buses (direction, sender's time, the bytes in hexadecimal), without
// decoding them. The three monitors differ only in their row of the family
// table (DiagnosticFrameMonitor.cpp); each builds its own form and titles.

#include "DiagnosticTableView.h"

#include <QStringList>

class DiagnosticFrameMonitor : public DiagnosticTableView
{
    Q_OBJECT

public:
    enum class Bus { Modbus_Master, Modbus_Slave, Module_Bus };

    void onNetworkRead(Network_Message* message, unsigned char* payload) override;

    // The bytes as two lower-case hexadecimal digits and a blank each.
    static QString hexText(const unsigned char* bytes, int length);
    // A frame as its row shows it: the first ShownFrameBytes bytes in
    // hexadecimal, and of a longer frame its size after them. A cell of
    // megabytes would hold the window each time it is measured or drawn.
    static constexpr int ShownFrameBytes = 512;
    static QString frameText(const unsigned char* bytes, int length);

protected:
    DiagnosticFrameMonitor(QWidget* parent, Bus bus);

    // After the form is built: three columns with these titles, alternating
    // rows, auto-scroll on, and the bus's column sizing.
    void setUpTable(QTableWidget* table, QAbstractButton* autoScroll, const QStringList& titles);

private:
    Bus m_bus; //!< which row of the family table
};
