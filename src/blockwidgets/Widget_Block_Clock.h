#pragma once

// The switch clock widget: the operating element of one clock block of the
// controller program. Its face shows whether the block is enabled (a green
// or red clock and, while the enable variable is linked, an on/off switch
// that writes it); its upper half opens the list of the block's switching
// times. The switching times live in the block on the controller: the widget
// keeps a copy, asks for it with 600, takes it from 601 and writes it with
// 602 when the list is saved.
//
// The frame's fields serve as the widget's own: `text` is the caption,
// `fontColor` the text colour and `linkedBlockId` the linked block's id.

#include "Widget_Block_Base.h"

#include "DB_Address_Sub_Group.h"
#include "Widget_Settings_Clock.h"

#include <QPointer>
#include <QRect>

#include <string_view>

class QPixmap;
class Widget_Block_Clock_Dialog_List;

class Widget_Block_Clock : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Link { Link_Enable = 0 };
    enum Param { Param_Block_Id = 3, Param_Minimum = 4, Param_Maximum = 5 };

    Widget_Block_Clock(Widget_Page* page, DB_Widget stored);

    // Own parameters, the frame (layout), then the linked block.
    void applyParams() override;
    void resized(int width, int height) override;
    // "Anzeige" (the caption), then "Werteingabe" (minimum, maximum).
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    // 1100 drops the held switching times, 35 asks again while the list is
    // shown; 601 is the frame's (parseBlockData()); then the frame.
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override;
    void onLinkValueChanged(int slot, double value) override;
    // Tells an unlinked widget; then an invisible widget opens the list from
    // anywhere, the switch row toggles the enable, the upper half opens the list.
    void onClick(QPoint point) override;
    // A choice in the designer's block-link menu binds the block at once;
    // nothing is requested.
    void onBlockChosen(const DB_FB_Control* block) override;
    // The widget's action is its list.
    void runAction() override;
    std::string blockDataKey() const override;
    bool parseBlockData(std::string_view settingsText) override;

    // 600 for the block, only while linked and connected; whether sent.
    bool requestSettings();
    // 602 with the held switching times, only while connected; whether sent.
    bool writeSettings();
    // The list of the switching times, made on first use.
    void openList();
    Widget_Block_Clock_Dialog_List* list() const;
    // Binds the widget to its block in the project: the key of the block
    // data, the enable slot from the block's first input, the output
    // variable from its first output. A block that is gone changes nothing.
    void resolveBlock();
    // The data type of the block's output (1 switching, 6 percent, others numbers).
    int outputType() const { return outputVariable.dataType(); }

    double minimum = 0;           //!< lower limit of entry values; both 0: no limits
    double maximum = 0;           //!< upper limit of entry values
    double enableValue = 1.0;     //!< latest value of the enable slot
    Widget_Settings_Clock settings;      //!< the block's switching times as last received or saved
    DB_Address_Sub_Group outputVariable; //!< copy of the variable at the block's first output

    QRect symbolRect;  //!< the clock symbol, upper left
    QRect gearRect;    //!< the settings symbol, upper right
    QRect switchRect;  //!< the enable switch row
    QRect captionRect; //!< the caption row
    float switchSeparator = 0;  //!< widget pixels, the top of the switch row
    float captionSeparator = 0; //!< widget pixels, the top of the caption row

protected:
    void paintEvent(QPaintEvent* event) override;
    // In the studio the block is bound anew: its pages may have changed.
    void showEvent(QShowEvent* event) override;

private:
    QPixmap* m_clockOn = nullptr; //!< from the main window's cache; null without one
    QPixmap* m_clockOff = nullptr;
    QPixmap* m_gear = nullptr;
    QPointer<Widget_Block_Clock_Dialog_List> listDialog;
};
