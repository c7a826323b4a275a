#pragma once

// Partition-wall control: the room sections joined by closed partition
// walls act together. One input and one output per room section, one input
// per partition switch between them.

#include "FB_Base.h"

class FB_Room_Section : public FB_Base
{
    Q_OBJECT
public:
    enum { Param_Switches, Param_Filter };

    FB_Room_Section(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

    // The number of partition switches a stored text builds: below 0 none,
    // and no more than leave every port within the block base's cap.
    static int switchesOf(const QString& text);

private:
    // Re-creates the ports from the number of switches and lays the block out.
    void applyPortRule();
};
