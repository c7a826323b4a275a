// The studio's status bar (search line, diagnostics buttons, status text and
// progress) and the dark application style, readable as shown.
#include "StudioWindowHarness.h"
#include "Diagnostic_Main_Ui.h"

#include "Main_Window_Dev_UI_Edit_Search.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QDropEvent>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QFontMetrics>
#include <QToolTip>
#include <QMimeData>
#include <QPalette>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using StudioStatusBarTest = StudioWindowHarness;

namespace {

double luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Of two colours, how much lighter the lighter one is: 1 (none) to 21.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mostFrequentColour(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    }
    return QColor(most);
}

} // namespace

TEST_F(StudioStatusBarTest, FrameHoldsTheSearchLineAndTheSevenButtonsInOrder)
{
    createStudio();
    QFrame* frame = ui().statusFrame;
    EXPECT_EQ(frame->frameShape(), QFrame::Box);
    auto* layout = qobject_cast<QHBoxLayout*>(frame->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->contentsMargins(), QMargins(4, 4, 4, 4));
    ASSERT_EQ(layout->count(), 8);
    EXPECT_EQ(layout->itemAt(0)->widget(), ui().searchLine);
    EXPECT_EQ(ui().searchLine->placeholderText(), "Suchen, z.B. 1/1/1 oder Text");
    EXPECT_EQ(ui().searchLine->toolTip(),
              "Ziehen Sie eine Variable vom Variablenfenster in dieses Fenster um nach dieser Variable zu suchen");

    struct Case {
        QToolButton* member;
        const char* text;
        int id;
    };
    const Case cases[] = {
        {ui().buttonSearchResults, "Suchergebnisse", 5}, {ui().buttonMessages, "Meldungen", 1},
        {ui().buttonErrors, "Fehler", 0},                {ui().buttonEvents, "Events", 2},
        {ui().buttonModbusMaster, "Modbus MA", 3},       {ui().buttonModbusSlave, "Modbus SL", 4},
        {ui().buttonModuleBus, "IO-BUS", 6},
    };
    QButtonGroup* group = ui().diagnosticButtonGroup;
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
    ui().showProgress("Öffne Projekt...", 10);
    QStatusBar* bar = studio->statusBar();
    EXPECT_EQ(ui().statusFrame->parentWidget(), bar);
    EXPECT_EQ(ui().statusLabel->parentWidget(), bar);
    EXPECT_EQ(ui().progressBar->parentWidget(), bar);
    EXPECT_LT(ui().statusFrame->geometry().right(), ui().statusLabel->geometry().left());
    EXPECT_LT(ui().statusLabel->geometry().right(), ui().progressBar->geometry().left());
    EXPECT_EQ(ui().progressBar->minimum(), 0);
    EXPECT_EQ(ui().progressBar->maximum(), 100);
    ui().hideProgress();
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
    Main_Window_Dev_UI_Edit_Search* line = ui().searchLine;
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
    const Case cases[] = {{ui().buttonSearchResults, 5}, {ui().buttonErrors, 0}, {ui().buttonModuleBus, 6}};
    studio->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        c.button->click();
        EXPECT_TRUE(c.button->isChecked());
        EXPECT_TRUE(ui().diagnosticsDock->isVisible());
        EXPECT_EQ(studio->diagnostics()->currentPage(), c.id);
        c.button->click();
        EXPECT_FALSE(c.button->isChecked());
        EXPECT_FALSE(ui().diagnosticsDock->isVisible());
        EXPECT_EQ(studio->diagnostics()->currentPage(), c.id);
    }
}

TEST_F(StudioStatusBarTest, ProgressComesWithTheBusyCursorAndGoesAtOnce)
{
    createStudio();
    QLabel* label = ui().statusLabel;
    QProgressBar* bar = ui().progressBar;

    ui().showProgress("Öffne Projekt...", 10);
    ui().showProgress("Datenabgleich...", 15);
    EXPECT_TRUE(ui().isProgressShown());
    EXPECT_FALSE(label->isHidden());
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(label->text(), "Datenabgleich...");
    EXPECT_EQ(bar->value(), 15);
    EXPECT_EQ(studio->cursor().shape(), Qt::WaitCursor);

    ui().setStatusText("Verbunden, Authentifizierung...");
    ui().setProgressValue(8);
    EXPECT_EQ(label->text(), "Verbunden, Authentifizierung...");
    EXPECT_EQ(bar->value(), 8);

    ui().hideProgress();
    EXPECT_FALSE(ui().isProgressShown());
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(studio->cursor().shape(), Qt::ArrowCursor);

    // The busy count is back at 0: one more push and pop ends in the arrow.
    ui().showProgress("Empfange...", 55);
    popBusyCursor(false);
    EXPECT_EQ(studio->cursor().shape(), Qt::ArrowCursor);
    ui().hideProgress();
}

// While a connect shows its text and progress beside it, the search line
// keeps the room of its hint, and the text and the progress are still shown
// whole. (The test's fonts are wider than a desktop's; the picture
// status-connect.png of the screenshot tool shows the whole bar.)
TEST_F(StudioStatusBarTest, TheSearchLineStaysReadableWhileTheConnectProgressShows)
{
    createStudio();
    studio->show();
    studio->setWorkplace(1);
    studio->resize(1280, 768);
    ui().showProgress("Verbindung hergestellt, lade Daten...", 18);
    QApplication::processEvents();
    QApplication::processEvents();
    QLineEdit* line = ui().searchLine;
    const QFontMetrics metrics(line->font());
    EXPECT_GE(line->width(), metrics.horizontalAdvance(line->placeholderText()));
    EXPECT_GE(line->width(), metrics.horizontalAdvance("2000/255/255 Licht Flur"));
    QLabel* label = ui().statusLabel;
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_LE(ui().progressBar->geometry().right(), studio->statusBar()->width());
    ui().hideProgress();
}

TEST_F(StudioStatusBarTest, DarkStyleKeepsEveryTextReadableAndItsPicturesResolve)
{
    createStudio();
    studio->resize(1200, 700);
    studio->show();
    studio->setWorkplace(1);

    // Text on its background, in every state of the window: dark grounds,
    // and a contrast ratio of at least 4.5 to 1 (the usual bar for body text).
    const QPalette palette = QApplication::palette();
    const struct {
        const char* name;
        QPalette::ColorRole text;
        QPalette::ColorRole ground;
    } pairs[] = {
        {"window", QPalette::WindowText, QPalette::Window},
        {"input", QPalette::Text, QPalette::Base},
        {"alternate_rows", QPalette::Text, QPalette::AlternateBase},
        {"button", QPalette::ButtonText, QPalette::Button},
        {"selection", QPalette::HighlightedText, QPalette::Highlight},
        {"tool_tip", QPalette::ToolTipText, QPalette::ToolTipBase},
    };
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto& pair : pairs) {
            SCOPED_TRACE(std::string(pair.name) + " group " + std::to_string(int(group)));
            if (pair.ground != QPalette::Highlight) {
                EXPECT_LT(palette.color(group, pair.ground).lightnessF(), 0.3);
            }
            EXPECT_GE(contrast(palette.color(group, pair.text), palette.color(group, pair.ground)), 4.5);
        }
    }

    // A disabled entry is told from a usable one by its text colour alone
    // (menus, tool bars, buttons), not only by a greyed icon.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        SCOPED_TRACE(int(role));
        EXPECT_GE(contrast(palette.color(QPalette::Active, role), palette.color(QPalette::Disabled, role)), 1.8);
    }
    for (const char* rule : {"QMenu::item:disabled", "QToolButton:disabled", "QPushButton:disabled"})
        EXPECT_TRUE(qApp->styleSheet().contains(QLatin1String(rule) + QLatin1Char('{'))) << rule;

    // A tool tip as it is drawn: a dark ground, and its text in the
    // tool tip text colour, far from that ground.
    QToolTip::showText(studio->mapToGlobal(QPoint(20, 20)), QStringLiteral("Verbinden\tF11\n127.0.0.1"), studio.get());
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    }
    ASSERT_NE(tip, nullptr);
    const QImage tipImage = tip->grab().toImage();
    const QColor tipGround = mostFrequentColour(tipImage);
    EXPECT_LT(tipGround.lightnessF(), 0.3) << tipGround.name().toStdString();
    EXPECT_GE(contrast(tip->palette().color(QPalette::WindowText), tipGround), 4.5);
    bool lightText = false;
    for (int y = 0; y < tipImage.height() && !lightText; ++y) {
        for (int x = 0; x < tipImage.width() && !lightText; ++x)
            lightText = QColor(tipImage.pixel(x, y)).lightnessF() > 0.8;
    }
    EXPECT_TRUE(lightText);
    QToolTip::hideText();

    // The bars show the style sheet's dark ground under white text.
    for (QWidget* bar : {static_cast<QWidget*>(studio->findChild<QToolBar*>("toolBar_file")),
                         static_cast<QWidget*>(studio->statusBar())}) {
        SCOPED_TRACE(bar->metaObject()->className());
        const QColor ground = mostFrequentColour(bar->grab().toImage());
        EXPECT_LT(ground.lightnessF(), 0.3) << ground.name().toStdString();
        EXPECT_GE(contrast(Qt::white, ground), 4.5);
    }

    // Every picture the style sheet names is a drawn resource.
    const QString sheet = qApp->styleSheet();
    const QRegularExpression url(QStringLiteral("url\\(\"?([^\")]+)\"?\\)"));
    int pictures = 0;
    for (auto match = url.globalMatch(sheet); match.hasNext(); ++pictures) {
        const QString name = match.next().captured(1);
        EXPECT_FALSE(QImage(name).isNull()) << name.toStdString();
    }
    EXPECT_GT(pictures, 0);

    // With a style sheet the application style is wrapped; without it the
    // style underneath shows its own name.
    qApp->setStyleSheet(QString());
    EXPECT_EQ(QApplication::style()->objectName(), "fusion");
}
