// With English chosen, no window or dialog shows a German text.
//
// Every window and dialog below is built and driven twice, once in German and
// once in English, and every text a user can read is collected (titles,
// labels, buttons, tool tips, menus, tabs, list and tree rows, the texts of
// the boxes and pop-up menus they ask for). A text that the English run shows
// exactly as the German run does was not translated, unless it is one of the
// texts that stay the same on purpose.
//
// Later windows and dialogs join by one row in walkedWindows(); texts that
// stay German on purpose (names, codes, numbers) by one entry in stayTheSame.

#include "StudioWindowHarness.h"

#include "App_Select_Connection.h"
#include "Conection_Assistant.h"
#include "Dev_Connect_Progress_Dlg.h"
#include "Dev_Select_Connection.h"
#include "Dialog_Seam.h"
#include "Main_Window_Dev_Navigation.h"
#include "Service_Setup_ControllerInfo.h"
#include "Service_Setup_Mail_Dlg.h"
#include "Service_Setup_Password_Runtime_Dlg.h"
#include "Service_Setup_Runtime_Clock_Dlg.h"
#include "Studio_Settings_Dlg.h"
#include "Studio_Write_Persistent_Project_Dlg.h"
#include "Widget_Dev_Select_Images_Dlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// Texts that read the same in both languages on purpose: names of buses,
// protocols and products, codes and short technical words.
const QStringList stayTheSame = {
    "KNX", "Modbus Master", "Modbus Slave", "Modbus Korra", "Modbus MA", "Modbus SL", "IO-BUS", "KNX ODBC Import",
    "Events", "Zoom", "Zoom +", "Zoom -", "Play", "Start", "Designer", "Navigation", "Name", "OK", "OS", "Filter",
    "Form", "Version RT", "Runtime halt", "Del", " min", "Modbus",
    // the search results' column header, the same word in English
    "Element",
    // months of the clock dialog's calendar spelt alike in both languages
    "April", "August", "November", "September",
    // the telegram monitor's filter column
    "FILTER",
    // data types of the variables
    "Bit", "Integer", "String",
    // the mail server setup, whose German form uses these words as they are
    "Port", "SSL", "TLS", "Security", "No security",
    // block captions of the palette that are the same words in English
    "Addition", "Demultiplexer", "Division", "Interpolation", "Maximum", "Minimum", "Modulo", "Multiplexer",
    // widget type names of the widget palette that are the same words in English
    "Slider horizontal", "Sliding", "Universal",
    // a column of the diagnostics search results
    "Element",
    // rows of the designer's properties panel, the same words in English
    "Horizontal", "Position X", "Position Y", "Proportional",
};

// What the user sees of one window or dialog, collected from its widgets
// and from every box or pop-up menu it asks for while it is driven.
class TextWalk
{
public:
    TextWalk()
    {
        Dialog_Seam::setHandler([this](const Dialog_Seam::Request& r) { return answer(r); });
    }
    ~TextWalk() { Dialog_Seam::setHandler({}); }
    TextWalk(const TextWalk&) = delete;
    TextWalk& operator=(const TextWalk&) = delete;

    void look(QWidget* root)
    {
        if (!root)
            return;
        lookAtWidget(root);
        for (QWidget* w : root->findChildren<QWidget*>())
            lookAtWidget(w);
    }

    const QSet<QString>& texts() const { return m_texts; }

private:
    void add(QString text)
    {
        text.remove(QLatin1Char('&'));
        text = text.trimmed();
        // Numbers, addresses and marks carry no language.
        if (text.contains(QRegularExpression(QStringLiteral("[A-Za-zÄÖÜäöüß]{2,}"))))
            m_texts.insert(text);
    }

    void lookAtActions(const QList<QAction*>& actions)
    {
        for (QAction* a : actions) {
            if (a->isSeparator())
                continue;
            add(a->text());
            add(a->toolTip());
            add(a->statusTip());
            if (a->menu())
                lookAtMenu(a->menu());
        }
    }
    void lookAtMenu(QMenu* menu)
    {
        add(menu->title());
        lookAtActions(menu->actions());
    }

    void lookAtWidget(QWidget* w)
    {
        if (w->isWindow())
            add(w->windowTitle());
        add(w->toolTip());
        add(w->statusTip());
        lookAtActions(w->actions());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(edit->placeholderText());
        if (auto* box = qobject_cast<QGroupBox*>(w))
            add(box->title());
        if (auto* bar = qobject_cast<QToolBar*>(w))
            add(bar->windowTitle());
        if (auto* menu = qobject_cast<QMenu*>(w))
            lookAtMenu(menu);
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs->tabText(i));
                add(tabs->tabToolTip(i));
            }
        }
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
        }
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(list->item(i)->text());
        }
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (int c = 0; c < tree->columnCount(); ++c)
                add(tree->headerItem()->text(c));
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                for (int c = 0; c < tree->columnCount(); ++c) {
                    add((*it)->text(c));
                    add((*it)->toolTip(c));
                }
            }
        }
    }

    // Every box is read and then closed the harmless way; a pop-up menu is
    // read and its last plain entry chosen, so what that entry asks is read too.
    Dialog_Seam::Answer answer(const Dialog_Seam::Request& r)
    {
        add(r.title);
        add(r.text);
        for (const QString& item : r.items)
            add(item);
        Dialog_Seam::Answer a;
        a.button = r.buttons & QMessageBox::Cancel ? QMessageBox::Cancel
                   : r.buttons & QMessageBox::No   ? QMessageBox::No
                                                   : QMessageBox::Ok;
        if (r.dialog)
            look(r.dialog);
        if (r.menu) {
            lookAtMenu(r.menu);
            for (QAction* entry : r.menu->actions()) {
                if (!entry->isSeparator() && !entry->menu())
                    a.action = entry;
            }
        }
        return a;
    }

    QSet<QString> m_texts;
};

class EnglishWalkTest : public StudioWindowHarness
{
protected:
    // One window or dialog of the program, built (and driven) in the
    // language the studio window was built with.
    struct Walked {
        const char* name;
        std::function<void(EnglishWalkTest&, TextWalk&)> walk;
    };

    // Builds a dialog with the studio window as parent and reads it shown.
    template <class Dialog>
    static void dialog(EnglishWalkTest& t, TextWalk& walk)
    {
        Dialog* d = new Dialog(t.studio.get());
        d->show();
        walk.look(d);
        delete d;
    }

    static std::vector<Walked> walkedWindows()
    {
        return {
            {"studio_window_welcome", [](EnglishWalkTest& t, TextWalk& walk) { walk.look(t.studio.get()); }},
            {"studio_window_with_a_project_and_each_workplace",
             [](EnglishWalkTest& t, TextWalk& walk) {
                 // A file of its own for each run: the run before leaves its
                 // working copy behind, as a crash would.
                 static int run = 0;
                 t.openInStudio(QStringLiteral("Haus%1.zpro").arg(++run));
                 for (int workplace : {2, 1, 0}) {
                     t.studio->setWorkplace(workplace);
                     walk.look(t.studio.get());
                 }
                 t.studio->setWorkplace(2);
                 t.studio->showSidePanelTab(0);
                 // The navigation tree's new-page menu, and what its entry asks.
                 t.studio->navigation()->findChild<QToolButton*>(QStringLiteral("toolButton_add"))->click();
                 walk.look(t.studio.get());
             }},
            {"settings_dialog", &EnglishWalkTest::dialog<Studio_Settings_Dlg>},
            {"image_resources_dialog", &EnglishWalkTest::dialog<Widget_Dev_Select_Images_Dlg>},
            {"controller_information", &EnglishWalkTest::dialog<Service_Setup_ControllerInfo>},
            {"transfer_dialog", &EnglishWalkTest::dialog<Studio_Write_Persistent_Project_Dlg>},
            {"connection_selection", &EnglishWalkTest::dialog<Dev_Select_Connection>},
            {"connection_selection_of_the_operating_client", &EnglishWalkTest::dialog<App_Select_Connection>},
            {"connection_assistant_every_page",
             [](EnglishWalkTest& t, TextWalk& walk) {
                 auto* assistant = new Conection_Assistant(t.studio.get());
                 assistant->show();
                 // Each way in, on each page; the search page is shown
                 // without searching (nothing goes out on the network).
                 for (const char* choice : {"Manual", "VPN_service"}) {
                     assistant->hide();
                     assistant->show();
                     walk.look(assistant);
                     assistant->findChild<QPushButton*>(QString::fromLatin1(choice))->click();
                     walk.look(assistant);
                     assistant->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->setCurrentIndex(1);
                     walk.look(assistant);
                     assistant->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->setCurrentIndex(2);
                     // Checked in order: the first empty field is named.
                     assistant->findChild<QPushButton*>(QStringLiteral("PageNext"))->click();
                     walk.look(assistant);
                 }
                 delete assistant;
             }},
            {"connect_progress",
             [](EnglishWalkTest& t, TextWalk& walk) {
                 auto* progress = new Dev_Connect_Progress_Dlg(t.studio.get());
                 progress->show();
                 walk.look(progress);
                 for (int tick = 0; tick < 9; ++tick)
                     progress->onTimeoutReconnect();
                 progress->onError(QAbstractSocket::ConnectionRefusedError);
                 walk.look(progress);
                 delete progress;
             }},
            {"runtime_password", &EnglishWalkTest::dialog<Service_Setup_Password_Runtime_Dlg>},
            {"runtime_clock", &EnglishWalkTest::dialog<Service_Setup_Runtime_Clock_Dlg>},
            {"mail_settings", &EnglishWalkTest::dialog<Service_Setup_Mail_Dlg>},
        };
    }

    // The texts of one window in one language, from a fresh studio window.
    QSet<QString> textsIn(const char* language, const Walked& walked)
    {
        startOver();
        settings->language = QString::fromLatin1(language);
        createStudio(Ticks::ByTest);
        studio->resize(1280, 800);
        studio->show();
        TextWalk walk;
        walked.walk(*this, walk);
        return walk.texts();
    }
};

TEST_F(EnglishWalkTest, NoWindowShowsAGermanTextWithEnglishChosen)
{
    for (const Walked& walked : walkedWindows()) {
        SCOPED_TRACE(walked.name);
        const QSet<QString> german = textsIn("de", walked);
        const QSet<QString> english = textsIn("en", walked);
        ASSERT_FALSE(german.isEmpty());
        QStringList untranslated;
        for (const QString& text : english) {
            // The program's name, alone or before its version or a file name.
            if (german.contains(text) && !stayTheSame.contains(text)
                && !text.startsWith(Main_Window_Base::programTitle()))
                untranslated << text;
        }
        untranslated.sort();
        EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QStringLiteral(" | ")).toStdString();
    }
}

} // namespace
