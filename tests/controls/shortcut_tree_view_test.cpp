// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"
#include "test_support.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace rv::controls::test {
namespace {

// The editor's arrangement: a panel holding the tree view and a sibling, and
// elsewhere in the window the out bar button whose drop-down the tree is.
class ShortcutTreeViewTest : public ::testing::Test {
public:
    ShortcutTreeViewTest() {
        auto* layout = new QVBoxLayout(host.get());
        button = new ThbOutBarButton(host.get());
        button->SetCaption("Menu Items");
        button->SetShowButton(true);
        button->resize(120, 22);
        layout->addWidget(button);
        panel = new QWidget(host.get());
        auto* panelLayout = new QVBoxLayout(panel);
        tree = new TksTreeView(panel);
        tree->setHeaderHidden(true);
        a = new QTreeWidgetItem(tree, {"Plug In Properties"});
        b = new QTreeWidgetItem(tree, {"Menu Items"});
        sibling = new QLineEdit(panel);
        panelLayout->addWidget(tree);
        panelLayout->addWidget(sibling);
        layout->addWidget(panel);
        outside = new QLineEdit(host.get());
        layout->addWidget(outside);
        host.get()->show();
        QCoreApplication::processEvents();
        tree->SetDropDownButton(button);
        tree->setFocus();
    }

    // QTest has no ASCII for Cancel, so keys go as plain key events.
    void Key(Qt::Key key) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier);
            QApplication::sendEvent(tree, &event);
        }
    }

    QPoint At(QTreeWidgetItem* item) const { return tree->visualItemRect(item).center(); }
    void DropDown() {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_TRUE(button->Down());
        tree->setFocus();
    }

    Host host;
    ThbOutBarButton* button;
    QWidget* panel;
    TksTreeView* tree;
    QTreeWidgetItem* a;
    QTreeWidgetItem* b;
    QLineEdit* sibling;
    QLineEdit* outside;
};

TEST_F(ShortcutTreeViewTest, CompletedClickChoosesTheNode) {
    QSignalSpy chosen(tree, &TksTreeView::OnNodeSelect);
    tree->setCurrentItem(a);
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, At(a));
    EXPECT_EQ(chosen.count(), 0);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, At(a));
    EXPECT_EQ(chosen.count(), 1) << "once, on the release";
    EXPECT_EQ(chosen.at(0).at(0).value<QObject*>(), tree);

    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, At(a));
    QTest::mouseMove(tree->viewport(), At(b));
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, At(b));
    EXPECT_EQ(chosen.count(), 1) << "pressed on one node, released on another";

    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, At(b));
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(chosen.count(), 1) << "selection changes alone choose nothing";
}

TEST_F(ShortcutTreeViewTest, EnterChoosesTheSelectedNode) {
    QSignalSpy chosen(tree, &TksTreeView::OnNodeSelect);
    tree->clearSelection();
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 0) << "nothing selected";
    tree->setCurrentItem(b);
    QTest::keyClick(tree, Qt::Key_Return);
    QTest::keyClick(tree, Qt::Key_Enter);
    EXPECT_EQ(chosen.count(), 2);
}

TEST_F(ShortcutTreeViewTest, ClosingKeys) {
    QSignalSpy clicks(button, &TCustomXPButton::OnClick);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Cancel}) {
        SCOPED_TRACE(key);
        DropDown();
        clicks.clear();
        Key(key);
        EXPECT_FALSE(button->Down());
        EXPECT_EQ(clicks.count(), 1) << "the button comes up and raises its click";
        EXPECT_TRUE(tree->hasFocus()) << "the key is consumed";
        Key(key);
        EXPECT_EQ(clicks.count(), 1) << "already up: the key does not reach the button";
        tree->setFocus();
    }
}

// While nothing is dropped down the list is one control among others: every Tab key leaves it.
TEST_F(ShortcutTreeViewTest, TabKeysLeaveTheList) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool forward;
    } cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, true},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, false},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, true},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tree->setFocus();
        QTest::keyClick(tree, c.key, c.modifiers);
        EXPECT_FALSE(tree->hasFocus());
        EXPECT_EQ(QApplication::focusWidget(),
                  c.forward ? static_cast<QWidget*>(sibling) : static_cast<QWidget*>(button));
        EXPECT_FALSE(button->Down());
    }
}

TEST_F(ShortcutTreeViewTest, ShiftTabStaysInTheDropDown) {
    DropDown();
    QTest::keyClick(tree, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(button->Down()) << "Shift+Tab reaches the controls around the list";
    EXPECT_FALSE(tree->hasFocus());
}

TEST_F(ShortcutTreeViewTest, PressesElsewhere) {
    struct Case {
        const char* name;
        std::function<QWidget*(ShortcutTreeViewTest&)> target;
        bool staysOpen;
    } cases[] = {
        {"sibling in the same panel", [](ShortcutTreeViewTest& t) { return t.sibling; }, true},
        {"the panel itself", [](ShortcutTreeViewTest& t) { return t.panel; }, true},
        {"the tree view", [](ShortcutTreeViewTest& t) { return t.tree->viewport(); }, true},
        {"a control outside", [](ShortcutTreeViewTest& t) { return t.outside; }, false},
        {"the window", [](ShortcutTreeViewTest& t) { return t.host.get(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DropDown();
        QTest::mousePress(c.target(*this), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(c.target(*this), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(button->Down(), c.staysOpen);
        if (button->Down())
            button->CloseUp();
    }
    // A press on the button is left to the button, which toggles.
    DropDown();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(button->Down());
}

TEST_F(ShortcutTreeViewTest, CancelModeWithoutSenderCloses) {
    DropDown();
    tree->CancelMode(nullptr);
    EXPECT_FALSE(button->Down());
}

} // namespace
} // namespace rv::controls::test
