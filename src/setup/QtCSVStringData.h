#pragma once

// A table of texts for the CSV writer: rows of fields, in order.

#include <QList>
#include <QStringList>

namespace QtCSV {

class StringData
{
public:
    void addRow(const QStringList& values) { m_rows.append(values); }
    int rowsNumber() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const QStringList& rowValues(int row) const { return m_rows.at(row); }

private:
    QList<QStringList> m_rows; //!< one list of field texts per row
};

} // namespace QtCSV
