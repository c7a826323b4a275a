/*
 * Registers a fixed set of parameters and link slots when built, and notes each applyParams() in a
 * list the test may supply.
 */
#include "TestWidget.h"

TestWidget::TestWidget(Widget_Page* page, const DB_Widget& stored)
    : Widget_Base(page, stored)
{
    addBoolParam(Param_Shown, QStringLiteral("Anzeigen"), QStringLiteral("1"), QString());
    addNumberParam(Param_Level, QStringLiteral("Stufe"), QStringLiteral("5"), QStringLiteral("Stufe 0 bis 10"));
    addComboParam(Param_Style, QStringLiteral("Stil"), QStringLiteral("2"), QString());
    addFormatParam(Param_Format, QStringLiteral("Format"), QStringLiteral("%.1f"), QString());
    addTextParam(Param_Label, QStringLiteral("Text"), QStringLiteral("Hallo"), QString());
    addColorParam(Param_Background, QStringLiteral("Hintergrund"), themeColorName(QString(), 0), QString());
    addIconParam(Param_Picture, QStringLiteral("Bild"), QString(), QString());
    addLinkSlot(Link_Value, QStringLiteral("Wert"));
    addLinkSlot(Link_Feedback, QStringLiteral("Rückmeldung"));
}

void TestWidget::applyParams()
{
    // The base class applies first, so an entry in the log means its part is done.
    Widget_Base::applyParams();
    // The list belongs to the test and must outlive its use here; widgets sharing one list show
    // the order they were applied in.
    if (applyLog)
        applyLog->append(QString::fromStdString(record.id));
}
