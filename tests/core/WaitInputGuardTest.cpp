// What the user types while the window waits for file work beside it: keys
// come through the platform's way in (as a keyboard's would) while the work
// really runs on its thread, and are typed in as typed once the file action
// is over; shortcuts and clicks of the wait are refused, with a beep.

#include "BackgroundFileWork.h"
#include "WaitInputGuard.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// A comment field, a second field, a button and the window's "Speichern".
struct TypingWindow {
    TypingWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        comment = new QLineEdit(&window);
        name = new QLineEdit(&window);
        button = new QPushButton(QStringLiteral("Übernehmen"), &window);
        layout->addWidget(comment);
        layout->addWidget(name);
        layout->addWidget(button);
        auto* save = new QAction(QStringLiteral("Speichern"), &window);
        save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        window.addAction(save);
        QObject::connect(save, &QAction::triggered, [this] { ++saves; });
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        comment->setFocus();
    }

    QWindow* handle() { return window.windowHandle(); }

    // Types `text` key by key, capitals with Shift held.
    void type(const QString& text)
    {
        for (const QChar c : text) {
            const char ascii = c.toLatin1();
            QTest::keyClick(handle(), ascii, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }

    QWidget window;
    QLineEdit* comment = nullptr;
    QLineEdit* name = nullptr;
    QPushButton* button = nullptr;
    int saves = 0;
    int clicks = 0;
};

// Runs file work on its thread that lasts until `meanwhile` has run in the
// window's wait for it.
void whileWorkRuns(const std::function<void()>& meanwhile)
{
    std::atomic<bool> started{false};
    std::atomic<bool> released{false};
    QTimer::singleShot(0, [&] {
        while (!started)
            QThread::yieldCurrentThread();
        meanwhile();
        released = true;
    });
    const bool done = BackgroundFileWork::run([&] {
        started = true;
        for (int i = 0; i < 2000 && !released; ++i)
            QThread::msleep(5);
        return released.load();
    });
    EXPECT_TRUE(done) << "the work ran beside the window until the keys were in";
}

} // namespace

TEST(WaitInputGuardTest, KeysTypedDuringFileWorkArriveAsTypedAfterIt)
{
    struct Row {
        const char* name;
        std::function<void(TypingWindow&)> meanwhile;
        const char* comment; //!< the comment field after the file work
        const char* second;  //!< the second field after it
        int saves;
        int clicks;
        bool refused;
    };
    const Row rows[] = {
        {"capitals_keep_their_shift", [](TypingWindow& w) { w.type(QStringLiteral("XYZ")); }, "XYZ", "", 0, 0,
         false},
        {"mixed_case_and_blanks", [](TypingWindow& w) { w.type(QStringLiteral(" AbC Dd")); }, " AbC Dd", "", 0, 0,
         false},
        {"tab_moves_on_as_it_would_have",
         [](TypingWindow& w) {
             w.type(QStringLiteral("Ab"));
             QTest::keyClick(w.handle(), Qt::Key_Tab);
             w.type(QStringLiteral("Cd"));
         },
         "Ab", "Cd", 0, 0, false},
        {"the_windows_shortcut_is_not_run_later",
         [](TypingWindow& w) {
             w.type(QStringLiteral("ab"));
             QTest::keyClick(w.handle(), Qt::Key_S, Qt::ControlModifier);
             w.type(QStringLiteral("C"));
         },
         "abC", "", 0, 0, true},
        {"a_click_is_refused",
         [](TypingWindow& w) {
             const QPoint centre = w.button->mapTo(&w.window, w.button->rect().center());
             QTest::mouseClick(w.handle(), Qt::LeftButton, Qt::NoModifier, centre);
         },
         "", "", 0, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TypingWindow w;
        const int refusalsBefore = WaitInputGuard::refusals();
        QString commentDuringWork = QStringLiteral("-");
        whileWorkRuns([&] {
            row.meanwhile(w);
            commentDuringWork = w.comment->text();
        });
        EXPECT_EQ(commentDuringWork, QString()) << "nothing is handled while the file work runs";
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.comment->text() == QString::fromUtf8(row.comment); }, 2000))
            << w.comment->text().toStdString();
        QTest::qWait(20);
        EXPECT_EQ(w.comment->text(), QString::fromUtf8(row.comment));
        EXPECT_EQ(w.name->text(), QString::fromUtf8(row.second));
        EXPECT_EQ(w.saves, row.saves);
        EXPECT_EQ(w.clicks, row.clicks);
        EXPECT_EQ(WaitInputGuard::refusals() > refusalsBefore, row.refused);

        // Afterwards the window takes keys, shortcuts and clicks as ever.
        w.type(QStringLiteral("Q"));
        QTest::keyClick(w.handle(), Qt::Key_S, Qt::ControlModifier);
        QTest::mouseClick(w.handle(), Qt::LeftButton, Qt::NoModifier,
                          w.button->mapTo(&w.window, w.button->rect().center()));
        EXPECT_TRUE(w.comment->text().endsWith(QLatin1Char('Q')) || w.name->text().endsWith(QLatin1Char('Q')));
        EXPECT_EQ(w.saves, 1);
        EXPECT_EQ(w.clicks, 1);
    }
}

// Keys typed into a field that went during the file work are typed nowhere else.
TEST(WaitInputGuardTest, KeysForAFieldThatWentAreRefused)
{
    TypingWindow w;
    const int refusalsBefore = WaitInputGuard::refusals();
    whileWorkRuns([&] {
        w.type(QStringLiteral("Xy"));
        delete w.comment;
        w.comment = nullptr;
    });
    QTest::qWait(50);
    EXPECT_EQ(w.name->text(), QString());
    EXPECT_GT(WaitInputGuard::refusals(), refusalsBefore);
}
