#pragma once

// Compares a text dump with a checked-in golden file. With the environment
// variable STUDIO_UPDATE_GOLDEN=1 the file is rewritten instead, for a change
// that is meant: review the diff before committing it.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

inline void expectGoldenFile(const QString& dump, const QString& path)
{
    QFile file(path);
    if (qEnvironmentVariableIntValue("STUDIO_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(dump.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(dump.toStdString(), QString::fromUtf8(file.readAll()).toStdString()) << path.toStdString();
}
