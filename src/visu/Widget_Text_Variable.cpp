/*
 * Shows one of several texts, each with its own colours, depending on a linked variable. Only the
 * variable's last value is kept as state: onLinkValueChanged stores it, takeLinkValues resets it,
 * and paintEvent asks chosenEntry for the match at every repaint. Changed entries and changed
 * values thus need no cached choice to be kept in step.
 */
#include "Widget_Text_Variable.h"

#include "TextWidgetRules.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QPainter>

#include <algorithm>

Widget_Text_Variable::Widget_Text_Variable(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
    passMouseInOperatingMode(this);
    addLinkSlot(Link_Value, tr("Istwert"));
    addFrameParam(Param_Frame, tr("Rahmen"), defaultTextFrame(), QString());
    addTextParam(Param_Text, tr("Text"), QString(), QString());
    addColorParam(Param_Background, tr("Hintergrund"), themeColorName(QString(), 0), QString());
    addColorParam(Param_Font, tr("Schrift"), themeColorName(QString(), 2), QString());
    // Each entry takes four parameter indexes in a row: entry 1 has 10 to 13, entry 2 has 14 to 17
    // and entry 16 has 70 to 73. The default value is the entry's own number, so a variable
    // holding 3 picks entry 3 until this is changed.
    for (int n = 1; n <= EntryCount; ++n) {
        addTextParam(entryTextParam(n), QStringLiteral("Text"), QString(), QString());
        keepCaption(entryTextParam(n), "Text");
        addNumberParam(entryValueParam(n), QStringLiteral("Anzeige bei"), QString::number(n), QString());
        keepCaption(entryValueParam(n), "Anzeige bei");
        addColorParam(entryBackgroundParam(n), QStringLiteral("Hintergrund"), themeColorName(QString(), 0), QString());
        keepCaption(entryBackgroundParam(n), "Hintergrund");
        addColorParam(entryFontParam(n), QStringLiteral("Schrift"), themeColorName(QString(), 2), QString());
        keepCaption(entryFontParam(n), "Schrift");
    }
}

// Writes straight into the record, without a range check on the index. The parameter must already
// exist, which is why the constructor calls this right after each add.
void Widget_Text_Variable::keepCaption(int index, const char* caption)
{
    DB_Widget::PARAMETER& parameter = record.parameters[static_cast<std::size_t>(index)];
    parameter.caption = caption;
    parameter.toolTip = caption;
}

void Widget_Text_Variable::applyParams()
{
    Widget_Base::applyParams();
    frame = paramFrame3D(Param_Frame);
    inactive.text = unescapeText(QString::fromUtf8(paramText(Param_Text).c_str()));
    inactive.backgroundColor = paramColor(Param_Background);
    inactive.fontColor = paramColor(Param_Font);
    for (int n = 1; n <= EntryCount; ++n) {
        Entry& entry = entries[static_cast<std::size_t>(n - 1)];
        entry.text = unescapeText(QString::fromUtf8(paramText(entryTextParam(n)).c_str()));
        entry.value = paramDouble(entryValueParam(n));
        entry.backgroundColor = paramColor(entryBackgroundParam(n));
        entry.fontColor = paramColor(entryFontParam(n));
    }
    update();
}

void Widget_Text_Variable::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int shownInactive = panel->addParamGroup(tr("Anzeige inaktiv"), true);
    for (int index : {Param_Text, Param_Background, Param_Font})
        panel->createParamEditor(index, shownInactive);
    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    for (int n = 1; n <= EntryCount; ++n) {
        // Only the word is translated; the number is put in afterwards, so one translation serves
        // all the entry groups.
        const int group = panel->addParamGroup(QStringLiteral("%1 %2").arg(tr("Anzeige")).arg(n), false);
        for (int index : {entryValueParam(n), entryTextParam(n), entryBackgroundParam(n), entryFontParam(n)})
            panel->createParamEditor(index, group);
    }
    panel->finishParamGroups();
}

void Widget_Text_Variable::onLinkValueChanged(int, double value)
{
    currentValue = value;
}

void Widget_Text_Variable::takeLinkValues()
{
    // None of the default entry values 1 to 16 equals -1, so they leave the inactive text showing.
    // The reset precedes the base call, so a value delivered there is not overwritten.
    currentValue = -1.0;
    Widget_Base::takeLinkValues();
}

int Widget_Text_Variable::chosenEntry() const
{
    for (int n = 1; n <= EntryCount; ++n) {
        // An exact comparison without tolerance: 2.5 matches neither an entry at 2 nor one at 3.
        // If entries 2 and 5 both hold 7, entry 2 wins.
        if (entries[static_cast<std::size_t>(n - 1)].value == currentValue)
            return n;
    }
    return 0;
}

void Widget_Text_Variable::paintEvent(QPaintEvent* event)
{
    const int chosen = chosenEntry();
    // The number counts from 1 and the array from 0; a result of 0 must not reach the array, as it
    // would index before its start.
    const Entry& shown = chosen > 0 ? entries[static_cast<std::size_t>(chosen - 1)] : inactive;
    QPainter painter(this);
    const int w = width();
    const int h = height();
    setupPainter(&painter, true);
    // Filled before the opacity goes back to 1.0, so a reduced opacity can affect the background
    // but not the text or frame.
    painter.fillRect(0, 0, w, h, shown.backgroundColor);
    painter.setOpacity(1.0);
    painter.setPen(QPen(shown.fontColor, 1, Qt::SolidLine));
    const bool lines = shown.text.contains(QLatin1Char('\n'));
    painter.setFont(scaledFont(static_cast<float>(std::min(w, h)), lines ? 40.0f : 80.0f));
    drawText(&painter, shown.text, 0, 0, w, h);
    drawFrame3D(&painter, 0, 0, w, h, frame);
    painter.end();
    Widget_Base::paintEvent(event);
}
