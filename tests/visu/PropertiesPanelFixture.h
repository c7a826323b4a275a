/*
 * Places test widgets on a designer page and reads back how the properties panel shows and edits
 * their parameters. A widget declares its parameters when constructed and, when asked, lays out
 * the panel's groups and rows for them; parameter numbers tie the record, the rows and the editors
 * together. Tests place widgets, select them, then look at record values, at the editors and at
 * the widget's run counters. To prove that a rebuild replaced the editors, a test collects them
 * before the change and checks them afterwards.
 */
#pragma once

// The ground of the properties panel tests: a page in the designer, its panel,
// and a widget class with one parameter of each kind the panel edits, a
// masked secret text, a gap at 9 and a text at 10 that gets no row; its type
// comes from its record, so one class serves two types.

#include "VisuPageFixture.h"

#include "PropertiesPanelProbe.h"
#include "Widget_Base.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <QComboBox>
#include <QLineEdit>

class PanelTestWidget : public Widget_Base
{
public:
    // Each number serves both as position in record.parameters and as the row's parameter index,
    // so value() and editor() take the same constant.
    enum Param {
        Param_Shown,
        Param_Level,
        Param_Style,
        Param_Format,
        Param_Label,
        Param_Background,
        Param_Picture,
        Param_Frame,
        Param_Pin,
        Param_Hidden = 10, // 9 stays a gap
    };

    PanelTestWidget(Widget_Page* page, const DB_Widget& stored)
        : Widget_Base(page, stored)
    {
        addBoolParam(Param_Shown, QStringLiteral("Anzeigen"), QStringLiteral("1"), QStringLiteral("Sichtbar"));
        addNumberParam(Param_Level, QStringLiteral("Stufe"), QStringLiteral("5"), QStringLiteral("Stufe 0 bis 10"));
        addComboParam(Param_Style, QStringLiteral("Stil"), QStringLiteral("2"), QString());
        addFormatParam(Param_Format, QStringLiteral("Format"), QStringLiteral("%.1f"), QString());
        addTextParam(Param_Label, QStringLiteral("Text"), QStringLiteral("Hallo"), QString());
        addColorParam(Param_Background, QStringLiteral("Hintergrund"), QStringLiteral("ff102030"),
                      QStringLiteral("nicht gezeigt"));
        addIconParam(Param_Picture, QStringLiteral("Bild"), QStringLiteral("alt.png"), QString());
        addFrameParam(Param_Frame, QStringLiteral("Rahmen"), QString(), QString());
        addTextParam(Param_Pin, QStringLiteral("PIN"), QStringLiteral("1234"), QString());
        addTextParam(Param_Hidden, QStringLiteral("Versteckt"), QString(), QString());
    }

    QString helpFile() override { return QStringLiteral("anzeige_test.html"); }
    // place() already runs this once, so tests compare with a count read before their action.
    void applyParams() override
    {
        Widget_Base::applyParams();
        ++applied;
    }
    // Old groups are cleared first and finishParamGroups() closes the build; in between, each
    // editor goes into the group whose number addParamGroup() returned. Param_Hidden is never
    // passed on and so has no row.
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override
    {
        ++builds;
        panel->clearParamGroups(this);
        const int display = panel->addParamGroup(QStringLiteral("Anzeige"), true);
        panel->createParamEditor(Param_Shown, display);
        panel->createParamEditor(Param_Level, display);
        if (QComboBox* style = panel->createComboEditor(Param_Style, display))
            style->addItems({QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")});
        panel->createParamEditor(Param_Format, display);
        panel->createParamEditor(Param_Label, display);
        // The cast yields null for a missing editor or another class, and the mask is then
        // skipped. The mask demands four digits, which "1234" meets.
        if (auto* pin = qobject_cast<QLineEdit*>(panel->createParamEditor(Param_Pin, display))) {
            pin->setInputMask(QStringLiteral("9999"));
            pin->setEchoMode(QLineEdit::PasswordEchoOnEdit);
        }
        const int picture = panel->addParamGroup(QStringLiteral("Grafik"), false);
        panel->createParamEditor(Param_Background, picture);
        panel->createParamEditor(Param_Picture, picture);
        const int border = panel->addParamGroup(QStringLiteral("Rahmen"), false);
        panel->createParamEditor(Param_Frame, border);
        panel->finishParamGroups();
    }

    int applied = 0; //!< applyParams() runs
    int builds = 0;  //!< buildPropertyPanel() runs
};

// Two type ids no registered class uses.
constexpr int Panel_Type_A = 900;
constexpr int Panel_Type_B = 901;

class PropertiesPanelFixture : public VisuPageFixture
{
protected:
    void SetUp() override
    {
        VisuPageFixture::SetUp();
        page = newPage();
        panel = area()->visuProperties();
    }

    // Builds the widget directly, since the type table has no class for these ids. Each one starts
    // 20 units further right: x is 10, 30, 50.
    PanelTestWidget* place(const std::string& name, int typeId)
    {
        DB_Widget stored = record(page, typeId, name, 10 + 20 * static_cast<float>(placed++), 10);
        auto* widget = new PanelTestWidget(page, stored);
        widget->show();
        widget->applyParams();
        return widget;
    }
    static std::string value(const Widget_Base* widget, int index)
    {
        return widget->record.parameters.at(static_cast<std::size_t>(index)).value;
    }
    // Writes the record only; neither applyParams() nor a panel build runs from here.
    static void setValue(Widget_Base* widget, int index, const std::string& text)
    {
        widget->record.parameters.at(static_cast<std::size_t>(index)).value = text;
    }
    // The editors of the rows in order, watched for deletion.
    QList<QPointer<QWidget>> editors() const
    {
        QList<QPointer<QWidget>> list;
        for (const auto& group : panel->paramGroups()) {
            for (const auto& row : group->rows)
                list << QPointer<QWidget>(panel->rowEditor(row.get()));
        }
        return list;
    }
    // The tree deletes the editors of removed rows later: runs those deletions.
    static bool allDeleted(const QList<QPointer<QWidget>>& list)
    {
        // Deferred deletions wait for an event loop, which a test body does not run, so they are
        // delivered here for all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget>& each : list) {
            if (each)
                return false;
        }
        // An empty list counts as failure, otherwise a test that collected no editors would pass.
        return !list.isEmpty();
    }
    template <class Editor>
    Editor* editor(int index) const
    {
        return PropertiesPanelProbe::editor<Editor>(panel, index);
    }
    void select(const QList<Widget_Base*>& widgets)
    {
        // Clearing first makes the given list the whole selection; an empty list leaves nothing
        // selected.
        page->onProcessClearSelection(nullptr);
        for (Widget_Base* widget : widgets)
            widget->setSelected(true);
    }

    // Page and panel belong to the current designer window: after openDesigner() or
    // saveAndReopen() both pointers must be fetched again.
    Widget_Page* page = nullptr;
    Widget_Dev_Properties_Widget* panel = nullptr;
    int placed = 0;
};

