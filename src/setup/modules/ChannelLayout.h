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
    FieldNonZero, // the tested field reads non-zero
    FieldZero,    // the tested field reads 0
};

struct ChannelLayoutRow {
    int onlyType = -1;       //!< type id the row applies to alone; -1: every type of its table
    int firstSub = 0;        //!< sub number of channel 1
    int channels = 1;        //!< channels on consecutive sub numbers, 1 and more
    const char* comment = ""; //!< UTF-8 format: %1 the channel number from 1, %2 the kind's suffix
    int dataType = 1;        //!< DB_Data_Type code
    int decimals = 1;        //!< display format index 0..3; a kind chooses instead
    ChannelKind kind = ChannelKind::None;
    int kindField = 0;       //!< parameter field of channel 1's kind; channel n reads kindField + n - 1
    ChannelTest test = ChannelTest::Always;
    int testField = 0;       //!< parameter field tested for channel 1
    int testStride = 0;      //!< 0: one field decides for the whole row; 1: channel n tests testField + n - 1
    unsigned testDefault = 0; //!< value of a tested field beyond the end of the parameter text

    // Builders, so that the tables read like the rows they hold.
    ChannelLayoutRow only(int type) const;
    ChannelLayoutRow withDecimals(int value) const;
    ChannelLayoutRow withKind(ChannelKind value, int firstField) const;
    // The whole row when `field` reads non-zero.
    ChannelLayoutRow whenSet(int field, unsigned missing) const;
    // Channel n when field `firstField` + n - 1 reads 0 (`set` false) or non-zero.
    ChannelLayoutRow perChannel(int firstField, bool set) const;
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
