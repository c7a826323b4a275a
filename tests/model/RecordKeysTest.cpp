#include "PageRecordKeys.h"
#include "ProjectRecordKeys.h"
#include "RecordKeyCheck.h"

#include <gtest/gtest.h>

TEST(RecordKeys, ProjectRecordKeysAreSuffixFree)
{
    expectKeysSuffixFree(project_keys::allKeys(), "project header, connections, controller information");
}

TEST(RecordKeys, PageRecordKeysAreSuffixFree)
{
    expectKeysSuffixFree(page_keys::allKeys(), "program and visualization pages");
}
