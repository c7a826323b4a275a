// The page navigation widgets in a studio window with three pages: the
// go-to-page tile and the page caption bar. Their stored parameters, the
// jumps of a click in the operating mode (the back id, the PIN keypad typed
// with the mouse), the tile's live value from the controller simulator, the
// faces probed on grabs, the images of the project, the PIN row of the
// properties panel and the designer's page-link menu.

#include "PageNavigationFixture.h"

#include "DialogScript.h"
#include "Main_Window_Base.h"
#include "PinParamRow.h"
#include "PropertiesPanelProbe.h"
#include "Widget_Block_GoTo_Page.h"
#include "Widget_Block_Page_Caption.h"
#include "Widget_Common_Button_GoTo_Page.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dev_Select_Images_Dlg.h"
#include "Widget_Param_Kind.h"
#include "Widget_Studio_Properties_Text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

#include <string>

namespace {

// Icons are compared by their pictures: QIcon has no equality operator, QImage has one. Both sides
// of a comparison must be rendered at the same 16 x 16, because images of different sizes are
// unequal even when they show the same picture.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Loads the expected picture from the resources and sends it through the same 16 x 16 rendering as
// the icons taken from a menu, so a difference found is one of content and not of scaling.
QImage iconImage(const char* path)
{
    return iconImage(QIcon(QString::fromLatin1(path)));
}

// Whether every pixel of the image inside the rectangle has that colour.
bool allOf(const QImage& image, const QRect& rect, const QColor& colour)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=. An
    // empty rectangle runs no pass and gives true, so a caller has to make sure that the rectangle
    // is not empty before the answer means anything.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

// The smallest rectangle holding every pixel inside `within` that is not `colour`; empty when none.
QRect boundsOfOther(const QImage& image, const QRect& within, const QColor& colour)
{
    // Starts as a null rectangle, which |= treats as nothing: the first differing pixel becomes
    // the bounds and later ones widen them. Pixels at (3, 4) and (7, 5) alone give x 3, y 4, width
    // 5, height 2.
    QRect bounds;
    // The search area has to lie inside the image. For a point outside, pixelColor returns an
    // invalid colour, which differs from the given one and would be counted into the bounds.
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y) != colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class PageNavigationTest : public PageNavigationFixture
{
protected:
    // Creates the widget by its type number, as the page does it, and casts it to the class the
    // tests probe. A wrong class behind 2007 gives null here and a recorded failure.
    Widget_Block_GoTo_Page* tile(Widget_Page* on, int x = 10, int y = 10)
    {
        auto* made = qobject_cast<Widget_Block_GoTo_Page*>(on->createNewWidget(2007, static_cast<float>(x),
                                                                               static_cast<float>(y)));
        // EXPECT and not ASSERT, because a GoogleTest ASSERT returns without a value and so
        // compiles only in void functions. After a failure the null pointer still goes back to the
        // caller.
        EXPECT_NE(made, nullptr);
        return made;
    }
    Widget_Block_Page_Caption* captionBar(Widget_Page* on)
    {
        // Placed at the page's top left corner, with the size left to the widget; the
        // stored-format test expects 200 x 40 from it.
        auto* made = qobject_cast<Widget_Block_Page_Caption*>(on->createNewWidget(2008, 0, 0));
        EXPECT_NE(made, nullptr);
        return made;
    }
    // The tile selected and shown in the properties panel, the keys in its window: its PIN row.
    Widget_Studio_Properties_Text* pinRowOf(Widget_Block_GoTo_Page* goTo)
    {
        // Deselects what an earlier step selected, so that the tile is the selection when the
        // panel is filled. The function may be called repeatedly for the same tile and leaves the
        // same state each time.
        page->onProcessClearSelection(nullptr);
        goTo->setSelected(true);
        Widget_Dev_Properties_Widget* panel = area()->visuProperties();
        panel->showWidget(goTo, true);
        auto* pin =
            PropertiesPanelProbe::editor<Widget_Studio_Properties_Text>(panel, Widget_Block_GoTo_Page::Param_Pin);
        // Qt reports hasFocus() only for a widget in the active window. Without this the callers'
        // setFocus() would have no visible effect and their focus assertions would fail.
        if (pin)
            QApplication::setActiveWindow(pin->window());
        return pin;
    }
    static void set(Widget_Base* widget, int index, const std::string& value)
    {
        // Writes straight into the record and past the properties panel, so none of the panel's
        // input rules apply and any text can be stored. at() throws for an index the widget does
        // not have instead of writing beyond the list.
        widget->record.parameters.at(static_cast<std::size_t>(index)).value = value;
        // The record alone does not change the widget: applyParams() carries the new value into
        // members such as pinText or image, which the tests read afterwards.
        widget->applyParams();
    }
};

// ---- Stored form ----

TEST_F(PageNavigationTest, ParametersAndLinksAreTheStoredFormat)
{
    struct Row {
        const char* name;
        int type;
        int index;
        int kind;
        const char* caption;
        std::string value;
    };
    // The default colours are asked from the theme at run time instead of being written into the
    // table, so the rows hold whatever the theme's values are. This is why the value column is a
    // std::string.
    const std::string background = Widget_Base::themeColorName(QString(), 0).toStdString();
    const std::string font = Widget_Base::themeColorName(QString(), 2).toStdString();
    // The index is part of the stored format: a value is found by its position, so reordering
    // parameters would misread saved projects. The caption bar shows that position does not follow
    // the layout, with the right icon at 3, the page at 4 and the left icon at 5.
    const Row rows[] = {
        {"tile_text", 2007, 0, Param_Text, "Text", "Seite..."},
        {"tile_background", 2007, 1, Param_Color, "Hintergrund", background},
        {"tile_font", 2007, 2, Param_Color, "Schrift", font},
        {"tile_icon", 2007, 3, Param_Image, "Icon", ""},
        {"tile_format", 2007, 4, Param_Format, "Formatierung", "%.0f"},
        {"tile_factor", 2007, 5, Param_Number, "Faktor", "1"},
        {"tile_offset", 2007, 6, Param_Number, "Offset", "0"},
        {"tile_pin", 2007, 7, Param_Text, "PIN (4 Zahlen)", ""},
        {"tile_page", 2007, 8, Param_Text, "Seite", ""},
        {"caption_text", 2008, 0, Param_Text, "Text", "Seitenüberschrift"},
        {"caption_icon_right", 2008, 3, Param_Image, "Icon rechts", ""},
        {"caption_page_is_the_back_id", 2008, 4, Param_Text, "Seite", Main_Window_Base::backPageId},
        {"caption_icon_left", 2008, 5, Param_Image, "Icon links", ""},
    };
    Widget_Base* goTo = tile(page);
    Widget_Base* caption = captionBar(page);
    // Both counts are asserted before the loop, so a missing parameter ends the test with a clear
    // message and not with an exception from at(). An added one is noticed too, though it has no
    // row in the table.
    ASSERT_EQ(goTo->record.parameters.size(), 9u);
    ASSERT_EQ(caption->record.parameters.size(), 6u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Widget_Base* widget = row.type == 2007 ? goTo : caption;
        const DB_Widget::PARAMETER& p = widget->record.parameters.at(static_cast<std::size_t>(row.index));
        EXPECT_EQ(p.kind, row.kind);
        EXPECT_EQ(p.caption, row.caption);
        EXPECT_EQ(p.value, row.value);
    }
    ASSERT_EQ(goTo->record.linkCount(), 1);
    EXPECT_EQ(goTo->record.links()[0].caption, "Istwert");
    EXPECT_EQ(caption->record.linkCount(), 0);
    EXPECT_EQ(caption->size(), QSize(200, 40));
    EXPECT_EQ(caption->record.textAlignment, int{Qt::AlignCenter}) << "the caption is centred both ways";
}

TEST_F(PageNavigationTest, EnglishCaptionsComeFromEachClass)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // Installed before the widgets are created and shown. The captions are compared after the
    // translator is gone, so English texts there prove that they were put into the record while it
    // was active.
    QCoreApplication::installTranslator(&english);
    Widget_Base* goTo = tile(page);
    Widget_Base* caption = captionBar(page);
    // A third class from the same family, to check that its own caption, "Frame", is translated as
    // well as the ones it has in common with the other two.
    Widget_Base* frame = page->createNewWidget(2009, 300, 300);
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    panel->showWidget(goTo, true);
    // The outline is taken as plain strings while English is active, since the group headings come
    // from the panel and not from the widget's record.
    const QStringList goToOutline = PropertiesPanelProbe::outline(panel);
    // Removed before the first comparison, so that the following tests, which expect German texts,
    // start without it.
    QCoreApplication::removeTranslator(&english);

    const auto captions = [](const Widget_Base* widget) {
        QStringList list;
        for (const DB_Widget::PARAMETER& p : widget->record.parameters)
            list << QString::fromStdString(p.caption);
        return list;
    };
    EXPECT_EQ(captions(goTo), (QStringList{"Text", "Background", "Font", "Icon", "Format", "Factor", "Offset",
                                           "PIN (4 digits)", "Page"}));
    EXPECT_EQ(goTo->record.links()[0].caption, "Actual value");
    EXPECT_EQ(captions(caption), (QStringList{"Text", "Background", "Font", "Icon right", "Page", "Icon left"}));
    EXPECT_EQ(captions(frame), (QStringList{"Text", "Background", "Font", "Frame"}));
    EXPECT_TRUE(goToOutline.contains("Display value+"));
    EXPECT_TRUE(goToOutline.contains("Password+"));
    EXPECT_EQ(goTo->record.parameters[0].value, "Seite...") << "the stored default stays German";
}

// ---- Jumps ----

TEST_F(PageNavigationTest, ClicksJumpToTheLinkedPageAndTheCaptionBack)
{
    Widget_Block_GoTo_Page* goTo = tile(page);
    // The page parameter is still empty here. The click must be accepted and lead nowhere, not to
    // a first or default page.
    clickLive(goTo);
    EXPECT_EQ(shown(), page) << "no linked page: no change";

    pageMenu(goTo, QStringLiteral("2: Bad"));
    ASSERT_EQ(goTo->linkedPageId, bath->pageId());
    // A plain mouse click without the switch to operating mode that clickLive() stands for. The
    // link is already set, so staying on the page is due to the mode alone.
    QTest::mouseClick(goTo, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(shown(), page) << "the designer does not jump";
    clickLive(goTo);
    EXPECT_EQ(shown(), bath);

    // A new caption bar on the page reached leads back without any setting.
    Widget_Block_Page_Caption* back = captionBar(bath);
    // The bar's page parameter starts as the back id, and the page shown before this one was the
    // starting page, so back must lead there. The jump by the tile just above is what gives the
    // step back its target.
    clickLive(back);
    EXPECT_EQ(shown(), page);

    // A caption bar linked to a page goes there, anywhere on it.
    Widget_Block_Page_Caption* toKitchen = captionBar(page);
    // Choosing a page replaces the back id in the same parameter, so one bar has either a fixed
    // target or the way back, not both.
    pageMenu(toKitchen, QStringLiteral("1: Küche"));
    clickLive(toKitchen);
    EXPECT_EQ(shown(), kitchen);
}

TEST_F(PageNavigationTest, PinKeypadComesBeforeTheJump)
{
    // Link and PIN are both needed for this path: without the link there is no jump to hold back,
    // and without the PIN the click jumps at once, as the end of the test shows.
    Widget_Block_GoTo_Page* goTo = tile(page, 300, 300);
    pageMenu(goTo, QStringLiteral("1: Küche"));
    set(goTo, Widget_Block_GoTo_Page::Param_Pin, "1234");

    DialogScript none; // no box: the keypad refuses a wrong entry itself
    clickLive(goTo);
    Widget_Dialog_Input_Code* keypad = goTo->pinKeypad();
    ASSERT_NE(keypad, nullptr);
    EXPECT_TRUE(keypad->isVisible());
    EXPECT_EQ(keypad->expectedCode, "1234");
    EXPECT_EQ(shown(), page) << "not before the PIN";

    // Wrong in the last digit only, so a comparison that stopped after three digits would let it
    // through. The refusal must lock the keypad, empty the entry and leave the page as it was.
    typeOn(keypad, QStringLiteral("1235"));
    EXPECT_TRUE(keypad->locked) << "refused";
    EXPECT_TRUE(keypad->entryText.isEmpty());
    EXPECT_EQ(shown(), page);

    // Calls the timer's handler directly instead of waiting for the lock to run out, which keeps
    // the test quick and independent of the lock's length.
    keypad->onTimer(); // the lock is over
    typeOn(keypad, QStringLiteral("1234"));
    EXPECT_FALSE(keypad->isVisible());
    EXPECT_EQ(shown(), kitchen);

    // The tile sits on the first page, so that page has to be shown again before the tile can be
    // clicked a second time.
    show(page);
    set(goTo, Widget_Block_GoTo_Page::Param_Pin, "");
    clickLive(goTo);
    EXPECT_EQ(shown(), kitchen) << "no PIN: at once";
    // The keypad is read again after it has closed and after a jump without it, so the tile must
    // keep the object alive and merely hide it.
    EXPECT_FALSE(keypad->isVisible());
}

TEST_F(PageNavigationTest, PinRowTakesFourDigitsOnly)
{
    Widget_Block_GoTo_Page* goTo = tile(page);
    page->onProcessClearSelection(nullptr);
    goTo->setSelected(true);
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    panel->showWidget(goTo, true);
    const QStringList outline = PropertiesPanelProbe::outline(panel);
    // Of the nine parameters the two colours (1 and 2) and the page (8) have no row here. The page
    // is set through the page-link menu instead.
    EXPECT_EQ(PropertiesPanelProbe::rowIndices(panel), (QList<int>{0, 3, 4, 5, 6, 7}));
    // Headings are told from ordinary rows by the plus or minus at the end of their outline line,
    // so the check covers their order as well as their names.
    QStringList groups;
    for (const QString& line : outline)
        if (line.endsWith('+') || line.endsWith('-'))
            groups << line;
    EXPECT_EQ(groups, (QStringList{"Anzeige+", "Anzeige Wert+", "Passwort+"}));

    auto* pin = PropertiesPanelProbe::editor<Widget_Studio_Properties_Text>(panel, Widget_Block_GoTo_Page::Param_Pin);
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->pin);
    QApplication::setActiveWindow(pin->window());
    pin->setFocus();
    EXPECT_EQ(pin->echoMode(), QLineEdit::PasswordEchoOnEdit) << "typed as a secret";
    // Selected first so that the keys replace whatever the field holds. The letters are then
    // dropped one by one while the digits before them stay, leaving "12" and not an empty field.
    pin->selectAll();
    QTest::keyClicks(pin, "12ab");
    EXPECT_EQ(pin->text(), "12") << "letters are refused";
    EXPECT_EQ(goTo->record.parameters[7].value, "") << "half a PIN is never stored";
    // Continues the "12" already there: 3 and 4 complete the PIN and the 5 no longer fits. The
    // field still has the keys when the record is read, so storing happens at the fourth digit and
    // does not wait for the field to be left.
    QTest::keyClicks(pin, "345");
    EXPECT_EQ(pin->text(), "1234") << "no fifth digit";
    EXPECT_EQ(goTo->record.parameters[7].value, "1234");
    EXPECT_EQ(goTo->pinText, "1234");
}

TEST_F(PageNavigationTest, AnEmptyPinFieldLooksEmptyAndASetPinHidden)
{
    Widget_Block_GoTo_Page* goTo = tile(page);
    page->onProcessClearSelection(nullptr);
    goTo->setSelected(true);
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    panel->showWidget(goTo, true);
    // Looks the field up in the panel on each call. After the panel is cleared and filled again,
    // the editor found before must not be used any more.
    const auto pinField = [&] {
        return PropertiesPanelProbe::editor<Widget_Studio_Properties_Text>(panel, Widget_Block_GoTo_Page::Param_Pin);
    };
    Widget_Studio_Properties_Text* pin = pinField();
    ASSERT_NE(pin, nullptr);
    QApplication::setActiveWindow(pin->window());
    // The masking character depends on the style and may depend on the widget, so it is asked from
    // the field's own style and not assumed to be a dot or an asterisk.
    const QChar secret(pin->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, pin));
    const QString hidden(4, secret);
    // Takes pin by reference, so it still judges the right field after pin is fetched anew below.
    // All three conditions are needed: an empty text could still be drawn with masking characters
    // over the placeholder.
    const auto looksEmpty = [&] {
        return pin->text().isEmpty() && !pin->displayText().contains(secret) && pin->placeholderText() == "kein PIN";
    };
    EXPECT_TRUE(looksEmpty()) << "no PIN set: " << pin->displayText().toStdString();

    pin->setFocus();
    ASSERT_TRUE(pin->hasFocus());
    QTest::keyClicks(pin, "4711");
    ASSERT_EQ(goTo->record.parameters[Widget_Block_GoTo_Page::Param_Pin].value, "4711");
    EXPECT_EQ(pin->text(), "4711") << "every digit typed is kept";
    // Moving the keys to the page ends the editing. PasswordEchoOnEdit shows the digits while they
    // are typed and masks them from then on, so the same four characters now read as hidden.
    page->setFocus();
    EXPECT_EQ(pin->displayText(), hidden) << "the keys left the field";

    // Shown again from the record, as a click on the widget shows it.
    panel->clearWidget();
    panel->showWidget(goTo, true);
    // The rebuilt field has not been typed into. Its masked text therefore comes from the record
    // and not from an edit that has just ended.
    pin = pinField();
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->displayText(), hidden);

    // Emptied and left: empty again, and stored so.
    pin->setFocus();
    pin->selectAll();
    QTest::keyClick(pin, Qt::Key_Delete);
    page->setFocus();
    EXPECT_EQ(goTo->record.parameters[Widget_Block_GoTo_Page::Param_Pin].value, "");
    EXPECT_TRUE(looksEmpty()) << pin->displayText().toStdString();
}

TEST_F(PageNavigationTest, ANewGoToPageWidgetReadsAlikeOnThePageAndInItsTextRow)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    struct Row {
        const char* name;
        bool inEnglish;
        int type;
        const char* text; //!< on the face and in the Text row alike
    };
    // Two widget classes, each in both languages. The stored text is German in all four rows, so
    // the English ones show that the translation is made for display and not written back.
    const Row rows[] = {
        {"button_german", false, 121, "Seite"},
        {"button_english", true, 121, "Page"},
        {"tile_german", false, 2007, "Seite..."},
        {"tile_english", true, 2007, "Page..."},
    };
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Has to precede the creation, since the face's text is read without any later refresh.
        // Rows in German skip it, and the removal further down then finds nothing to remove, which
        // does no harm.
        if (row.inEnglish)
            QCoreApplication::installTranslator(&english);
        Widget_Base* widget = page->createNewWidget(row.type, 10, 10);
        ASSERT_NE(widget, nullptr);
        panel->showWidget(widget, true);
        auto* textRow = PropertiesPanelProbe::editor<Widget_Studio_Properties_Text>(panel, 0);
        ASSERT_NE(textRow, nullptr);
        // The two classes are cast separately to reach their text member. The text is copied while
        // the language is still active, because removing a translator sends a language change
        // through the application.
        const QString face = row.type == 121 ? qobject_cast<Widget_Common_Button_GoTo_Page*>(widget)->text
                                             : qobject_cast<Widget_Block_GoTo_Page*>(widget)->text;
        QCoreApplication::removeTranslator(&english);
        EXPECT_EQ(face.toStdString(), row.text);
        EXPECT_EQ(textRow->text().toStdString(), row.text);
        EXPECT_EQ(widget->record.parameters[0].value, row.type == 121 ? "Seite" : "Seite...")
            << "the stored default stays German: every language shows it in its own";
    }
}

TEST(PinEntry, FourDigitsOrNothing)
{
    struct Row {
        const char* name;
        const char* typed;
        const char* stored;
        PinEntry expected;
    };
    // Both the typed and the stored text decide. An empty field is a change only when a PIN was
    // stored: "" over "4711" clears it, "" over "" is left alone. A repeated "4711" counts as
    // unchanged, although it has four digits.
    const Row rows[] = {
        {"four_digits_over_none_are_stored", "1234", "", PinEntry::Store},
        {"four_digits_over_a_pin_are_stored", "1234", "4711", PinEntry::Store},
        {"the_stored_pin_left_alone", "4711", "4711", PinEntry::Unchanged},
        {"nothing_left_empty", "", "", PinEntry::Unchanged},
        {"emptied_clears_the_pin", "", "4711", PinEntry::Clear},
        {"two_digits_over_none_are_refused", "12", "", PinEntry::Refused},
        {"two_digits_over_a_pin_are_refused", "12", "4711", PinEntry::Refused},
        {"five_digits_are_refused", "12345", "", PinEntry::Refused},
        {"letters_are_refused", "12ab", "", PinEntry::Refused},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pinEntry(QString::fromLatin1(row.typed), QString::fromLatin1(row.stored)), row.expected);
    }
    // The message tells what is in force after the refusal, so it depends on the stored PIN alone:
    // none set, or the earlier one still valid.
    EXPECT_EQ(pinRefusalText(QString()), "Ein PIN hat genau vier Ziffern. Es ist weiterhin kein PIN gesetzt.");
    EXPECT_EQ(pinRefusalText(QStringLiteral("4711")), "Ein PIN hat genau vier Ziffern. Der bisherige PIN bleibt gültig.");
}

TEST_F(PageNavigationTest, APinOfFewerDigitsIsRefusedAndTheFieldShowsWhatIsStored)
{
    Widget_Block_GoTo_Page* goTo = tile(page);
    Widget_Studio_Properties_Text* pin = pinRowOf(goTo);
    ASSERT_NE(pin, nullptr);
    const QChar secret(pin->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, pin));
    const QString hidden(4, secret);
    // Reads the record anew at each call and returns a copy, so it gives the value after the keys
    // have been handled.
    const auto stored = [&] { return goTo->record.parameters[Widget_Block_GoTo_Page::Param_Pin].value; };

    struct Row {
        const char* name;
        const char* before; //!< the stored PIN
        const char* typed;
        int leaveBy;        //!< Qt::Key_Tab or Qt::Key_Return
        const char* after;  //!< the stored PIN afterwards
        const char* told;   //!< the box's text; empty: none
    };
    // The rows cover both ways of leaving the field and both states before it. The last one is the
    // counterpart without a box: "0815" is accepted, and its leading zero survives because the PIN
    // is kept as text.
    const Row rows[] = {
        {"two_digits_over_none_by_tab", "", "12", Qt::Key_Tab, "",
         "Ein PIN hat genau vier Ziffern. Es ist weiterhin kein PIN gesetzt."},
        {"two_digits_over_a_pin_by_tab", "4711", "12", Qt::Key_Tab, "4711",
         "Ein PIN hat genau vier Ziffern. Der bisherige PIN bleibt gültig."},
        {"three_digits_over_a_pin_by_return", "4711", "123", Qt::Key_Return, "4711",
         "Ein PIN hat genau vier Ziffern. Der bisherige PIN bleibt gültig."},
        {"four_digits_over_a_pin", "4711", "0815", Qt::Key_Tab, "0815", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        set(goTo, Widget_Block_GoTo_Page::Param_Pin, row.before);
        goTo->applyParams();
        // Shown again for each row, so the field starts with that row's stored PIN and without a
        // trace of the editing before.
        pin = pinRowOf(goTo);
        ASSERT_NE(pin, nullptr);
        // A new script per row, so that its list of requests holds this row's boxes alone. The
        // answer is prepared before the keys, as the box comes up while they are handled.
        DialogScript script;
        if (*row.told)
            script.button(QMessageBox::Ok);
        pin->setFocus();
        ASSERT_TRUE(pin->hasFocus());
        QTest::keyClicks(pin, QString::fromLatin1(row.typed)); // typed over the PIN: the field empties at the first key
        QTest::keyClick(pin, static_cast<Qt::Key>(row.leaveBy));
        // After Return the keys are moved away explicitly, so both ways end with the field left.
        // One refused entry must still bring one box, though Return and the loss of focus both end
        // an edit.
        if (row.leaveBy == Qt::Key_Return)
            page->setFocus();
        QCoreApplication::processEvents();
        EXPECT_FALSE(pin->hasFocus());
        EXPECT_EQ(stored(), row.after);
        EXPECT_EQ(goTo->pinText.toStdString(), row.after);
        EXPECT_EQ(pin->text().toStdString(), row.after) << "the field shows what is stored";
        EXPECT_EQ(pin->displayText(), *row.after ? hidden : QString()) << "dots only for a set PIN";
        // Asserted before front(), which is undefined on an empty list. An unexpected box for the
        // accepted PIN fails here as well.
        ASSERT_EQ(script.requests().size(), *row.told ? 1u : 0u);
        if (*row.told) {
            EXPECT_EQ(script.requests().front().text.toStdString(), row.told);
        }
    }
}

TEST_F(PageNavigationTest, ClickingIntoAnEmptyPinFieldDrawsNoDotsOverItsPlaceholder)
{
    Widget_Block_GoTo_Page* goTo = tile(page);
    Widget_Studio_Properties_Text* pin = pinRowOf(goTo);
    ASSERT_NE(pin, nullptr);
    // A real click instead of setFocus(), since the focus then arrives through the mouse, as it
    // does for a user. Nothing is typed, and leaving the field again must neither draw masking
    // characters nor store anything.
    QTest::mouseClick(pin, Qt::LeftButton, Qt::NoModifier, pin->rect().center());
    ASSERT_TRUE(pin->hasFocus());
    // What the line edit draws: nothing, so its placeholder shows alone.
    EXPECT_TRUE(pin->displayText().isEmpty()) << pin->displayText().toStdString();
    EXPECT_EQ(pin->placeholderText(), "kein PIN");
    page->setFocus();
    EXPECT_TRUE(pin->displayText().isEmpty());
    EXPECT_EQ(goTo->record.parameters[Widget_Block_GoTo_Page::Param_Pin].value, "") << "nothing stored";
}

// ---- The tile's value ----

TEST_F(PageNavigationTest, ValueRowShowsTheScaledValueThroughTheFormat)
{
    Widget_Block_GoTo_Page* goTo = tile(page);
    goTo->setGeometryInt(10, 10, 200, 200);
    // valueRect has fractional coordinates, and rounding may reach into the neighbouring pixel.
    // One pixel less on each side keeps the probe inside the row.
    const QRect valueRow = goTo->valueRect.toRect().adjusted(1, 1, -1, -1);
    // allOf() is true for an empty rectangle, so without this check a tile with no room for the
    // value would pass the next line.
    ASSERT_FALSE(valueRow.isEmpty());
    EXPECT_TRUE(allOf(shotOf(goTo), valueRow, goTo->backgroundColor)) << "unlinked: no value row";

    linkVariable(goTo);
    set(goTo, Widget_Block_GoTo_Page::Param_Factor, "10");
    set(goTo, Widget_Block_GoTo_Page::Param_Offset, "1");
    goOnline();
    sendValue(2);
    EXPECT_EQ(goTo->displayText, "30") << "(2 + 1) x 10";
    EXPECT_EQ(goTo->lastValue, 2.0);
    const QRect drawn = boundsOfOther(shotOf(goTo), valueRow, goTo->backgroundColor);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_NEAR(drawn.center().x(), valueRow.center().x(), 3) << "centred";

    // Parameters wait for the next value.
    set(goTo, Widget_Block_GoTo_Page::Param_Factor, "100");
    EXPECT_EQ(goTo->displayText, "30");
    sendValue(4);
    EXPECT_EQ(goTo->displayText, "500");

    struct Row {
        const char* name;
        const char* format;
        double value;
        const char* shown;
    };
    // The rows build on each other, so their order matters. With offset 1 and factor 100 still
    // set, the value 7 would be 800, but the empty format leaves the earlier "500". The value 1
    // gives 200.0, and the last row keeps the empty text that "%n" left.
    const Row rows[] = {
        {"empty_format_keeps_the_text", "", 7, "500"},
        {"one_decimal", "%.1f W", 1, "200.0 W"},
        {"string_conversion_shows_nothing", "%s", 2, ""},
        {"count_conversion_shows_nothing", "%n", 3, ""},
        {"empty_format_keeps_the_empty_text", "", 4, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        set(goTo, Widget_Block_GoTo_Page::Param_Format, row.format);
        // The new format takes effect with this value, not when it is set, so each row needs a
        // value of its own to be sent.
        sendValue(row.value);
        EXPECT_EQ(goTo->displayText, QString::fromUtf8(row.shown));
    }
}

TEST_F(PageNavigationTest, ProjectImageIsShownAndMarkedAsUsed)
{
    storeImage("kachel.png", 40, 40, Qt::red);
    storeImage("frei.png", 8, 8, Qt::blue);
    Widget_Block_GoTo_Page* goTo = tile(page);
    goTo->setGeometryInt(10, 10, 200, 200);
    EXPECT_EQ(goTo->image, nullptr);
    EXPECT_TRUE(goTo->imageList().isEmpty());
    // Taken before the icon is set: it shows that the centre is not red by itself, which gives the
    // same probe its meaning below.
    EXPECT_NE(shotOf(goTo).pixelColor(goTo->imageRect.center().toPoint()), QColor(Qt::red));

    set(goTo, Widget_Block_GoTo_Page::Param_Icon, "kachel.png");
    ASSERT_NE(goTo->image, nullptr);
    EXPECT_EQ(goTo->imageList(), QStringList{"kachel.png"});
    const QImage shot = shotOf(goTo);
    EXPECT_EQ(shot.pixelColor(goTo->imageRect.center().toPoint()), QColor(Qt::red));
    // Square, so it fills the height of the wider image area, centred.
    const QRect red = boundsOfOther(shot, goTo->imageRect.toRect(), goTo->backgroundColor);
    EXPECT_NEAR(red.height(), goTo->imageRect.height(), 2);
    EXPECT_NEAR(red.width(), red.height(), 2);
    EXPECT_NEAR(red.center().x(), goTo->imageRect.center().x(), 2);

    Widget_Dev_Select_Images_Dlg dialog(studio.get());
    // The list is filled first and marked second, because the marks are set on its entries.
    dialog.reloadImages();
    dialog.markUsedImages();
    auto* tree = dialog.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    // A filled third column marks an image as used, and the first column holds its name. The
    // second stored image has no widget and must stay unmarked, so a mark on every entry would
    // fail.
    QStringList used;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (!tree->topLevelItem(i)->text(2).isEmpty())
            used << tree->topLevelItem(i)->text(0);
    EXPECT_EQ(used, QStringList{"kachel.png"});
}

// ---- The caption bar's face ----

TEST_F(PageNavigationTest, CaptionBarDrawsItsImagesAtTheEndsAndTheTitleCentred)
{
    Widget_Block_Page_Caption* bar = captionBar(page);
    bar->setGeometryInt(0, 100, 400, 40);
    // Two pixels in from each edge, so that the border does not count as part of the title and
    // stretch its bounds to the whole bar.
    const QRect inside = bar->rect().adjusted(2, 2, -2, -2);
    const QRect title = boundsOfOther(shotOf(bar), inside, bar->backgroundColor);
    ASSERT_FALSE(title.isEmpty()) << "the caption";
    EXPECT_NEAR(title.center().x(), inside.center().x(), 3) << "centred across";
    EXPECT_NEAR(title.center().y(), inside.center().y(), 3) << "centred up and down";
    EXPECT_TRUE(bar->leftRect.toRect().intersected(title).isEmpty()) << "no image drawn";
    EXPECT_TRUE(bar->rightRect.toRect().intersected(title).isEmpty());
    EXPECT_TRUE(bar->imageList().isEmpty());

    // Stored in the project before the parameters name them, since the bar looks an image up when
    // its parameters are applied.
    storeImage("links.png", 20, 20, Qt::red);
    storeImage("rechts.png", 20, 20, Qt::blue);
    set(bar, Widget_Block_Page_Caption::Param_IconLeft, "links.png");
    set(bar, Widget_Block_Page_Caption::Param_IconRight, "rechts.png");
    // Left before right, the order on the bar and not that of the parameters, where the right icon
    // has the lower index.
    EXPECT_EQ(bar->imageList(), (QStringList{"links.png", "rechts.png"}));
    const QImage shot = shotOf(bar);
    const QRect left = boundsOfOther(shot, bar->leftRect.toRect(), bar->backgroundColor);
    const QRect right = boundsOfOther(shot, bar->rightRect.toRect(), bar->backgroundColor);
    ASSERT_FALSE(left.isEmpty());
    ASSERT_FALSE(right.isEmpty());
    EXPECT_EQ(shot.pixelColor(left.center()), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(right.center()), QColor(Qt::blue));
    EXPECT_NEAR(left.left(), bar->leftRect.left(), 2) << "aligned left";
    EXPECT_NEAR(right.right(), bar->rightRect.right(), 2) << "aligned right";
}

// ---- The page-link menu ----

TEST_F(PageNavigationTest, PageMenuShowsThePagesAndTakesTheirTitles)
{
    Widget_Block_GoTo_Page* goTo = tile(page);
    Widget_Block_Page_Caption* bar = captionBar(page);
    // Makes a probe that runs while the menu is open and fills the caller's list, which therefore
    // has to outlive the call. The list is cleared first so that it can be used for several menus,
    // and separators are skipped because they are no entries of their own.
    const auto icons = [](QList<QImage>& seen) {
        return [&seen](const QMenu* menu) {
            seen.clear();
            for (QAction* action : menu->actions().at(0)->menu()->actions())
                if (!action->isSeparator())
                    seen << iconImage(action->icon());
        };
    };
    const QImage full = iconImage(":/icons/page_horizontal.png");
    const QImage fullLinked = iconImage(":/icons/page_horizontal_selected.png");
    const QImage tall = iconImage(":/icons/page_vertical.png");
    const QImage tallLinked = iconImage(":/icons/page_vertical_selected.png");
    const QImage back = iconImage(":/icons/designer.png");

    QList<QImage> seen;
    bool backChecked = false;
    // The probe sees the menu before the choice takes effect, so each call shows the link made by
    // the call before. Here no page is marked yet; the choice of "2: Bad" appears in the next menu
    // as the selected tall icon.
    pageMenu(bar, QStringLiteral("2: Bad"), [&](const QMenu* menu) {
        icons(seen)(menu);
        // The entry is searched by its text and may be null. The guard then leaves backChecked
        // false, and the test fails instead of crashing.
        const QAction* previous = entryOf(menu, QStringLiteral("Zurück zu vorherigen Seite"));
        backChecked = previous && previous->isChecked();
    });
    EXPECT_EQ(seen, (QList<QImage>{full, full, tall, back}));
    EXPECT_TRUE(backChecked) << "a new caption bar leads back";
    EXPECT_EQ(bar->record.parameters[4].value, bath->pageId().toStdString());
    pageMenu(bar, QStringLiteral("1: Küche"), icons(seen));
    EXPECT_EQ(seen, (QList<QImage>{full, full, tallLinked, back}));
    // A text that no entry has, so the menu is opened and probed without anything being chosen. It
    // shows the second page as linked, the result of the previous call.
    pageMenu(bar, QStringLiteral("nichts"), icons(seen));
    EXPECT_EQ(seen, (QList<QImage>{full, fullLinked, tall, back}));

    // The title of the linked page, shown at once in the panel.
    page->onProcessClearSelection(nullptr);
    goTo->setSelected(true);
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    pageMenu(goTo, QStringLiteral("1: Küche"));
    // Choosing the page has already marked the project page as changed. The flag is reset so that
    // it tells about the title entry alone.
    page->setModified(false);
    pageMenu(goTo, QStringLiteral("Seitentitel übernehmen"));
    EXPECT_EQ(goTo->record.parameters[0].value, "Küche");
    EXPECT_EQ(goTo->text, "Küche");
    EXPECT_TRUE(page->isModified());
    auto* text = PropertiesPanelProbe::editor<QLineEdit>(panel, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Küche");

    // The back id names no page: nothing changes.
    pageMenu(goTo, QStringLiteral("Zurück zu vorherigen Seite"));
    page->setModified(false);
    // The whole record is compared in its serialized form, so a change to any stored field would
    // show, not just one to the text.
    const std::string before = goTo->record.serialize();
    pageMenu(goTo, QStringLiteral("Seitentitel übernehmen"));
    EXPECT_EQ(goTo->record.serialize(), before);
    EXPECT_EQ(goTo->text, "Küche");
    EXPECT_FALSE(page->isModified());

    // Unlinked: parameter 8 empty, the title entry disabled again.
    pageMenu(goTo, QStringLiteral("Verknüpfung mit Seite löschen"));
    EXPECT_EQ(goTo->record.parameters[8].value, "");
    // Starts as true, so that the test also fails when the probe is not called.
    bool titleEnabled = true;
    pageMenu(goTo, QStringLiteral("nichts"), [&](const QMenu* menu) {
        const QAction* title = entryOf(menu, QStringLiteral("Seitentitel übernehmen"));
        titleEnabled = title && title->isEnabled();
    });
    EXPECT_FALSE(titleEnabled);
}
