// Placeholder of the block properties panel until the page editor is built.
#include "FB_Studio_Properties.h"

#include "FB_Base.h"
#include "StandInCalls.h"

FB_Studio_Properties::FB_Studio_Properties(QWidget* parent)
    : QWidget(parent)
{
}

void FB_Studio_Properties::rebuildParameters(FB_Base* block, bool force)
{
    recordStandInCall(QStringLiteral("FB_Studio_Properties::rebuildParameters(%1,%2)")
                          .arg(block ? QString::fromStdString(block->control().id) : QString())
                          .arg(force ? "true" : "false"));
}
