/*
 * Passes the key lists of the project and page records to expectKeysSuffixFree, which fails if one
 * key ends another.
 */
#include "DB_Page_Keys.h"
#include "DB_Project_Keys.h"
#include "RecordKeyCheck.h"

#include <gtest/gtest.h>

TEST(RecordKeys, ProjectRecordKeysAreSuffixFree)
{
    expectKeysSuffixFree(ProjectKeys::allKeys(), "project header, connections, controller information");
}

TEST(RecordKeys, PageRecordKeysAreSuffixFree)
{
    expectKeysSuffixFree(PageKeys::allKeys(), "program and visualization pages");
}
