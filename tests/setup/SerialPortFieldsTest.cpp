// The serial port settings text: which texts read, what they read as, and
// that writing and reading give the same fields back.

#include "SerialPortFields.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

SerialPortFields fields(int portType, const QString& name, int baud, int dataBits, int parity, int stopBits)
{
    SerialPortFields f;
    f.portType = portType;
    f.portName = name;
    f.baudRate = baud;
    f.dataBits = dataBits;
    f.parity = parity;
    f.stopBits = stopBits;
    return f;
}

// Compares and prints fields by their written form, for example 1;COM3;5;0;2;1; for a named port.
std::string shown(const SerialPortFields& f)
{
    return serialPortSettingsText(f).toStdString();
}

} // namespace

TEST(SerialPortFieldsTest, ReadsSixFieldsOrNothing)
{
    // Differs from the default fields in all six values, so a refused text that still reset or
    // changed a field would be noticed.
    const SerialPortFields untouched = fields(1, QStringLiteral("keep"), 3, 0, 2, 1);
    struct Row {
        const char* name;
        const char* text;
        bool read;
        SerialPortFields expected;
    };
    // At least five separators are needed: 0;COM3;5;0;2 has four and is refused, while one more at
    // the end adds an empty sixth field that reads as 0. Negative and malformed numbers also
    // become 0. 4294967295 still fits 32 unsigned bits and is capped at INT_MAX, whereas
    // 4294967296 does not fit and gives 0.
    const Row rows[] = {
        {"empty_reads_nothing", "", false, untouched},
        {"defaults", "0;;8;1;1;0;", true, SerialPortFields()},
        {"named_port", "1;COM3;5;0;2;1;", true, fields(1, "COM3", 5, 0, 2, 1)},
        {"five_fields_without_end_read_nothing", "0;COM3;5;0;2", false, untouched},
        {"five_fields_with_end_give_stop_bits_0", "0;COM3;5;0;2;", true, fields(0, "COM3", 5, 0, 2, 0)},
        {"no_selection_reads_as_0", "-1;COM3;-1;-1;-1;-1;", true, fields(0, "COM3", 0, 0, 0, 0)},
        {"not_a_number_reads_as_0", "x;;9a;;+;1.5;", true, fields(0, "", 0, 0, 0, 0)},
        {"more_fields_are_ignored", "0;;10;1;2;1;extra;", true, fields(0, "", 10, 1, 2, 1)},
        {"beyond_int_stays_beyond_every_list", "0;;4294967295;1;1;0;", true, fields(0, "", INT_MAX, 1, 1, 0)},
        {"beyond_unsigned_reads_as_0", "0;;4294967296;1;1;0;", true, fields(0, "", 0, 1, 1, 0)},
        {"umlaut_in_name", "1;Schnittstelle Süd;6;1;0;0;", true, fields(1, "Schnittstelle Süd", 6, 1, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SerialPortFields read = untouched;
        EXPECT_EQ(parseSerialPortSettings(QString::fromUtf8(row.text), read), row.read);
        EXPECT_EQ(shown(read), shown(row.expected));
    }
}

TEST(SerialPortFieldsTest, WritesEveryFieldEndedBySeparator)
{
    struct Row {
        const char* name;
        SerialPortFields fields;
        const char* text;
    };
    // A separator inside the port name would shift all later fields, so the writer drops it:
    // CO;M3; is written as COM3.
    const Row rows[] = {
        {"defaults", SerialPortFields(), "0;;8;1;1;0;"},
        {"no_selection", fields(-1, "COM3", 5, 0, 2, 1), "-1;COM3;5;0;2;1;"},
        {"separator_never_reaches_the_text", fields(1, "CO;M3;", 5, 0, 2, 1), "1;COM3;5;0;2;1;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shown(row.fields), row.text);
        SerialPortFields back;
        ASSERT_TRUE(parseSerialPortSettings(serialPortSettingsText(row.fields), back));
        // Two differences are expected after the round trip: the name has lost its separators, and
        // a port type of -1, written as it is, comes back as 0.
        SerialPortFields expected = row.fields;
        expected.portName.remove(QLatin1Char(';'));
        expected.portType = expected.portType < 0 ? 0 : expected.portType;
        EXPECT_TRUE(back == expected) << shown(back);
    }
}
