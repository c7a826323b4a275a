#pragma once

// A tile with a gear that opens, behind an optional PIN, a small menu of the
// operating client: show or hide its tool bar, choose a connection, open its
// settings, end it. Each entry has a switch; the menu lists the switched-on
// ones. Where there is no operating client (the studio) an entry only closes
// the menu. The widget palette does not offer it; it comes from stored pages.

#include "Widget_Block_Base.h"

#include <QPointer>
#include <QRect>

class QPixmap;
class Widget_Block_System_Menu_Dialog;

class Widget_Block_System_Menu : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Param {
        Param_Pin = 3,
        Param_Toolbar = 4,    //!< "Systemmenü": the entry "Funktionsleiste"
        Param_Connection = 5, //!< "Verbindung"
        Param_Settings = 6,   //!< "Einstellungen"
        Param_Exit = 7,       //!< "Beenden"
    };

    Widget_Block_System_Menu(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    // The 4 x 4 face grid: a small gear top right, a large one over the two
    // middle rows, the caption at the bottom.
    void resized(int width, int height) override;
    // "Anzeige" with the caption, "Menü" with the PIN and the four switches.
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    Widget_Dialog_Base* createDialog() override;

    // The menu, made on first use, over the page.
    void openDialog();
    // The menu; null until the first opening.
    Widget_Block_System_Menu_Dialog* dialog() const;

    bool showToolbarEntry = true;    //!< parameter 4
    bool showConnectionEntry = true; //!< parameter 5
    bool showSettingsEntry = true;   //!< parameter 6
    bool showExitEntry = false;      //!< parameter 7
    QPixmap* gear = nullptr;         //!< the main window's cached gear image; null without a main window
    QRect smallGearRect;             //!< widget pixels
    QRect largeGearRect;             //!< widget pixels
    QRect textRect;                  //!< widget pixels
    int upperSeparator = 0;          //!< y of the line under the top row
    int lowerSeparator = 0;          //!< y of the line over the caption row

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<Widget_Block_System_Menu_Dialog> m_dialog; //!< the one createDialog() made
};
