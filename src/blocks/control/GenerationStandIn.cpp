/*
 * Stands in for a block's variable generation by recording the call and then running the base
 * class's part.
 */
#include "GenerationStandIn.h"

#include "FB_Base.h"
#include "StandInCalls.h"

#include <QString>

namespace GenerationStandIn {

void generate(FB_Base* block)
{
    if (!block)
        return;
    // The meta-object gives the name of the block's actual class, not FB_Base, provided that class
    // has Q_OBJECT.
    recordStandInCall(QString::fromLatin1(block->metaObject()->className()) +
                      QStringLiteral("::generateVariables()"));
    // The qualified name bypasses virtual dispatch. A plain call would run the block's own
    // override and, if that one calls this function, never end.
    block->FB_Base::generateVariables();
}

} // namespace GenerationStandIn
