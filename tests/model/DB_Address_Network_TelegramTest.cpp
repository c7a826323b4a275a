/*
 * Pins the byte layout of the fixed-size telegram record and the way a variable and a telegram
 * exchange values. The first test writes fields through the setters and reads them from the raw
 * bytes, the second fills a telegram with fromVariable(), and the third hands such a telegram to a
 * variable through applyTelegram() and takeTelegramValue(). The numbers lie in eleven 4-byte slots
 * at offsets 0 to 40, followed by 255 value bytes at 44 to 298 and one last byte at 299.
 */
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Little-endian 32-bit integer at an offset of the raw record.
long long rawField(const DB_Address_Network_Telegram& telegram, int offset)
{
    const unsigned char* p = telegram.data() + offset;
    // The top byte is widened to unsigned before the shift, because 0x80 or more shifted by 24
    // does not fit a signed int. The cast on return brings the sign back: FE FF FF FF gives
    // 0xFFFFFFFE and so -2.
    const unsigned bits = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned>(p[3]) << 24);
    return static_cast<int>(bits);
}

} // namespace

TEST(DB_Address_Network_Telegram, HeadFieldsAtTheirOffsetsLittleEndian)
{
    DB_Address_Network_Telegram telegram;
    telegram.setOrigin(0x01020304);
    telegram.setMode(2);
    telegram.setSenderAddress(15, 7, 0x1FF);
    telegram.setGroupAddress(-2, 70000, 255);
    telegram.setDataType(DataType_Text);
    telegram.setValueSize(255);
    telegram.valueData()[0] = 0xAB;
    // Index 254 is the last value byte: 44 + 254 = 298, which leaves byte 299 of the record
    // untouched.
    telegram.valueData()[254] = 0xCD;

    struct Row {
        const char* name;
        int offset;
        long long value;
    };
    const Row rows[] = {
        {"origin", 0, 0x01020304}, {"reserved", 4, 0},      {"mode", 8, 2},           {"sender_main", 12, 15},
        {"sender_middle", 16, 7},  {"sender_sub", 20, 0x1FF}, {"group_main", 24, -2}, {"group_middle", 28, 70000},
        {"group_sub", 32, 255},    {"data_type", 36, 15},   {"value_size", 40, 255},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(rawField(telegram, row.offset), row.value);
    }
    // Compared directly, without rawField(), so that a wrong byte order in the helper cannot hide
    // one in the record.
    const unsigned char originBytes[] = {0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(0, std::memcmp(telegram.data(), originBytes, 4));
    EXPECT_EQ(telegram.data()[44], 0xAB);
    EXPECT_EQ(telegram.data()[298], 0xCD);
    EXPECT_EQ(telegram.data()[299], 0);
    EXPECT_EQ(telegram.groupAddress(), DB_Address(-2, 70000, 255));
    EXPECT_EQ(telegram.senderAddress(), DB_Address(15, 7, 0x1FF));

    telegram.clear();
    for (int i = 0; i < DB_Address_Network_Telegram::Size; ++i)
        ASSERT_EQ(telegram.data()[i], 0) << i;
}

TEST(DB_Address_Network_Telegram, FromVariableSizesByDataType)
{
    struct Row {
        const char* name;
        int dataType;
        int valueSize;
    };
    const Row rows[] = {
        {"constant", 0, 0}, {"bit", 1, 1},       {"float16", 5, 2},  {"float32", 9, 4},
        {"text", 15, 255},  {"int64", 16, 8},    {"float64", 17, 8}, {"unknown_20", 20, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Address_Sub_Group variable(3, 4, 5, "v", row.dataType, 1);
        variable.valueData()[0] = 0x11;
        // Lies beyond valueSize() for every row but the text one, so the comparison of 255 bytes
        // below shows that fromVariable() copies the whole buffer and not just the used part.
        variable.valueData()[254] = 0x22;
        DB_Address_Network_Telegram telegram;
        telegram.data()[299] = 0x77; // all 300 bytes start from zero
        telegram.fromVariable(variable, DB_Address_Network_Telegram::Mode_Write,
                              DB_Address_Network_Telegram::StudioOrigin, 1, 1, 250);
        EXPECT_EQ(telegram.mode(), 2);
        EXPECT_EQ(telegram.origin(), 4);
        EXPECT_EQ(telegram.senderAddress(), DB_Address(1, 1, 250));
        EXPECT_EQ(telegram.groupAddress(), DB_Address(3, 4, 5));
        EXPECT_EQ(telegram.dataType(), row.dataType);
        EXPECT_EQ(telegram.valueSize(), row.valueSize);
        EXPECT_EQ(0, std::memcmp(telegram.valueData(), variable.valueData(), 255));
        EXPECT_EQ(rawField(telegram, 4), 0);
        EXPECT_EQ(telegram.data()[299], 0);
    }

    DB_Address_Sub_Group text(1, 1, 1, "t", DataType_Text, 1);
    text.setStringValue("Alarm");
    DB_Address_Network_Telegram telegram;
    telegram.fromVariable(text, DB_Address_Network_Telegram::Mode_Response, 4, 0, 0, 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(telegram.valueData()), "Alarm");
    EXPECT_EQ(telegram.valueData()[5], 0);
}

TEST(DB_Address_Sub_Group, ApplyTelegramByMode)
{
    struct Row {
        const char* name;
        int mode;
        int variableType;
        bool equalBytes;
        bool result;
        // Whether the value bytes end up in the variable, which is separate from the result: a
        // read request returns true and copies nothing, equal bytes return false.
        bool taken;
    };
    const Row rows[] = {
        {"write_takes_bytes", 2, DataType_Float16, false, true, true},
        {"response_takes_bytes", 1, DataType_Float16, false, true, true},
        {"read_request_only_reports", 0, DataType_Float16, false, true, false},
        {"response_to_constant_changes_nothing", 1, DataType_Constant, false, true, false},
        {"equal_bytes_report_no_change", 2, DataType_Float16, true, false, true},
        {"data_type_of_telegram_is_ignored", 2, DataType_Switch, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Address_Sub_Group variable(1, 1, 1, "7", row.variableType, 1);
        variable.valueData()[0] = 0x01;
        DB_Address_Sub_Group source(1, 1, 1, "x", DataType_Float16, 1);
        source.setValue(row.equalBytes ? 0.0 : 21.5);
        // Copies the raw bytes, so the telegram agrees with the variable in all 255 of them
        // whatever setValue() encoded.
        if (row.equalBytes)
            std::memcpy(source.valueData(), variable.valueData(), 255);
        DB_Address_Network_Telegram telegram;
        telegram.fromVariable(source, row.mode, 4, 0, 0, 0);

        // Both copies are made before applyTelegram() changes the variable, so that
        // takeTelegramValue() starts from the same state.
        const DB_Address_Sub_Group before = variable;
        DB_Address_Sub_Group takenOnly = variable;
        EXPECT_EQ(variable.applyTelegram(telegram), row.result);
        if (row.taken)
            EXPECT_EQ(0, std::memcmp(variable.valueData(), telegram.valueData(), 255));
        else
            EXPECT_EQ(variable, before);
        // Taking the value without comparing changes the same.
        takenOnly.takeTelegramValue(telegram);
        EXPECT_EQ(takenOnly, variable);
    }
}
