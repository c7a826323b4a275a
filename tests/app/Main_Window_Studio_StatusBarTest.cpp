// The studio's status bar (search line, diagnostics buttons, status text and
// progress) and the application style.
#include "StudioFixture.h"

#include "Main_Window_Dev_UI_Edit_Search.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPalette>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

using StudioStatusBarTest = StudioFixture;

TEST_F(StudioStatusBarTest, FrameHoldsTheSearchLineAndTheSevenButtonsInOrder)
{
    createStudio();
    QFrame* frame = ui()->statusFrame;
    EXPECT_EQ(frame->frameShape(), QFrame::Box);
    auto* layout = qobject_cast<QHBoxLayout*>(frame->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->contentsMargins(), QMargins(4, 4, 4, 4));
    ASSERT_EQ(layout->count(), 8);
    EXPECT_EQ(layout->itemAt(0)->widget(), ui()->searchLine);
    EXPECT_EQ(ui()->searchLine->placeholderText(), "Suchen, z.B. 1/1/1 oder Text");
    EXPECT_EQ(ui()->searchLine->toolTip(),
              "Ziehen Sie eine Variable vom Variablenfenster in dieses Fenster um nach dieser Variable zu suchen");

    struct Case {
        QToolButton* member;
        const char* text;
        int id;
    };
    const Case cases[] = {
        {ui()->buttonSearchResults, "Suchergebnisse", 5}, {ui()->buttonMessages, "Meldungen", 1},
        {ui()->buttonErrors, "Fehler", 0},                {ui()->buttonEvents, "Events", 2},
        {ui()->buttonModbusMaster, "Modbus MA", 3},       {ui()->buttonModbusSlave, "Modbus SL", 4},
        {ui()->buttonModuleBus, "IO-BUS", 6},
    };
    QButtonGroup* group = ui()->diagnosticButtonGroup;
    EXPECT_FALSE(group->exclusive());
    EXPECT_EQ(group->buttons().size(), 7);
    for (int i = 0; i < 7; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.text);
        auto* button = qobject_cast<QToolButton*>(layout->itemAt(i + 1)->widget());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button, c.member);
        EXPECT_EQ(button->text(), c.text);
        EXPECT_EQ(group->id(button), c.id);
        EXPECT_TRUE(button->isCheckable());
        EXPECT_TRUE(button->autoRaise());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }
}

TEST_F(StudioStatusBarTest, StatusBarWidgetsLeftToRight)
{
    createStudio();
    studio->resize(1200, 700);
    studio->show();
    studio->setWorkplace(1);
    ui()->showProgress("Öffne Projekt...", 10);
    QStatusBar* bar = studio->statusBar();
    EXPECT_EQ(ui()->statusFrame->parentWidget(), bar);
    EXPECT_EQ(ui()->statusLabel->parentWidget(), bar);
    EXPECT_EQ(ui()->progressBar->parentWidget(), bar);
    EXPECT_LT(ui()->statusFrame->geometry().right(), ui()->statusLabel->geometry().left());
    EXPECT_LT(ui()->statusLabel->geometry().right(), ui()->progressBar->geometry().left());
    EXPECT_EQ(ui()->progressBar->minimum(), 0);
    EXPECT_EQ(ui()->progressBar->maximum(), 100);
    ui()->hideProgress();
}

TEST_F(StudioStatusBarTest, DropReplacesTheTextAndStartsOneSearch)
{
    struct Case {
        const char* name;
        QString before;
        QString dropped;
    };
    const Case cases[] = {
        {"address_over_text", "abc", "1/2/3"},
        {"address_into_empty_line", "", "4/5/6"},
        {"text_over_address", "1/1/1", "Licht"},
    };
    createStudio();
    Main_Window_Dev_UI_Edit_Search* line = ui()->searchLine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line->setText(c.before);
        line->setCursorPosition(c.before.size() / 2);
        int searches = 0;
        const QMetaObject::Connection counting =
            QObject::connect(line, &QLineEdit::editingFinished, [&searches] { ++searches; });
        QMimeData data;
        data.setText(c.dropped);
        // As a real drag: the line takes the drag on entering, then the drop.
        const QPoint at(line->width() / 2, line->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(line, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(line, &drop);
        EXPECT_EQ(line->text(), c.dropped);
        QObject::disconnect(counting);
        EXPECT_EQ(searches, 1);
    }
    // The search line's end of editing is the studio's search.
    EXPECT_TRUE(QObject::disconnect(line, &QLineEdit::editingFinished, studio.get(),
                                    qOverload<>(&Main_Window_Studio::onEditSearchTriggered)));
}

TEST_F(StudioStatusBarTest, ButtonsFoldTheDiagnosticsInAndOut)
{
    createStudio();
    struct Case {
        QToolButton* button;
        int id;
    };
    const Case cases[] = {{ui()->buttonSearchResults, 5}, {ui()->buttonErrors, 0}, {ui()->buttonModuleBus, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        standInCalls().clear();
        c.button->click();
        EXPECT_TRUE(c.button->isChecked());
        c.button->click();
        EXPECT_FALSE(c.button->isChecked());
        EXPECT_EQ(standInCalls(), (QStringList{QStringLiteral("Diagnostic_Main_Ui::showPage(%1,true)").arg(c.id),
                                               QStringLiteral("Diagnostic_Main_Ui::showPage(%1,false)").arg(c.id)}));
    }
}

TEST_F(StudioStatusBarTest, ProgressComesWithTheBusyCursorAndGoesAtOnce)
{
    createStudio();
    QLabel* label = ui()->statusLabel;
    QProgressBar* bar = ui()->progressBar;

    ui()->showProgress("Öffne Projekt...", 10);
    ui()->showProgress("Datenabgleich...", 15);
    EXPECT_TRUE(ui()->isProgressShown());
    EXPECT_FALSE(label->isHidden());
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(label->text(), "Datenabgleich...");
    EXPECT_EQ(bar->value(), 15);
    EXPECT_EQ(studio->cursor().shape(), Qt::WaitCursor);

    ui()->setStatusText("Verbunden, Authentifizierung...");
    ui()->setProgressValue(8);
    EXPECT_EQ(label->text(), "Verbunden, Authentifizierung...");
    EXPECT_EQ(bar->value(), 8);

    ui()->hideProgress();
    EXPECT_FALSE(ui()->isProgressShown());
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(studio->cursor().shape(), Qt::ArrowCursor);

    // The busy count is back at 0: one more push and pop ends in the arrow.
    ui()->showProgress("Empfange...", 55);
    popBusyCursor(false);
    EXPECT_EQ(studio->cursor().shape(), Qt::ArrowCursor);
    ui()->hideProgress();
}

TEST_F(StudioStatusBarTest, ApplicationStyleIsDarkFusionWithTheStyleSheet)
{
    createStudio();

    const QPalette palette = QApplication::palette();
    struct Role {
        const char* name;
        QPalette::ColorRole role;
        QColor color;
    };
    const Role roles[] = {
        {"Window", QPalette::Window, QColor(53, 53, 53)},
        {"WindowText", QPalette::WindowText, Qt::white},
        {"Base", QPalette::Base, QColor(25, 25, 25)},
        {"AlternateBase", QPalette::AlternateBase, QColor(53, 53, 53)},
        {"ToolTipBase", QPalette::ToolTipBase, Qt::white},
        {"ToolTipText", QPalette::ToolTipText, Qt::white},
        {"Text", QPalette::Text, Qt::white},
        {"Button", QPalette::Button, QColor(53, 53, 53)},
        {"ButtonText", QPalette::ButtonText, Qt::white},
        {"BrightText", QPalette::BrightText, Qt::red},
        {"Link", QPalette::Link, QColor(42, 130, 218)},
        {"Highlight", QPalette::Highlight, QColor(42, 130, 218)},
        {"HighlightedText", QPalette::HighlightedText, Qt::black},
    };
    for (const Role& r : roles) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            SCOPED_TRACE(std::string(r.name) + " group " + std::to_string(int(group)));
            EXPECT_EQ(palette.color(group, r.role), r.color);
        }
    }

    const char* const rules[][2] = {
        {"QMenu::item:selected", "background-color: #215a94;   color: white;"},
        {"QMenu", "background-color: #232323;"},
        {"QMenu::separator", "background: white;"},
        {"QToolBar", "background-color: #232323;"},
        {"QToolButton:checked", "background-color: rgb(42, 130, 218);   color: white;"},
        {"QStatusBar", "background-color: #232323;"},
        {"QDockWidget::title", "text-align: left; background: #101010; padding-left: 5px;"},
        {"QTreeView", "alternate-background-color: #232323;background-color: #333333;"},
        {"QTreeWidget",
         "alternate-background-color: #232323;background-color: #333333;   show-decoration-selected: 1;"},
        {"QTabBar::tab:selected", "background-color: rgb(42, 130, 218);"},
        {"QTabWidget::tab-bar", "alignment: center;"},
        {"QTabBar::close-button", "image: url(\":/icons/remove_cancel.png\");"},
        {"QTabBar::scroller", "width: 80px;"},
    };
    QString expected;
    for (const auto& rule : rules)
        expected += QString::fromUtf8(rule[0]) + "{" + QString::fromUtf8(rule[1]) + "}";
    EXPECT_EQ(qApp->styleSheet(), expected);

    // With a style sheet the application style is wrapped; without it the
    // style underneath shows its own name.
    qApp->setStyleSheet(QString());
    EXPECT_EQ(QApplication::style()->objectName(), "fusion");
}
