#pragma once

// The rows of the page tables of a project file (program pages, blocks,
// visualization pages, widgets) as the file holds them, for tests that
// compare what a save wrote byte for byte. The file is opened read-only.

#include "ProjectTables.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

// Every row of each page table in rowid order, by the table's role; empty
// when the file cannot be opened.
inline std::map<std::string, std::vector<QByteArray>> pageTableRows(const QString& file)
{
    std::map<std::string, std::vector<QByteArray>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    for (ProjectTable table : {ProjectTable::FbPages, ProjectTable::FbControls, ProjectTable::WidgetPages,
                               ProjectTable::Widgets}) {
        const std::string name = projectTableName(table);
        const std::string sql = "SELECT DATA FROM `" + name + "` ORDER BY rowid";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            continue;
        std::vector<QByteArray>& list = rows[projectTableRole(table)];
        while (sqlite3_step(statement) == SQLITE_ROW) {
            list.push_back(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                                      sqlite3_column_bytes(statement, 0)));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}
