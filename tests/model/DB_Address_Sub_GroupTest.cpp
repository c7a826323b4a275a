/*
 * Tests the variable record: how it turns into record text and back, how its value bytes are set
 * and replaced, and which addresses it answers to. serialize() writes the fields in a fixed order
 * and leaves the text in recordText(); the constructor from text reads it, uses defaults for
 * missing fields and applies the initial value when its flag is set. Values also arrive as
 * numbers, strings, raw bytes or telegrams, and must replace whatever was there before. The last
 * tests check that copies stay independent and when VariableValueBytes holds bytes of its own.
 */
#include "DB_Address_Keys.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "RecordKeyCheck.h"
#include "StringUtils.h"
#include "VariableValueBytes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

TEST(DB_Address_Keys, KeysAreSuffixFree)
{
    // If one key were the tail of another, its text plus the separator would also occur inside the
    // longer key's field.
    expectKeysSuffixFree(AddressKeys::allKeys(), "variable tree");
}

TEST(DB_Data_Type, NamesAndSizesOfEveryCode)
{
    struct Row {
        int code;
        const char* longName;
        const char* shortName;
        int size;
    };
    const Row rows[] = {
        {0, "Konstante", "Konstante", 0},
        {1, "DPT 1: Bit schalten (Bit)", "DPT 1", 1},
        {2, "DPT 2: Dimmen (4 Bit)", "DPT 2", 1},
        {3, "DPT 3: Zeit (3 Byte)", "DPT 3", 3},
        {4, "DPT 4: Datum (3 Byte)", "DPT 4", 3},
        {5, "DPT 5: Gleitkomma (2 Byte)", "DPT 5", 2},
        {6, "DPT 6: Relativ Wert 0-100% (1 Byte)", "DPT 6", 1},
        {7, "DPT 7: Antriebssteuerung (Bit)", "DPT 7", 1},
        {8, "DPT 8: Zwangssteuerung/Priorität (2 Bit)", "DPT 8", 1},
        {9, "DPT 9: Gleitkomma (4 Byte)", "DPT 9", 4},
        {10, "DPT 10: Zähler Wert 16 Bit (2 Byte)", "DPT 10", 2},
        {11, "DPT 11: Zähler Wert 32 Bit (4 Byte)", "DPT 11", 4},
        {12, "DPT 12: Zugangskontrolle (4 Byte)", "DPT 12", 4},
        {13, "DPT 13: ASCII Zeichen (1 Byte)", "DPT 13", 1},
        {14, "DPT 14: Zähler Wert (1 Byte)", "DPT 14", 1},
        {15, "DPT 15: Zeichenkette (14/255 Byte)", "DPT 15", 255},
        {16, "Zähler Wert (8 Byte, nur intern)", "INT 8", 8},
        {17, "Gleitkomma (8 Byte, nur intern)", "FLOAT 8", 8},
        {18, "????", "????", 1},
        {-1, "????", "????", 1},
        {INT_MAX, "????", "????", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(dataTypeName(row.code, false), row.longName);
        EXPECT_EQ(dataTypeName(row.code, true), row.shortName);
        EXPECT_EQ(dataTypeValueSize(row.code), row.size);
        DB_Address_Sub_Group variable(1, 2, 3, "x", row.code, 1);
        EXPECT_EQ(variable.valueSize(), row.size);
    }
}

namespace {

// Gives every field a value other than its default, so that a field lost on the way through the
// text shows up as a difference.
DB_Address_Sub_Group fullVariable()
{
    DB_Address_Sub_Group variable(5, 3, 200, "Licht Küche", DataType_Counter16, 3);
    variable.setSignedFlag(1);
    variable.setInitialValueFlag(1);
    variable.setInitialValueText("-12");
    variable.setReadAtStartup(1);
    variable.setCyclicReadPeriod(2.5f);
    // The same number as the initial value text: with the flag at 1, reading the text replaces the
    // stored bytes by the initial value, and a different number here would break the round trip.
    variable.setValue(-12);
    variable.setConnectedAddresses({DB_Address(1, 2, 3), DB_Address(40, 9, 1000), DB_Address(-1, 0, 7)});
    return variable;
}

} // namespace

TEST(DB_Address_Sub_Group, RecordTextRoundTripsEveryField)
{
    DB_Address_Sub_Group original = fullVariable();
    const std::string text = original.serialize();
    EXPECT_EQ(text, original.recordText());

    const DB_Address_Sub_Group read(text);
    EXPECT_EQ(read, original);
    EXPECT_EQ(read.address(), DB_Address(5, 3, 200));
    EXPECT_EQ(read.comment(), "Licht Küche");
    EXPECT_EQ(read.dataType(), DataType_Counter16);
    EXPECT_EQ(read.signedFlag(), 1);
    EXPECT_EQ(read.initialValueText(), "-12");
    EXPECT_EQ(read.readAtStartup(), 1);
    EXPECT_EQ(read.displayFormat(), 3);
    EXPECT_EQ(read.cyclicReadPeriod(), 2.5f);
    EXPECT_EQ(read.initialValueFlag(), 1);
    EXPECT_EQ(read.value(), -12.0);
    EXPECT_EQ(read.connectedAddresses(), original.connectedAddresses());
}

TEST(DB_Address_Sub_Group, FieldsInTheirOrder)
{
    DB_Address_Sub_Group variable(1, 2, 3, "A", DataType_Percent, 1);
    // 100 percent fills the single value byte, so the value field below reads FF.
    variable.setValue(100);
    variable.addConnectedAddress(DB_Address(4, 5, 6));
    // Joins key, marks and value by hand rather than through formatField(), so the expected text
    // does not lean on that function. Index -1 adds no suffix; the connected address carries [0].
    const auto field = [](const std::string& key, const std::string& value, int index = -1) {
        return key + keyIndexSuffix(index) + '\x02' + value + '\x03';
    };
    const std::string expected = field(AddressKeys::initialValueFlag(), "0")
        + field(AddressKeys::initialValueText(), "") + field(AddressKeys::address(), "1/2/3")
        + field(AddressKeys::comment(), "A") + field(AddressKeys::dataType(), "6")
        + field(AddressKeys::signedFlag(), "0") + field(AddressKeys::readAtStartup(), "0")
        + field(AddressKeys::cyclicReadPeriod(), "0.000000") + field(AddressKeys::displayFormat(), "1")
        + field(AddressKeys::value(), "FF") + field(AddressKeys::connectedAddress(), "4/5/6", 0);
    EXPECT_EQ(variable.serialize(), expected);
}

TEST(DB_Address_Sub_Group, ValueFieldLengthFollowsTheDataType)
{
    DB_Address_Sub_Group constant(1, 1, 1, "#5", DataType_Constant, 1);
    constant.serialize();
    // The field is written even without value digits; the default "missing" would come back if it
    // were absent.
    EXPECT_EQ(DB_Data_Base::findValue(constant.recordText(), AddressKeys::value(), "missing", -1), "");

    DB_Address_Sub_Group text(1, 1, 2, "Text", DataType_Text, 1);
    text.setStringValue("Hallo");
    text.serialize();
    const std::string hex = DB_Data_Base::findValue(text.recordText(), AddressKeys::value(), "", -1);
    // Two hex digits for each of the 255 bytes, however short the text is. The first twelve digits
    // are the five letters of Hallo and a zero byte.
    EXPECT_EQ(hex.size(), 510u);
    EXPECT_EQ(hex.substr(0, 12), "48616C6C6F00");
}

TEST(DB_Address_Sub_Group, ReadsBackAtMost32ConnectedAddresses)
{
    DB_Address_Sub_Group variable(1, 1, 1);
    for (int i = 0; i < 40; ++i)
        variable.addConnectedAddress(DB_Address(2, 0, i));
    const DB_Address_Sub_Group read(variable.serialize());
    ASSERT_EQ(read.connectedAddresses().size(), 32u);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(read.connectedAddresses()[static_cast<std::size_t>(i)], DB_Address(2, 0, i));
}

TEST(DB_Address_Sub_Group, DefaultsOfMissingFields)
{
    // A new variable has an empty initial value text, while a record text without that field reads
    // as "0". The two defaults differ, and a change that merges them breaks one of these checks.
    EXPECT_EQ(DB_Address_Sub_Group().initialValueText(), "");
    EXPECT_EQ(DB_Address_Sub_Group(1, 2, 3).initialValueText(), "");

    const DB_Address_Sub_Group read(formatField(AddressKeys::comment(), std::string("nur Name"), -1));
    EXPECT_EQ(read.initialValueText(), "0");
    EXPECT_EQ(read.comment(), "nur Name");
    EXPECT_EQ(read.address(), DB_Address());
    EXPECT_EQ(read.dataType(), 1);
    EXPECT_EQ(read.displayFormat(), 1);
    EXPECT_TRUE(read.connectedAddresses().empty());
}

TEST(DB_Address_Sub_Group, IntegerFieldsClampInsteadOfOverflowing)
{
    // Each number has eleven digits and lies outside the int range, so the reader stops at INT_MAX
    // or INT_MIN instead of wrapping. The address is read part by part: the main number is
    // clamped, 1 and 2 stay.
    std::string text = formatField(AddressKeys::dataType(), std::string("99999999999"), -1);
    text += formatField(AddressKeys::displayFormat(), std::string("-99999999999"), -1);
    text += formatField(AddressKeys::address(), std::string("99999999999/1/2"), -1);
    const DB_Address_Sub_Group read(text);
    EXPECT_EQ(read.dataType(), INT_MAX);
    EXPECT_EQ(read.displayFormat(), INT_MIN);
    EXPECT_EQ(read.address(), DB_Address(INT_MAX, 1, 2));
    EXPECT_EQ(read.valueSize(), 1);
}

// Data type, flags and display format are written with "%u" and read as
// ints: every int comes back as itself, and a text written so by earlier
// versions or by the controller reads as the int it stood for.
TEST(DB_Address_Sub_Group, UnsignedFieldsReadBackAsTheIntsTheyWereWrittenFrom)
{
    const struct {
        const char* name;
        int value;
    } values[] = {{"minus_two", -2}, {"minus_one", -1}, {"zero", 0}, {"one", 1},
                  {"int_max", INT_MAX}, {"int_min", INT_MIN}};
    for (const auto& row : values) {
        SCOPED_TRACE(row.name);
        DB_Address_Sub_Group variable(1, 2, 3, "Wert", row.value, row.value);
        variable.setSignedFlag(row.value);
        variable.setReadAtStartup(row.value);
        const std::string text = variable.serialize();
        // For -2 the text holds 4294967294 and for INT_MIN 2147483648; the reader maps both back
        // to the negative int.
        EXPECT_NE(text.find(std::to_string(static_cast<unsigned>(row.value))), std::string::npos) << "written as %u";
        DB_Address_Sub_Group read(text);
        EXPECT_EQ(read.dataType(), row.value);
        EXPECT_EQ(read.displayFormat(), row.value);
        EXPECT_EQ(read.signedFlag(), row.value);
        EXPECT_EQ(read.readAtStartup(), row.value);
        EXPECT_EQ(read, variable);
        EXPECT_EQ(read.serialize(), text) << "the text is the same after a write and a read";
    }
    // 4294967295 still fits 32 bits unsigned and reads as -1. A number beyond that range is
    // clamped, so 99999999999 gives INT_MAX and not its lower 32 bits.
    const struct {
        const char* text;
        int value;
    } texts[] = {{"4294967295", -1}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}};
    for (const auto& row : texts) {
        SCOPED_TRACE(row.text);
        const DB_Address_Sub_Group read(formatField(AddressKeys::dataType(), std::string(row.text), -1));
        EXPECT_EQ(read.dataType(), row.value);
    }
}

TEST(DB_Address_Sub_Group, InitialValueFlagOverridesStoredBytes)
{
    struct Row {
        const char* name;
        int dataType;
        const char* initialText;
    };
    const Row rows[] = {
        {"float16", DataType_Float16, "21.5"},
        {"percent", DataType_Percent, "21.5"},
        {"counter32", DataType_Counter32, "21.5"},
        {"float64", DataType_Float64, "21.5"},
        {"not_a_number_reads_zero", DataType_Float32, "abc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Address_Sub_Group stored(1, 1, 1, "x", row.dataType, 1);
        stored.setValue(77);
        stored.setInitialValueFlag(1);
        stored.setInitialValueText(row.initialText);

        DB_Address_Sub_Group expected(1, 1, 1, "x", row.dataType, 1);
        // Encodes the initial value through the same setValue(), because 21.5 need not survive
        // every data type unchanged; the comparison then includes the rounding of each type. Text
        // that is no number counts as 0.
        expected.setValue(textToDouble(row.initialText));

        const DB_Address_Sub_Group read(stored.serialize());
        EXPECT_EQ(read.value(), expected.value());
        EXPECT_EQ(0, std::memcmp(read.valueData(), expected.valueData(), DB_Address_Sub_Group::ValueCapacity));
    }

    // With the flag at 0 the initial value text is stored but has no effect, neither when the text
    // is read nor in applyInitialValue(). Once the flag is 1, the same call turns 7 into 21.5.
    DB_Address_Sub_Group unflagged(1, 1, 1, "x", DataType_Float16, 1);
    unflagged.setValue(7);
    unflagged.setInitialValueText("21.5");
    EXPECT_EQ(DB_Address_Sub_Group(unflagged.serialize()).value(), 7.0);
    unflagged.applyInitialValue();
    EXPECT_EQ(unflagged.value(), 7.0);
    unflagged.setInitialValueFlag(1);
    unflagged.applyInitialValue();
    EXPECT_NEAR(unflagged.value(), 21.5, 1e-4);
}

TEST(DB_Address_Sub_Group, LongValuesStayInsideTheBuffer)
{
    // More hex digits than 255 bytes hold: the rest is dropped.
    const std::string hex(700, 'A');
    // 700 digits make 350 bytes, of which 255 fit. The value stands before the data type here, the
    // reverse of what serialize() writes, so the reader must not depend on the field order.
    const DB_Address_Sub_Group read(formatField(AddressKeys::value(), hex, -1)
                                    + formatField(AddressKeys::dataType(), std::string("15"), -1));
    for (int i = 0; i < DB_Address_Sub_Group::ValueCapacity; ++i)
        EXPECT_EQ(read.valueData()[i], 0xAA);

    DB_Address_Sub_Group text(1, 1, 1, "t", DataType_Text, 1);
    const std::string longText(300, 'x');
    text.setStringValue(longText.c_str());
    // 254 characters and the closing zero fill the 255 bytes, so the text can be read as a C
    // string even after a cut.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.valueData())), std::string(254, 'x'));
    EXPECT_EQ(text.valueData()[254], 0);
    text.setStringValue("kurz");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.valueData())), "kurz");
    // Index 4 holds the closing zero; index 5 would still be an x if the shorter text had not
    // cleared what followed it.
    EXPECT_EQ(text.valueData()[5], 0);
}

TEST(DB_Address_Sub_Group, OwnAndConnectedAddresses)
{
    DB_Address_Sub_Group variable(1, 2, 3);
    variable.setConnectedAddresses({DB_Address(4, 5, 6), DB_Address(7, 0, 300)});
    struct Row {
        const char* name;
        DB_Address address;
        bool has;
        bool connected;
    };
    // hasAddress() answers for the own address and the connected ones, hasConnectedAddress() for
    // the connected ones alone. The last row differs from the own address just in its sub number,
    // so a match on main and middle is not enough.
    const Row rows[] = {
        {"own", {1, 2, 3}, true, false},
        {"first_connected", {4, 5, 6}, true, true},
        {"internal_connected", {7, 0, 300}, true, true},
        {"neither", {1, 2, 4}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(variable.hasAddress(row.address.main, row.address.middle, row.address.sub), row.has);
        EXPECT_EQ(variable.hasConnectedAddress(row.address.main, row.address.middle, row.address.sub), row.connected);
    }
}

TEST(DB_Address_Sub_Group, ResetValuesKeepsIdentity)
{
    DB_Address_Sub_Group variable = fullVariable();
    variable.resetValues();
    // Address, comment, initial value text and connected addresses survive the reset. Data type
    // and display format become Switch and 1, while value, flags and read period are those of a
    // newly built variable. The kept initial value text therefore has no effect until its flag is
    // set again.
    DB_Address_Sub_Group expected(5, 3, 200, "Licht Küche", DataType_Switch, 1);
    expected.setInitialValueText("-12");
    expected.setConnectedAddresses(fullVariable().connectedAddresses());
    EXPECT_EQ(variable, expected);
}

TEST(DB_Address_Sub_Group, ConnectedAddressesStopAtWhatTheTextReadsBack)
{
    DB_Address_Sub_Group variable(1, 2, 3, "A", DataType_Switch, 0);
    for (int i = 0; i < DB_Address_Sub_Group::MaxConnectedAddresses; ++i)
        ASSERT_TRUE(variable.addConnectedAddress(DB_Address(9, 0, i)));
    EXPECT_FALSE(variable.addConnectedAddress(DB_Address(9, 1, 0)));

    std::vector<DB_Address> forty;
    for (int i = 0; i < 40; ++i)
        forty.emplace_back(8, 0, i);
    DB_Address_Sub_Group other(1, 2, 4, "B", DataType_Switch, 0);
    // Setting a list of 40 leaves 32, as many as the text reads back; otherwise the variable and
    // its reread copy would differ.
    other.setConnectedAddresses(forty);
    ASSERT_EQ(other.connectedAddresses().size(), 32u);

    DB_Address_Sub_Group reread;
    reread.setText(other.serialize());
    EXPECT_EQ(reread.connectedAddresses(), other.connectedAddresses());
}

namespace {

// A write telegram whose value bytes are `bytes` followed by zeros.
DB_Address_Network_Telegram valueTelegram(const std::vector<unsigned char>& bytes)
{
    DB_Address_Network_Telegram telegram;
    // A new telegram is all zeros and so has mode 0, a read request, which would leave the
    // variable's value alone.
    telegram.setMode(DB_Address_Network_Telegram::Mode_Write);
    telegram.setValueSize(static_cast<int>(bytes.size()));
    // data() of an empty vector may be a null pointer, which memcpy must not be given even for
    // zero bytes.
    if (!bytes.empty())
        std::memcpy(telegram.valueData(), bytes.data(), bytes.size());
    return telegram;
}

} // namespace

// A telegram's value replaces all 255 bytes, whatever wrote the value
// before it and however long that was: no byte of an earlier value is left
// behind a shorter one, and the comparing form tells a change exactly.
TEST(DB_Address_Sub_Group, ATelegramValueReplacesEveryByteOfTheValueBefore)
{
    using Sub = DB_Address_Sub_Group;
    const std::vector<unsigned char> full(Sub::ValueCapacity, 0x5a);
    std::vector<unsigned char> lastOnly(Sub::ValueCapacity, 0);
    // Zero everywhere but in the last byte: a replacement that stops at the used length or at the
    // first zero would leave this 7 behind.
    lastOnly.back() = 7;
    struct Before {
        const char* name;
        std::function<void(Sub&)> write;
    };
    // Nine ways to leave an earlier value, each combined with the four telegrams below, 36 pairs
    // in all. In some pairs, such as the same short value followed by 12 34, the bytes already
    // agree and applyTelegram() has to return false.
    const Before befores[] = {
        {"a full telegram", [&](Sub& v) { v.takeTelegramValue(valueTelegram(full)); }},
        {"a telegram with only the last byte", [&](Sub& v) { v.takeTelegramValue(valueTelegram(lastOnly)); }},
        {"a short telegram", [](Sub& v) { v.takeTelegramValue(valueTelegram({0x12, 0x35})); }},
        {"the same short value", [](Sub& v) { v.takeTelegramValue(valueTelegram({0x12, 0x34})); }},
        {"a comparing telegram", [&](Sub& v) { v.applyTelegram(valueTelegram(full)); }},
        {"a long text", [](Sub& v) { v.setStringValue(std::string(300, 'x').c_str()); }},
        {"a number", [](Sub& v) { v.setValue(-12.5); }},
        {"the bytes written directly", [](Sub& v) { std::memset(v.valueData(), 0x33, Sub::ValueCapacity); }},
        {"a record text",
         [](Sub& v) {
             v = Sub(formatField(AddressKeys::value(), std::string(2 * Sub::ValueCapacity, 'F'), -1)
                     + formatField(AddressKeys::dataType(), std::string("15"), -1));
         }},
    };
    const std::vector<std::vector<unsigned char>> afters = {{}, {0x12, 0x34}, std::vector<unsigned char>(20, 0x01), full};
    for (const Before& before : befores) {
        for (const std::vector<unsigned char>& after : afters) {
            SCOPED_TRACE(std::string(before.name) + ", then " + std::to_string(after.size()) + " bytes");
            Sub variable(1, 2, 3, "Text", DataType_Text, 1);
            before.write(variable);
            const DB_Address_Network_Telegram telegram = valueTelegram(after);
            const Sub& shown = variable;
            // Worked out before the telegram is applied, since the old bytes are gone afterwards.
            // The const reference picks the read-only valueData(), so looking at the bytes does
            // not ask for writable ones.
            const bool differed = std::memcmp(shown.valueData(), telegram.valueData(), Sub::ValueCapacity) != 0;
            EXPECT_EQ(variable.applyTelegram(telegram), differed);
            EXPECT_EQ(std::memcmp(variable.valueData(), telegram.valueData(), Sub::ValueCapacity), 0);
            EXPECT_FALSE(variable.applyTelegram(telegram));
            // Twice the same: the shorter value is kept as it is.
            variable.takeTelegramValue(telegram);
            EXPECT_EQ(std::memcmp(variable.valueData(), telegram.valueData(), Sub::ValueCapacity), 0);
        }
    }
}

TEST(DB_Address_Sub_Group, AReadRequestOrAConstantKeepsTheValue)
{
    DB_Address_Sub_Group variable(1, 2, 3, "Text", DataType_Text, 1);
    variable.setStringValue("Hallo Welt");
    DB_Address_Network_Telegram read = valueTelegram({1, 2});
    read.setMode(DB_Address_Network_Telegram::Mode_Read);
    variable.takeTelegramValue(read);
    EXPECT_STREQ(reinterpret_cast<const char*>(static_cast<const DB_Address_Sub_Group&>(variable).valueData()),
                 "Hallo Welt");
    // Changing the data type leaves the bytes in place, so the old text is still there to compare
    // although a constant has size 0.
    variable.setDataType(DataType_Constant);
    variable.takeTelegramValue(valueTelegram({1, 2}));
    EXPECT_STREQ(reinterpret_cast<const char*>(static_cast<const DB_Address_Sub_Group&>(variable).valueData()),
                 "Hallo Welt");
}

// A value that is zero takes no bytes of its own, and whichever way a value
// came about, a copy of the variable is a value of its own: writing one
// never changes the other, and copying a zero over a value clears it.
TEST(DB_Address_Sub_Group, ValuesStayApartHoweverTheyCameAbout)
{
    using Sub = DB_Address_Sub_Group;
    struct Start {
        const char* name;
        std::function<void(Sub&)> make;
        double value; //!< what the variable reads afterwards (data type float32)
    };
    // Zero is reached here in several ways, some of them after another value has been stored.
    // resetValues() also changes the data type, which is why that row sets float32 again before
    // value() is read.
    const Start starts[] = {
        {"never set", [](Sub&) {}, 0.0},
        {"read from zero digits",
         [](Sub& v) { v = Sub(formatField(AddressKeys::value(), std::string(8, '0'), -1)
                              + formatField(AddressKeys::dataType(), std::to_string(DataType_Float32), -1)); },
         0.0},
        {"set to a number", [](Sub& v) { v.setValue(21.5); }, 21.5},
        {"set to zero", [](Sub& v) { v.setValue(0); }, 0.0},
        {"a telegram of zeros", [](Sub& v) { v.takeTelegramValue(valueTelegram({0, 0, 0, 0})); }, 0.0},
        {"a number, then zero again", [](Sub& v) { v.setValue(3); v.setValue(0); }, 0.0},
        {"a number, then reset", [](Sub& v) { v.setValue(3); v.resetValues(); v.setDataType(DataType_Float32); }, 0.0},
        {"bytes taken from another", [](Sub& v) { Sub other(1, 1, 1, "o", DataType_Float32, 1); other.setValue(-4);
                                                  // The source variable ends with the lambda, so the
                                                  // -4 read later must come from bytes that were
                                                  // copied.
                                                  v.setValueBytes(static_cast<const Sub&>(other).valueData()); }, -4.0},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        Sub original(1, 2, 3, "Wert", DataType_Float32, 1);
        start.make(original);
        const Sub& shown = original;
        ASSERT_EQ(shown.value(), start.value);

        Sub copy(original);
        EXPECT_TRUE(copy == original);
        // The copy is written in three ways: as a number, by telegram and through the writable
        // pointer. None of them may reach the original, even if both shared the same bytes up to
        // then.
        copy.setValue(99);
        EXPECT_EQ(shown.value(), start.value);
        copy.takeTelegramValue(valueTelegram({0x42, 0xc8, 0, 0}));
        std::memset(copy.valueData(), 0x11, 4);
        EXPECT_EQ(shown.value(), start.value);
        EXPECT_FALSE(copy == original);

        // A zero copied over a value clears it; the value copied back restores it.
        Sub zero(1, 2, 3, "Wert", DataType_Float32, 1);
        copy = zero;
        EXPECT_EQ(static_cast<const Sub&>(copy).value(), 0.0);
        EXPECT_TRUE(copy == zero);
        copy = original;
        EXPECT_TRUE(copy == original);
        EXPECT_EQ(static_cast<const Sub&>(copy).value(), start.value);
        // The record text stores the same value either way.
        EXPECT_EQ(Sub(copy.serialize()).value(), start.value);
    }
}

TEST(VariableValueBytes, OnlyAValueThatWasNotZeroHasBytesOfItsOwn)
{
    VariableValueBytes never;
    EXPECT_FALSE(never.hasOwnBytes());
    const unsigned char zeros[VariableValueBytes::Size] = {};
    // Assigning zeros and clearing are writes too, but neither needs bytes as long as the value
    // has not been anything but zero.
    never.assign(zeros);
    never.clear();
    EXPECT_FALSE(never.hasOwnBytes());
    VariableValueBytes copyOfZero(never);
    EXPECT_FALSE(copyOfZero.hasOwnBytes());

    unsigned char bytes[VariableValueBytes::Size] = {};
    // One byte at the very end is enough to count as a value, so the test for zero has to look at
    // the whole buffer.
    bytes[VariableValueBytes::Size - 1] = 9;
    VariableValueBytes set;
    set.assign(bytes);
    ASSERT_TRUE(set.hasOwnBytes());
    EXPECT_EQ(set.data()[VariableValueBytes::Size - 1], 9);
    EXPECT_FALSE(set == never);
    set.clear();
    // Equality goes by content: a cleared value equals one that was never set, whether or not it
    // kept its bytes, and data() can be read for both.
    EXPECT_TRUE(set == never);
    EXPECT_EQ(std::memcmp(set.data(), never.data(), VariableValueBytes::Size), 0);
}
