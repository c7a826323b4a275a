#pragma once

// The channel variables of each module-system type as data: one table of rows
// per type, each row a run of channels on consecutive sub numbers of the
// element's middle group. ChannelVariableGenerator walks these rows; a new
// type is rows here and nothing else.

#include "ChannelKind.h"

#include <vector>

// When a row makes a channel, read from the element's parameter text.
enum class ChannelTest {
    Always,
    FieldNonZero,  // the tested field reads non-zero
    FieldZero,     // the tested field reads 0
    CountReaches,  // channel n while the tested field reads at least n
    RegisterBlock, // the register entry from the tested field is active and its block reaches channel n
};

// The fields of one register entry of the Modbus master element, counted from
// the entry's first field.
enum RegisterEntryField {
    RegisterEntry_Active = 0,
    RegisterEntry_Address = 1,
    RegisterEntry_Length = 2,
    RegisterEntry_DataType = 3,
    RegisterEntry_Signed = 4,
    RegisterEntry_Factor = 5,
    RegisterEntry_Offset = 6,
    RegisterEntry_FunctionCode = 7, //!< index into the function-code list; 2 and 3 write
    RegisterEntry_ByteOrder = 8,
    RegisterEntry_BlockCount = 9,
    RegisterEntry_Reserve1 = 10,    //!< three reserves, always "0"
    RegisterEntry_Fields = 13,
};

struct ChannelLayoutRow {
    int onlyType = -1;         //!< type id the row applies to alone; -1: every type of its table
    int firstSub = 0;          //!< sub number of channel 1
    int channels = 1;          //!< channels on consecutive sub numbers, 1 and more
    const char* comment = "";  //!< UTF-8 format: %1 the channel number, %2 the kind's suffix
    int dataType = 1;          //!< DB_Data_Type code; a kind may choose instead
    int decimals = 1;          //!< display format index 0..3; a kind chooses instead
    ChannelKind kind = ChannelKind::None;
    int kindField = 0;         //!< parameter field of channel 1's kind; channel n reads kindField + n - 1
    ChannelTest test = ChannelTest::Always;
    int testField = 0;         //!< parameter field tested for channel 1
    int testStride = 0;        //!< 0: one field decides for the whole row; s: channel n tests testField + s·(n - 1)
    unsigned testDefault = 0;  //!< value of a tested field beyond the end of the parameter text
    bool dense = false;        //!< the channels made take consecutive sub numbers from firstSub
    int firstNumber = 1;       //!< %1 of channel 1
    int numberField = -1;      //!< parameter field that gives %1 of every channel; -1: the channel number
    int signedFlagField = -1;  //!< parameter field the stored variable's signed flag follows; -1: untouched
    bool signedFields = false; //!< the type's fields read as signed numbers; alike on all its rows

    // Builders, so that the tables read like the rows they hold.
    ChannelLayoutRow only(int type) const;
    ChannelLayoutRow withDecimals(int value) const;
    ChannelLayoutRow withKind(ChannelKind value, int firstField) const;
    // The whole row when `field` reads non-zero.
    ChannelLayoutRow whenSet(int field, unsigned missing) const;
    // The whole row when `field` reads 0.
    ChannelLayoutRow whenClear(int field, unsigned missing) const;
    // Channel n when field `firstField` + `stride`·(n - 1) reads 0 (`set`
    // false) or non-zero; a missing field reads 0.
    ChannelLayoutRow perChannel(int firstField, bool set, int stride = 1) const;
    // The channels made take consecutive sub numbers, whichever are left out.
    ChannelLayoutRow packed() const;
    ChannelLayoutRow numberedFrom(int first) const;
    // Channels 1 to the count that `field` reads (0 when missing).
    ChannelLayoutRow upToCount(int field) const;
    // The channels of the register entry whose fields start at `firstField`:
    // none while it is inactive, else as many as its block holds, each named
    // by its register address and signed as the entry says.
    ChannelLayoutRow registerEntry(int firstField) const;
};

class ChannelLayout
{
public:
    // The rows of `type` in the order their variables are made, or null for a
    // type that makes no variable. Consecutive rows on the same sub numbers
    // are alternatives of one channel: their channels are made channel by
    // channel, each by the first of them whose test holds.
    static const std::vector<ChannelLayoutRow>* rowsOf(int type);
    // The middle group of an interface's own variables.
    static constexpr int InterfaceMiddleGroup = 0;
};
