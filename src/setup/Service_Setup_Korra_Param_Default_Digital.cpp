/*
 * Passes parent, count and caption on to ChannelMaskFrame and adds no behaviour of its own, so
 * mask changes belong there.
 */
#include "Service_Setup_Korra_Param_Default_Digital.h"

Service_Setup_Korra_Param_Default_Digital::Service_Setup_Korra_Param_Default_Digital(QWidget* parent, int count,
                                                                                     const QString& caption)
    : ChannelMaskFrame(parent, count, caption)
{
}

Service_Setup_Korra_Param_Default_Digital::~Service_Setup_Korra_Param_Default_Digital() = default;
