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
    BlockTypeRegistry::registerClasses({
        {Id::Addition, createBlockOf<FB_Addition>, "berechnung-addition.html"},
        {Id::Subtraction, createBlockOf<FB_Subtraction>, "berechnung-subtraktion.html"},
        {Id::Multiplication, createBlockOf<FB_Multiplication>, "berechnung-multiplikation.html"},
        {Id::Division, createBlockOf<FB_Division>, "berechnung-division.html"},
        {Id::Average, createBlockOf<FB_Average>, "berechnung-durchschnitt.html"},
        {Id::Absolute_Value, createBlockOf<FB_Absolute_Value>, "berechnung-absolutwert.html"},
        {Id::Modulo, createBlockOf<FB_Modulo>, "berechnung-modulo.html"},
        {Id::POW, createBlockOf<FB_POW>, "berechnung-potenz.html"},
        {Id::RAD, createBlockOf<FB_RAD>, "berechnung-wurzel.html"},
        {Id::Mathematics_Sun_Position, createBlockOf<FB_Mathematics_Sun_Position>, "berechnung-sonnenstand.html"},
        {Id::Multiplex, createBlockOf<FB_Multiplex>, "berechnung-multiplexer.html"},
        {Id::Demultiplex, createBlockOf<FB_Demultiplex>, "berechnung-demultiplexer.html"},
        {Id::Interpolate, createBlockOf<FB_Interpolate>, "berechnung-interpolation.html"},
        {Id::Mathematics_Minimum, createBlockOf<FB_Mathematics_Minimum>, "berechnung-minimum.html"},
        {Id::Maximum, createBlockOf<FB_Maximum>, "berechnung-maximum.html"},
        {Id::Compare_EQ, createBlockOf<FB_Compare_EQ>, "vergl-gleich.html"},
        {Id::Compare_GT, createBlockOf<FB_Compare_GT>, "vergl-groesser.html"},
        {Id::Compare_GTEQ, createBlockOf<FB_Compare_GTEQ>, "vergl-groesser-gleich.html"},
        {Id::Compare_LT, createBlockOf<FB_Compare_LT>, "vergl-kleiner.html"},
        {Id::Compare_LTEQ, createBlockOf<FB_Compare_LTEQ>, "vergl-kleiner-gleich.html"},
        {Id::Compare_Limit_Up_Down, createBlockOf<FB_Compare_Limit_Up_Down>, "vergl-grenzwert.html"},
    });
}
