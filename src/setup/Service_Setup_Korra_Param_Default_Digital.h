#pragma once

// The channel mask of a field of the module parameters (which inputs count,
// which outputs are inverted and the like): it stands in the parameter
// dialog's editor list like any field editor.

#include "ChannelMaskFrame.h"

class Service_Setup_Korra_Param_Default_Digital : public ChannelMaskFrame
{
    Q_OBJECT
public:
    Service_Setup_Korra_Param_Default_Digital(QWidget* parent, int count, const QString& caption);
    ~Service_Setup_Korra_Param_Default_Digital() override;
};
