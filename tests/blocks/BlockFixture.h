#pragma once

// Blocks on a program page of a page area on a bare main window (which owns
// the project and the link client and passes what it is handed to the area's
// pages, PageAreaWindow.h). The test type TestCountBlock takes its
// numbers of inputs and outputs and their label lengths from its parameters,
// so one class gives every port layout a geometry table needs.

#include "BlockClassFamilies.h"
// The families one by one, for the tests that register only some of them.
#include "CalculationBlockClasses.h"
#include "ControlBlockClasses.h"
#include "GeneralBlockClasses.h"
#include "LogicBlockClasses.h"
#include "ScriptBlockClasses.h"
#include "TimeBlockClasses.h"
#include "BlockTypeRegistry.h"
#include "DB_FB_Control.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "PageAreaWindow.h"
#include "StudioHarness.h"
#include "Studio_Main_Pages_Ui.h"

#include <QApplication>
#include <QString>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

class TestCountBlock : public FB_Base
{
public:
    enum { Param_Inputs, Param_Outputs, Param_LabelLength };

    TestCountBlock(FB_Page* page, DB_FB_Control* control)
        : FB_Base(page, *control)
    {
        addParameter(Param_Inputs, QStringLiteral("Eingänge"), QStringLiteral("0"));
        addParameter(Param_Outputs, QStringLiteral("Ausgänge"), QStringLiteral("0"));
        addParameter(Param_LabelLength, QStringLiteral("Länge"), QStringLiteral("1"));
        declarePorts();
        updateBlockGeometry();
    }

    void parametersChanged() override
    {
        FB_Base::parametersChanged();
        declarePorts();
        updateBlockGeometry();
    }

    QString helpFile() override { return QStringLiteral("test-zaehler.html"); }

private:
    void declarePorts()
    {
        const int inputs = std::atoi(paramText(Param_Inputs).toUtf8().constData());
        const int outputs = std::atoi(paramText(Param_Outputs).toUtf8().constData());
        const QString label(std::atoi(paramText(Param_LabelLength).toUtf8().constData()), QLatin1Char('L'));
        for (int i = 0; i < inputs; ++i)
            addInput(static_cast<unsigned>(i), QStringLiteral("E%1").arg(i + 1), label);
        removeInputsFrom(inputs);
        for (int i = 0; i < outputs; ++i)
            addOutput(static_cast<unsigned>(i), QStringLiteral("A%1").arg(i + 1), label);
        removeOutputsFrom(outputs);
    }
};

class BlockFixture : public StudioHarness
{
protected:
    void SetUp() override
    {
        StudioHarness::SetUp();
        registerBlockClassFamilies();
        PageAreaWindow& made = createWindow<PageAreaWindow>();
        area = std::make_unique<Studio_Main_Pages_Ui>(&made);
        made.area = area.get();
        area->addProgramPage(QStringLiteral("Seite 1"));
        page = area->programPages().value(0);
        ASSERT_TRUE(page);
    }

    void TearDown() override
    {
        for (auto previous = registered.rbegin(); previous != registered.rend(); ++previous) {
            if (previous->create)
                BlockTypeRegistry::registerClass(previous->typeId, previous->create);
            else
                BlockTypeRegistry::unregisterClass(previous->typeId);
        }
        area.reset();
        StudioHarness::TearDown();
    }

    // TestCountBlock (or a test class derived from it) builds the blocks of
    // that type id until the test ends; then the type's own class (if any)
    // builds them again.
    template <class Block = TestCountBlock>
    void useCountBlockFor(int typeId)
    {
        const BlockType* row = BlockTypeRegistry::find(typeId);
        ASSERT_TRUE(row);
        registered.push_back({typeId, row->create});
        ASSERT_TRUE(BlockTypeRegistry::registerClass(typeId, createBlockOf<Block>));
    }

    // The blocks of that type id are plain blocks made from the record as it
    // is until the test ends; then the type's own class builds them again.
    void usePlainBlockFor(int typeId)
    {
        const BlockType* row = BlockTypeRegistry::find(typeId);
        ASSERT_TRUE(row);
        registered.push_back({typeId, row->create});
        BlockTypeRegistry::unregisterClass(typeId);
    }

    // A stored record of the type with that id, its count parameters preset.
    static DB_FB_Control countRecord(int typeId, const std::string& id, int inputs, int outputs,
                                     int labelLength = 1)
    {
        DB_FB_Control control;
        control.typeId = typeId;
        control.id = id;
        control.addParameter({"Eingänge", std::to_string(inputs), ""});
        control.addParameter({"Ausgänge", std::to_string(outputs), ""});
        control.addParameter({"Länge", std::to_string(labelLength), ""});
        return control;
    }

    // The window shown and active, the page area filling it: the page is
    // visible and can take the focus.
    void showArea()
    {
        window->resize(900, 700);
        area->setGeometry(0, 0, 900, 700);
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    FB_Base* place(DB_FB_Control control, FB_Page* on = nullptr)
    {
        return (on ? on : page)->createBlock(&control);
    }

    // A block of that type loaded from a record with these parameter values.
    FB_Base* stored(int typeId, const std::vector<std::string>& values)
    {
        DB_FB_Control record;
        record.typeId = typeId;
        record.id = "{gespeichert}";
        for (const std::string& value : values)
            record.addParameter({"", value, ""});
        return place(record);
    }

    std::unique_ptr<Studio_Main_Pages_Ui> area;
    FB_Page* page = nullptr;
    struct Registration {
        int typeId;
        BlockCreateFunction create;
    };
    std::vector<Registration> registered; //!< rows to restore, last first
};
