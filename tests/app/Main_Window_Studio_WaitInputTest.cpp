// Keys typed into the studio window while it saves or opens a project come
// in through the platform's way (as a keyboard's would) while the copy
// really runs beside the window, and reach the field as typed once the file
// action is over; a Strg+S typed meanwhile runs no second save.

#include "StudioWindowHarness.h"

#include "DialogScript.h"
#include "HeldCopy.h"
#include "Main_Window_Dev_UI_Edit_Search.h"
#include "WaitInputGuard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

class StudioWaitInputTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        settings->autosaveMinutes = 0;
        createStudio();
        studio->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(studio.get()));
        studio->activateWindow();
        QApplication::setActiveWindow(studio.get());
    }

    // Types `text` into the studio window key by key, capitals with Shift held.
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(studio->windowHandle(), c.toLatin1(), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }

    QLineEdit& field() { return *ui().searchLine; }
};

} // namespace

TEST_F(StudioWaitInputTest, KeysTypedDuringTheSaveReachTheFieldAsTypedAndStrgSRunsNoSecondSave)
{
    const QString file = openInStudio();
    field().setFocus();
    currentProject()->addressDatabase().findOrCreateSubGroup(1, 2, 3);
    studio->setModified(true);
    QString duringSave = QStringLiteral("-");
    {
        DialogScript none;
        HeldCopy held([file](const QString& target) { return target == file; }, [&] {
            type(QStringLiteral(" AbC Dd"));
            // A change meanwhile keeps the project marked; a second save would clear it.
            currentProject()->addressDatabase().findOrCreateSubGroup(1, 2, 4);
            studio->setModified(true);
            QTest::keyClick(studio->windowHandle(), Qt::Key_S, Qt::ControlModifier);
            duringSave = field().text();
        });
        studio->onFileSaveTriggered();
        ASSERT_TRUE(held.ran());
    }
    EXPECT_EQ(duringSave, QString()) << "nothing typed is handled inside the save";
    EXPECT_TRUE(QTest::qWaitFor([this] { return field().text() == QStringLiteral(" AbC Dd"); }, 2000))
        << field().text().toStdString();
    QTest::qWait(20);
    EXPECT_TRUE(studio->isModified()) << "the Strg+S typed during the save ran no second save";
}

TEST_F(StudioWaitInputTest, KeysTypedWhileAProjectOpensReachTheFieldAsTyped)
{
    writeProject(QStringLiteral("Anlage.zpro"));
    field().setFocus();
    QString duringOpen = QStringLiteral("-");
    QTimer::singleShot(0, [&] {
        type(QStringLiteral("XyZ"));
        duringOpen = field().text();
    });
    openInStudio();
    EXPECT_EQ(duringOpen, QString()) << "nothing typed is handled inside the open";
    EXPECT_TRUE(QTest::qWaitFor([this] { return field().text() == QStringLiteral("XyZ"); }, 2000))
        << field().text().toStdString();
}
