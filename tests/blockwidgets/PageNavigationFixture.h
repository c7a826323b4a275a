#pragma once

// The designer window shown with three visualization pages: "Seite" (the
// page of LiveValueFixture, white, full screen), "Küche" (full screen) and
// "Bad" (scaled to the height); "Seite" is the shown tab. Helpers click a
// widget in the operating mode, type on a PIN keypad with the mouse and
// answer the designer's page-link menu.

#include "LiveValueFixture.h"

#include "DialogScript.h"
#include "Widget_Block_Base.h"
#include "Widget_Dialog_Input_Code.h"

#include <QAction>
#include <QMenu>
#include <QTest>

class PageNavigationFixture : public LiveValueFixture
{
protected:
    void SetUp() override
    {
        LiveValueFixture::SetUp();
        kitchen = newPage(QStringLiteral("Küche"));
        bath = newPage(QStringLiteral("Bad"));
        bath->pageRecord().scalingMode = 1;
        bath->applyPageSettings();
        studio->show();
        show(page);
    }
    void TearDown() override
    {
        studio->operatingMode = false;
        LiveValueFixture::TearDown();
    }

    void show(Widget_Page* target) { area()->selectPage(target->pageId()); }
    Widget_Page* shown() const { return area()->currentVisuPage(); }

    // A left click on the widget in the operating mode.
    void clickLive(QWidget* widget)
    {
        studio->operatingMode = true;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(widget->width() / 2, widget->height() / 2));
        studio->operatingMode = false;
    }

    // Digits typed with the mouse on the keypad's keys.
    static void typeOn(Widget_Dialog_Input_Code* keypad, const QString& digits)
    {
        for (QChar digit : digits) {
            const int key = digit == '0' ? Widget_Dialog_Input_Code::Key_Zero
                                         : Widget_Dialog_Input_Code::Key_One + digit.digitValue() - 1;
            ASSERT_LT(key, keypad->keys.size());
            QTest::mouseClick(keypad, Qt::LeftButton, Qt::NoModifier, keypad->keys.at(key).center().toPoint());
        }
    }

    // The page-link menu opened by a right press in the designer; `look`
    // sees it, then the entry of that text is chosen (none when no entry has it).
    template <class Look>
    static void pageMenu(Widget_Block_Base* widget, const QString& entry, Look look)
    {
        DialogScript script;
        script.step([&](const Dialog_Seam::Request& request) {
            look(request.menu);
            Dialog_Seam::Answer answer;
            answer.action = entryOf(request.menu, entry);
            return answer;
        });
        QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    }
    static void pageMenu(Widget_Block_Base* widget, const QString& entry)
    {
        pageMenu(widget, entry, [](const QMenu*) {});
    }

    // The action of that text in the menu or its submenus; null when none.
    static QAction* entryOf(const QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                if (QAction* inner = entryOf(action->menu(), text))
                    return inner;
            } else if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    Widget_Page* kitchen = nullptr; //!< "Küche", full screen
    Widget_Page* bath = nullptr;    //!< "Bad", scaled to the height
};
