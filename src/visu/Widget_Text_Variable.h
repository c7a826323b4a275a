#pragma once

// A text and its colours chosen among sixteen entries by the value of the
// variable linked at its only link slot; an "inactive" text and colours when
// no entry matches.

#include "Widget_Base.h"
#include "Widget_Frame3D.h"

#include <QColor>
#include <QString>

#include <array>

class Widget_Text_Variable : public Widget_Base
{
    Q_OBJECT
public:
    static constexpr int EntryCount = 16;

    enum Param { Param_Frame = 0, Param_Text = 1, Param_Background = 2, Param_Font = 3 };
    enum Link { Link_Value = 0 };
    // Parameter indexes of entry n (1 to 16).
    static int entryTextParam(int n) { return 10 + 4 * (n - 1); }
    static int entryValueParam(int n) { return 11 + 4 * (n - 1); }
    static int entryBackgroundParam(int n) { return 12 + 4 * (n - 1); }
    static int entryFontParam(int n) { return 13 + 4 * (n - 1); }

    struct Entry {
        QString text;           //!< escapes resolved, never translated
        double value = 0.0;     //!< shown when the variable holds exactly this value
        QColor backgroundColor; //!< fill
        QColor fontColor;       //!< text colour
    };

    Widget_Text_Variable(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    // The passed value becomes the current value.
    void onLinkValueChanged(int slot, double value) override;
    // The inactive entry without a variable.
    void takeLinkValues() override;

    // The first entry (1 to 16) whose value equals the current value; 0 (the
    // inactive text) when none does.
    int chosenEntry() const;

    Widget_Frame3D frame;            //!< around the box
    Entry inactive;                  //!< shown when no entry matches; its value is unused
    std::array<Entry, EntryCount> entries; //!< entry n at n - 1
    double currentValue = -1.0;      //!< the variable's last value; not stored

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Registers a parameter whose caption stays German in every language.
    void keepCaption(int index, const char* caption);
};
