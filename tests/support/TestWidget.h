#pragma once

// A widget class of the tests only, until the real widget classes exist: it
// registers one parameter of each common kind (0 to 5), an image parameter
// at 8 (so 6 and 7 are gaps) and two link slots, and keeps what the base
// hands it.

#include "Widget_Base.h"
#include "Widget_Dialog_Base.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

class TestWidget : public Widget_Base
{
    Q_OBJECT
public:
    enum Param { Param_Shown, Param_Level, Param_Style, Param_Format, Param_Label, Param_Background, Param_Picture = 8 };
    enum Link { Link_Value, Link_Feedback };

    explicit TestWidget(Widget_Page* page, const DB_Widget& stored = DB_Widget());

    QString helpFile() override { return QStringLiteral("anzeige_test.html"); }
    void applyParams() override;
    void onLinkValueChanged(int slot, double value) override { linkValues.append({slot, value}); }
    void resized(int width, int height) override { lastResize = QSize(width, height); }
    QStringList imageList() override { return images; }
    void onPress(QPoint point) override
    {
        presses << QStringLiteral("press(%1,%2)").arg(point.x()).arg(point.y());
        Widget_Base::onPress(point);
    }
    void onClick(QPoint point) override
    {
        presses << QStringLiteral("click(%1,%2)").arg(point.x()).arg(point.y());
        Widget_Base::onClick(point);
    }

    QList<QPair<int, double>> linkValues; //!< every onLinkValueChanged, in order
    QSize lastResize;                     //!< the last resized() size
    QStringList images;                   //!< what imageList() answers
    QStringList presses;                  //!< every onPress and onClick, in order
    QStringList* applyLog = nullptr;      //!< gets the widget name at every applyParams
};

// An in-page dialog that keeps what its owner hands it.
class TestDialog : public Widget_Dialog_Base
{
public:
    explicit TestDialog(Widget_Base* owner) : Widget_Dialog_Base(owner) {}

    void onTelegram(DB_Address_Network_Telegram) override { calls << QStringLiteral("telegram"); }
    void onNetworkMessage(Network_Message*, unsigned char*) override { calls << QStringLiteral("message"); }
    void onLinkValueChanged(int slot, double value) override
    {
        calls << QStringLiteral("link(%1,%2)").arg(slot).arg(value);
    }
    void onTimerTick(int period) override { calls << QStringLiteral("tick(%1)").arg(period); }

    QStringList calls; //!< in order
};
