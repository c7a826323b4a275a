/*
 * Connects the type ids of the arithmetic, sun position, multiplexer and comparison blocks to the
 * classes that implement them. The one function hands the block type table a single list of pairs,
 * each an id and the createBlockOf instance for its class, so that a block can be built from the
 * type number in its record.
 */
#include "CalculationBlockClasses.h"

#include "BlockTypeRegistry.h"
#include "FB_Absolute_Value.h"
#include "FB_Addition.h"
#include "FB_Average.h"
#include "FB_Compare_EQ.h"
#include "FB_Compare_GT.h"
#include "FB_Compare_GTEQ.h"
#include "FB_Compare_LT.h"
#include "FB_Compare_LTEQ.h"
#include "FB_Compare_Limit_Up_Down.h"
#include "FB_Demultiplex.h"
#include "FB_Division.h"
#include "FB_Interpolate.h"
#include "FB_Mathematics_Minimum.h"
#include "FB_Mathematics_Sun_Position.h"
#include "FB_Maximum.h"
#include "FB_Modulo.h"
#include "FB_Multiplex.h"
#include "FB_Multiplication.h"
#include "FB_POW.h"
#include "FB_RAD.h"
#include "FB_Subtraction.h"
#include "FB_Type_Id.h"

void registerCalculationBlockClasses()
{
    namespace Id = FB_Type_Id;
    // Each pair must join an id with its own class, since the list itself does not check that the
    // two belong together: Compare_GT paired with FB_Compare_LT would compile and give those
    // records the wrong block. A further block of these groups needs its include above and its
    // pair here.
    BlockTypeRegistry::registerClasses({
        {Id::Addition, createBlockOf<FB_Addition>},
        {Id::Subtraction, createBlockOf<FB_Subtraction>},
        {Id::Multiplication, createBlockOf<FB_Multiplication>},
        {Id::Division, createBlockOf<FB_Division>},
        {Id::Average, createBlockOf<FB_Average>},
        {Id::Absolute_Value, createBlockOf<FB_Absolute_Value>},
        {Id::Modulo, createBlockOf<FB_Modulo>},
        {Id::POW, createBlockOf<FB_POW>},
        {Id::RAD, createBlockOf<FB_RAD>},
        {Id::Mathematics_Sun_Position, createBlockOf<FB_Mathematics_Sun_Position>},
        {Id::Multiplex, createBlockOf<FB_Multiplex>},
        {Id::Demultiplex, createBlockOf<FB_Demultiplex>},
        {Id::Interpolate, createBlockOf<FB_Interpolate>},
        {Id::Mathematics_Minimum, createBlockOf<FB_Mathematics_Minimum>},
        {Id::Maximum, createBlockOf<FB_Maximum>},
        {Id::Compare_EQ, createBlockOf<FB_Compare_EQ>},
        {Id::Compare_GT, createBlockOf<FB_Compare_GT>},
        {Id::Compare_GTEQ, createBlockOf<FB_Compare_GTEQ>},
        {Id::Compare_LT, createBlockOf<FB_Compare_LT>},
        {Id::Compare_LTEQ, createBlockOf<FB_Compare_LTEQ>},
        {Id::Compare_Limit_Up_Down, createBlockOf<FB_Compare_Limit_Up_Down>},
    });
}
