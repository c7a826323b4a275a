// Placeholder of the block properties' address panel until the page editor is built.
#include "FB_Studio_Properties_Address.h"

#include "FB_Base.h"
#include "StandInCalls.h"

FB_Studio_Properties_Address::FB_Studio_Properties_Address(QWidget* parent)
    : QWidget(parent)
{
}

void FB_Studio_Properties_Address::onEdit_Delete()
{
    recordStandInCall("FB_Studio_Properties_Address::onEdit_Delete()");
}

FB_Base* FB_Studio_Properties_Address::shownBlock() const
{
    return m_block;
}

void FB_Studio_Properties_Address::clear()
{
    m_block = nullptr;
}

void FB_Studio_Properties_Address::showBlock(FB_Base* block, bool force)
{
    m_block = block;
    recordStandInCall(QStringLiteral("FB_Studio_Properties_Address::showBlock(%1,%2)")
                          .arg(block ? QString::fromStdString(block->control().id) : QString())
                          .arg(force ? "true" : "false"));
}

void FB_Studio_Properties_Address::selectPort(bool output, int port)
{
    recordStandInCall(QStringLiteral("FB_Studio_Properties_Address::selectPort(%1,%2)")
                          .arg(output ? "true" : "false")
                          .arg(port));
}
