#pragma once

// The one table of widget types: for every type id the class that builds it,
// its display name, its place in the widget palette, its help page, whether
// the designer's text rows apply and the size of a new widget. The page's
// widget factory, the palette, the captions, the widgets' help and the tests
// read this table; there is no other list of widget types.
//
// The rows are fixed; each widget class fills in its create function through
// registerClass(), called once by the program and by the tests (no
// registration by static objects). A row without a class has no create
// function; the page's factory decides what to build for it.

#include "WidgetTickIndex.h"

#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

class DB_Widget;
class Widget_Base;
class Widget_Page;

// Builds the widget of one type on the page from the stored record, which
// the widget takes over.
using WidgetCreateFunction = Widget_Base* (*)(Widget_Page* page, DB_Widget&& stored);

namespace WidgetClassTicks {

// The class whose onTimerTick a widget class uses.
template <class Member>
struct DeclaringClass;
template <class Class>
struct DeclaringClass<void (Class::*)(int)> {
    using type = Class;
};

// The periods a class names for its own override; every period without.
template <class Class, class = void>
struct Named {
    static constexpr unsigned mask = TimerTickPeriods::All;
};
template <class Class>
struct Named<Class, std::enable_if_t<std::is_same<decltype(Class::tickPeriods), const TickPeriodsOf<Class>>::value>> {
    static constexpr unsigned mask = Class::tickPeriods.mask;
};

// The base's onTimerTick is public: a class whose onTimerTick cannot be
// named from outside has made it its own (every period).
template <class Widget, class = void>
struct Of {
    static constexpr unsigned mask = TimerTickPeriods::All;
};
template <class Widget>
struct Of<Widget, std::void_t<decltype(&Widget::onTimerTick)>> {
    using Declaring = typename DeclaringClass<decltype(&Widget::onTimerTick)>::type;
    // The base acts on no period of its own; its dialogs ask for theirs.
    static constexpr unsigned mask =
        std::is_same<Declaring, Widget_Base>::value ? TimerTickPeriods::None : Named<Declaring>::mask;
};

} // namespace WidgetClassTicks

// The create function of a widget class. The widget learns which timer
// periods its class acts on, so the page's ticks reach only widgets that
// use them.
template <class Widget>
Widget_Base* createWidgetOf(Widget_Page* page, DB_Widget&& stored)
{
    Widget* widget = new Widget(page, std::move(stored));
    widget->setClassTickMask(WidgetClassTicks::Of<Widget>::mask);
    return widget;
}

// One class as a family of widgets registers it.
struct WidgetClassRow {
    int typeId;
    WidgetCreateFunction create;
};

// Size and text alignment of a new widget, page units.
struct NewWidgetDefaults {
    int width = 120;
    int height = 42;
    int textAlignment = 132; //!< Qt alignment flags
};

struct WidgetType {
    int typeId;                  //!< Widget_Type_Id
    const char* name;            //!< German source text, translation context "Widget_Base"
    const char* className;       //!< the class that builds it
    int paletteCategory;         //!< index of WidgetTypeRegistry::paletteCategoryName; -1 not offered
    int palettePosition;         //!< 0-based place within the category
    const char* helpFile;        //!< under "visu/"
    bool textRows;               //!< the designer's text alignment and correction rows apply
    NewWidgetDefaults newWidget; //!< what a widget dropped from the palette starts with
    bool blockWidget;            //!< a composite block widget (a row of BlockWidgetTypes); drawn in a raised frame
    WidgetCreateFunction create; //!< null until the class is registered
};

class WidgetTypeRegistry
{
public:
    static constexpr int PaletteCategoryCount = 6;

    // Every row, in ascending type id.
    static const std::vector<WidgetType>& types();
    // The row of that type id, or null.
    static const WidgetType* find(int typeId);

    // The class of a row; false (and nothing changed) for an id without a
    // row or a null create function.
    static bool registerClass(int typeId, WidgetCreateFunction create);
    static void registerClasses(std::initializer_list<WidgetClassRow> rows);
    // Back to a row without a class (tests that registered a class of their own).
    static void unregisterClass(int typeId);

    // The German source text of the palette category (context
    // "Widget_Studio_New_Control"); empty for an index out of range.
    static const char* paletteCategoryName(int category);
    // The rows of one category in palette order.
    static std::vector<const WidgetType*> paletteCategory(int category);
};

// The new-widget defaults of the type's row; the plain defaults for an id
// without a row.
NewWidgetDefaults newWidgetDefaults(int typeId);
