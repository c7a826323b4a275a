#pragma once

// The stand-in for a block of a type this program has no class for (one that
// a newer version wrote). Its record keeps the text it was read with
// (DB_FB_Control::keepStoredText), so a save writes it back whole; its ports
// and parameters are not known here, so it shows none of them, only a plain
// box naming the type number. It can be moved and deleted like any block, but
// nothing of it can be edited: the properties panels show nothing for it.
//
// It is no row of the block type table: the palette never offers it, and the
// page's factory builds it for a record whose type id has no row.

#include "FB_Base.h"
#include "RecordList.h"

#include <vector>

class UnknownBlock : public FB_Base
{
    Q_OBJECT
public:
    // Its copy of the record keeps its text (see above); lays the box out.
    UnknownBlock(FB_Page* page, DB_FB_Control* control);

    // Whether the type id has no row of the block type table.
    static bool isUnknownType(int typeId);
    // Every record of such a type keeps its stored text from now on.
    static void keepUnknown(RecordList<DB_FB_Control>& controls);

    // The two lines the box shows.
    QString placeholderText() const;

    void updateBlockGeometry() override;
    // No ports: none of them is known.
    void layoutPorts() override;
    // Nothing the controller says about the block changes its stored text.
    void onRuntimeMessage(Network_Message* message, const char* payload) override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
