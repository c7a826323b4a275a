/*
 * Keeps the pending connection in one function-local record, which setSource and setTarget fill in
 * turn, the getters read, and the clearing methods reset in part or whole.
 */
#include "FB_Page_Pending_Connection.h"

#include "FB_Base.h"

#include <QPointer>

namespace {

struct Values {
    int active = 0;
    QPointer<FB_Base> source;
    int sourceSide = 0;
    int sourcePort = 0;
    QPointer<FB_Base> target;
    int targetSide = 0;
    int targetPort = 0;
};

Values& values()
{
    static Values v;
    return v;
}

} // namespace

int FB_Page_Pending_Connection::active()
{
    // The flag stays 1 when the source block is destroyed, as only the QPointer resets itself, so
    // both are tested.
    return values().active == 1 && values().source ? 1 : 0;
}

FB_Base* FB_Page_Pending_Connection::sourceBlock()
{
    return values().source.data();
}

int FB_Page_Pending_Connection::sourceSide()
{
    return values().sourceSide;
}

int FB_Page_Pending_Connection::sourcePort()
{
    return values().sourcePort;
}

FB_Base* FB_Page_Pending_Connection::targetBlock()
{
    return values().target.data();
}

int FB_Page_Pending_Connection::targetSide()
{
    return values().targetSide;
}

int FB_Page_Pending_Connection::targetPort()
{
    return values().targetPort;
}

void FB_Page_Pending_Connection::setSource(FB_Base* block, int side, int port)
{
    Values& v = values();
    // The target values of an earlier connection are left as they were.
    v.active = 1;
    v.source = block;
    v.sourceSide = side;
    v.sourcePort = port;
}

void FB_Page_Pending_Connection::setTarget(FB_Base* block, int side, int port)
{
    Values& v = values();
    v.target = block;
    v.targetSide = side;
    v.targetPort = port;
}

void FB_Page_Pending_Connection::clearActive()
{
    values().active = 0;
}

void FB_Page_Pending_Connection::clearTargetBlock()
{
    values().target = nullptr;
}

void FB_Page_Pending_Connection::clear()
{
    values() = Values();
}

void FB_Page_Pending_Connection::forget(const FB_Base* block)
{
    Values& v = values();
    // A null block would compare equal to an empty source and reset the whole record, including a
    // stored target.
    if (!block)
        return;
    // The source is tested first, so a block that is both ends resets everything, not just the
    // target.
    if (v.source == block)
        v = Values();
    else if (v.target == block)
        v.target = nullptr;
}
