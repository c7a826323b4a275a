/*
 * Builds on ChannelMaskFrame and only adds a stretching column to its grid. The base constructor
 * has to create that layout first, because the constructor body here uses gridLayout() without a
 * check.
 */
#include "Service_Setup_Korra_Param_Opt_Default_Digital.h"

#include <QGridLayout>

Service_Setup_Korra_Param_Opt_Default_Digital::Service_Setup_Korra_Param_Opt_Default_Digital(QWidget* parent,
                                                                                             int count,
                                                                                             const QString& caption)
    : ChannelMaskFrame(parent, count, caption)
{
    // The boxes keep their place at the left when the dialog grows.
    gridLayout()->setColumnStretch(Positions + 1, 10);
}

Service_Setup_Korra_Param_Opt_Default_Digital::~Service_Setup_Korra_Param_Opt_Default_Digital() = default;
