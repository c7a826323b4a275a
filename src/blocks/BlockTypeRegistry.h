#pragma once

// The one table of block types: for every type id its caption, the class
// that builds it, its place in the block palette, its help page, what a new
// block of the type starts with and how many of it a project may hold. The
// page's block factory, the palette, the captions, the blocks' help and the
// tests read this table; there is no other list of types.
//
// The rows are fixed; the block classes fill in their create function
// through registerClass(), called once by the program and by the tests (no
// registration by static objects). A row without a class builds a plain
// FB_Base from the record as it is.

#include <initializer_list>
#include <vector>

class DB_FB_Control;
class FB_Base;
class FB_Page;

// Builds the block of one type as a child of the page from the record.
using BlockCreateFunction = FB_Base* (*)(FB_Page* page, DB_FB_Control* control);

// The create function of a block class.
template <class Block>
FB_Base* createBlockOf(FB_Page* page, DB_FB_Control* control)
{
    return new Block(page, control);
}

// One class of a family of blocks as the family registers it.
struct BlockClassRow {
    int typeId;
    BlockCreateFunction create;
};

// What a new block of a type has on top of the record's own defaults.
struct NewBlockDefaults {
    int blockFlag;       //!< 0 or 1
    int cyclicPeriod;    //!< seconds
    const char* comment; //!< UTF-8
};

struct BlockType {
    int typeId;                   //!< FB_Type_Id
    const char* caption;          //!< German source text, translation context "FB_Base"
    const char* className;        //!< the class that builds it
    int paletteGroup;             //!< index of BlockTypeRegistry::paletteGroupName
    int palettePosition;          //!< 0-based place within the group
    const char* helpFile;         //!< under "program/"
    NewBlockDefaults newBlock;    //!< what a block dropped from the palette starts with
    int perProjectLimit;          //!< blocks of the type a project may hold; 0 any number
    BlockCreateFunction create;   //!< null until the class is registered
};

class BlockTypeRegistry
{
public:
    static constexpr int PaletteGroupCount = 10;

    // Every row, in ascending type id.
    static const std::vector<BlockType>& types();
    // The row of that type id, or null.
    static const BlockType* find(int typeId);

    // The class of a row; false (and nothing changed) for an id without a
    // row or a null create function.
    static bool registerClass(int typeId, BlockCreateFunction create);
    // Every class of a family.
    static void registerClasses(std::initializer_list<BlockClassRow> rows);
    // Back to a row without a class (tests that registered a class of their own).
    static void unregisterClass(int typeId);

    // The German source text of the palette group (context "FB_Studio_New_Control");
    // empty for an index out of range.
    static const char* paletteGroupName(int group);
    // The rows of one group in palette order.
    static std::vector<const BlockType*> paletteGroup(int group);
};
