#pragma once

// The states the relays of a module take when the bus falls silent, one box
// per relay. The parameter dialog holds at most one, below the field editors
// and outside their list.

#include "ChannelMaskFrame.h"

class Service_Setup_Korra_Param_Opt_Default_Digital : public ChannelMaskFrame
{
    Q_OBJECT
public:
    Service_Setup_Korra_Param_Opt_Default_Digital(QWidget* parent, int count, const QString& caption);
    ~Service_Setup_Korra_Param_Opt_Default_Digital() override;
};
