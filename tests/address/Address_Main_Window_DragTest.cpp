// Variables dragged out of the variable window: when a press and a move
// start a drag, what it carries, and what a receiver built on the drag seam
// accepts.

#include "AddressWindowFixture.h"

#include "Address_Drag_Seam.h"
#include "Address_Main_Window_AddressDrop.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "Item_MainGroup.h"
#include "Item_SubGroup.h"
#include "StudioServicesFake.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include <vector>

namespace {

// Takes every drag the tree starts instead of Qt's drag loop; `during` runs
// while the drag is under way, as a user's drop would.
struct DragCatcher {
    DragCatcher()
    {
        Address_Drag_Seam::setHandler([this](const Address_Drag_Seam::Drag& drag) {
            drags.push_back(drag);
            if (during)
                during(drag);
            return Qt::MoveAction;
        });
    }
    ~DragCatcher() { Address_Drag_Seam::setHandler({}); }
    DragCatcher(const DragCatcher&) = delete;
    DragCatcher& operator=(const DragCatcher&) = delete;

    std::vector<Address_Drag_Seam::Drag> drags;
    std::function<void(const Address_Drag_Seam::Drag&)> during;
};

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& position, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, position, target->mapToGlobal(position), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Whether the widget accepts a drag entering it with the address as text.
bool acceptsDrag(QWidget* target)
{
    QMimeData data;
    data.setText(QStringLiteral("1/2/3"));
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    return enter.isAccepted();
}

void drop(QWidget* target)
{
    QMimeData data;
    data.setText(QStringLiteral("1/2/3"));
    QDropEvent event(QPointF(2, 2), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

class AddressDragTest : public AddressWindowFixture
{
protected:
    void SetUp() override
    {
        AddressWindowFixture::SetUp();
        openProject([](DB_Address_Database& v) {
            v.addMainGroup(DB_Address_Main_Group(1, "Licht"));
            v.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Flur"));
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Decke", 1, 1));
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Wand", 1, 1));
            v.addMainGroup(DB_Address_Main_Group(2, "Heizung"));
        });
        makeWindow();
        window->resize(600, 500);
        window->setCentralWidget(variables);
        window->show();
        tree()->expandAll();
    }
    void TearDown() override
    {
        Address_Drag_Seam::setTestSource(nullptr);
        AddressWindowFixture::TearDown();
    }

    QWidget* viewport() const { return tree()->viewport(); }
    QPoint centre(QTreeWidgetItem* row) const { return tree()->visualItemRect(row).center(); }

    // A left press on the row, then a move by `offset` with the button held.
    void pressAndMove(QTreeWidgetItem* row, const QPoint& offset)
    {
        const QPoint at = centre(row);
        sendMouse(viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(viewport(), QEvent::MouseMove, at + offset, Qt::NoButton, Qt::LeftButton);
    }
    void release(const QPoint& at)
    {
        sendMouse(viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
};

TEST_F(AddressDragTest, MoveOfTheStartDistanceFromAVariableStartsOneDrag)
{
    const int distance = QApplication::startDragDistance();
    ASSERT_GE(distance, 2);
    QTreeWidgetItem* row = variables->findItem(1, 2, 3);
    ASSERT_EQ(row->text(0), "3");
    ASSERT_TRUE(tree()->isColumnHidden(Address_Main_Window::Column_FullAddress));

    struct Case {
        const char* name;
        QPoint offset;
        int drags;
    };
    const Case cases[] = {
        {"exactly_the_distance_sideways", QPoint(distance, 0), 1},
        {"exactly_the_distance_split", QPoint(1, -(distance - 1)), 1},
        {"one_pixel_less", QPoint(distance - 1, 0), 0},
        {"one_pixel_less_split", QPoint(-1, distance - 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragCatcher catcher;
        pressAndMove(row, c.offset);
        ASSERT_EQ(catcher.drags.size(), std::size_t(c.drags));
        if (c.drags) {
            const Address_Drag_Seam::Drag& drag = catcher.drags.front();
            EXPECT_EQ(drag.source, tree());
            EXPECT_TRUE(variables->isAddressTree(drag.source));
            EXPECT_TRUE(Address_Drag_Seam::isAddressTree(drag.source));
            EXPECT_EQ(drag.text, "1/2/3");
            EXPECT_EQ(drag.pixmap.size(), QSize(24, 24));
            EXPECT_EQ(drag.action, Qt::MoveAction);
        }
        release(centre(row) + c.offset);
        // After the release nothing is armed any more.
        sendMouse(viewport(), QEvent::MouseMove, centre(row) + QPoint(3 * distance, 0), Qt::NoButton,
                  Qt::LeftButton);
        EXPECT_EQ(catcher.drags.size(), std::size_t(c.drags));
        // The press made the row current, and nothing left the tree.
        EXPECT_EQ(tree()->currentItem(), row);
        EXPECT_NE(variables->findItem(1, 2, 3), nullptr);
    }
}

TEST_F(AddressDragTest, PressOnAGroupRowStartsNoDragAndSelectsByDragging)
{
    DragCatcher catcher;
    QTreeWidgetItem* mainRow = variables->findMainGroupItem(1);
    QTreeWidgetItem* below = variables->findItem(1, 2, 4);
    const QPoint from = centre(mainRow);
    const QPoint to = centre(below);
    sendMouse(viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    release(to);
    EXPECT_TRUE(catcher.drags.empty());
    // The tree's own dragging selected the rows from the group down.
    EXPECT_TRUE(mainRow->isSelected());
    EXPECT_TRUE(variables->findItem(1, 2, 3)->isSelected());
    EXPECT_TRUE(below->isSelected());

    // A right press on a variable arms nothing either.
    QTreeWidgetItem* row = variables->findItem(1, 2, 3);
    sendMouse(viewport(), QEvent::MouseButtonPress, centre(row), Qt::RightButton, Qt::RightButton);
    sendMouse(viewport(), QEvent::MouseMove, centre(row) + QPoint(20, 0), Qt::NoButton, Qt::RightButton);
    EXPECT_TRUE(catcher.drags.empty());
}

TEST_F(AddressDragTest, ReceiversTakeDragsFromTheTreeOnlyAndReadItsRows)
{
    StudioServicesFake studio;
    studio.variables = variables;
    auto* label = new Address_Main_Window_AddressDrop(window.get());
    EXPECT_EQ(label->styleSheet(), "background-color: #232323;");
    EXPECT_EQ(label->toolTip(), "Variablen vom Adressfenster in dieses Fenster ziehen");
    EXPECT_TRUE(label->acceptDrops());
    std::vector<DB_Address> told;
    QObject::connect(label, &Address_Main_Window_AddressDrop::addressDroppded,
                     [&told](DB_Address address) { told.push_back(address); });

    // A drag from another widget, with the same text, is refused.
    QWidget stranger;
    Address_Drag_Seam::setTestSource(&stranger);
    EXPECT_FALSE(acceptsDrag(label));
    drop(label);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(label->text(), "");
    // So is one from another program, which has no source.
    Address_Drag_Seam::setTestSource(nullptr);
    EXPECT_FALSE(acceptsDrag(label));

    // The variable's own drag: the receiver reads the tree's current row
    // (the pressed one) and its selection, not the text.
    DragCatcher catcher;
    bool accepted = false;
    std::vector<DB_Address> selected;
    catcher.during = [&](const Address_Drag_Seam::Drag&) {
        accepted = acceptsDrag(label);
        selected = Address_Drag_Seam::selectedAddresses();
        drop(label);
    };
    pressAndMove(variables->findItem(1, 2, 4), QPoint(QApplication::startDragDistance(), 0));
    ASSERT_EQ(catcher.drags.size(), 1u);
    EXPECT_TRUE(accepted);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front(), DB_Address(1, 2, 4));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front(), DB_Address(1, 2, 4));
    EXPECT_EQ(label->text(), "1/2/4");
    EXPECT_EQ(label->styleSheet(), "background-color: green;");
    // Outside a drag, the seam answers by the real event's source again.
    EXPECT_FALSE(acceptsDrag(label));

    // A click on the label selects its variable in the variable window.
    tree()->setCurrentItem(variables->findMainGroupItem(2));
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(tree()->currentItem(), variables->findItem(1, 2, 4));

    // A group row current: nothing to take.
    tree()->setCurrentItem(variables->findMainGroupItem(1));
    Address_Drag_Seam::setTestSource(tree());
    EXPECT_FALSE(acceptsDrag(label));
}

TEST_F(AddressDragTest, TheSeamForgetsATreeThatIsGone)
{
    EXPECT_EQ(Address_Drag_Seam::addressTree(), tree());
    delete variables;
    variables = nullptr;
    EXPECT_EQ(Address_Drag_Seam::addressTree(), nullptr);
    EXPECT_FALSE(Address_Drag_Seam::currentAddress(nullptr));
    EXPECT_TRUE(Address_Drag_Seam::selectedAddresses().empty());
}
