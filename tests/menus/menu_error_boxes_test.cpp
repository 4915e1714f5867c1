// SPDX-License-Identifier: GPL-3.0-or-later
// Error boxes of menus that open from another menu, as the editor's Test menu opens them: the
// box must not run while Qt is still opening the submenu (its event loop lets the user close
// the menus under Qt's own code, which then crashed).

#include "document/error.h"
#include "menus/bar_items.h"
#include "menus/key_state.h"
#include "menus/plugins_control.h"
#include "test_menu.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace rv;
using rv::menus::BarSubItem;
using rv::test::addItem;

namespace {

void closeAllMenus() {
    for (int i = 0; i < 10 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
}

// Answers boxes as a user does: the click on OK lands outside the open menus, which closes
// them. Notes whether a menu was open under a box.
class UserPrompter : public test::RecordingPrompter {
public:
    bool menuUnderBox = false;

protected:
    void Record(const QString& text) override {
        boxes << text;
        menuUnderBox = menuUnderBox || QApplication::activePopupWidget();
        closeAllMenus();
        QCoreApplication::processEvents();
    }
};

struct User {
    UserPrompter* prompter = new UserPrompter;
    test::PrompterScope scope{std::unique_ptr<test::RecordingPrompter>(prompter)};
    QMenu parent; // the Test menu

    // Opens the submenu from the parent menu as the user does, by keyboard or by mouse, and
    // waits for the boxes that follow.
    void open(BarSubItem& submenu, bool byMouse, qsizetype boxesExpected) {
        if (!parent.actions().contains(submenu.action()))
            parent.addAction(submenu.action());
        parent.popup(QPoint(10, 10));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
        if (byMouse) {
            // From outside the entry onto it: the menu opens it after its hover delay.
            QTest::mouseMove(&parent, parent.rect().bottomRight());
            QTest::mouseMove(&parent, parent.actionGeometry(submenu.action()).center());
        } else {
            parent.setActiveAction(submenu.action());
            QTest::keyClick(&parent, Qt::Key_Right);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return prompter->boxes.size() >= boxesExpected; }));
        closeAllMenus();
    }
};

} // namespace

class MenuErrorBoxes : public testing::TestWithParam<bool> {};

TEST_P(MenuErrorBoxes, AnUpdateErrorOfTheTestMenuShowsAfterItOpensAndItOpensAgain) {
    for (const bool inContextMenu : {false, true}) {
        SCOPED_TRACE(inContextMenu ? "context form" : "main form");
        test::TestMenu menu;
        menu.inContextMenu = inContextMenu;
        addItem(menu.plugIn.Items(), QStringLiteral("Faulty"), QStringLiteral("x = 1"),
                QStringLiteral("n = 1 / 0"));
        User user;
        user.open(menu.root, GetParam(), 1);
        user.open(menu.root, GetParam(), 2);
        ASSERT_EQ(user.prompter->boxes.size(), 2);
        EXPECT_TRUE(user.prompter->boxes[0].startsWith(QStringLiteral(
            "An error occurred while updating a \"Send To\" Plug In menu item state.")));
        EXPECT_FALSE(user.prompter->menuUnderBox);
    }
}

TEST_P(MenuErrorBoxes, ALoadErrorOfTheTestMenuShowsAfterItOpens) {
    test::TestMenu menu;
    menu.plugIn.SetGlobalCode(QStringLiteral("If Then"));
    addItem(menu.plugIn.Items(), QStringLiteral("Never"), QStringLiteral("x = 1"));
    User user;
    user.open(menu.root, GetParam(), 1);
    user.open(menu.root, GetParam(), 2);
    ASSERT_EQ(user.prompter->boxes.size(), 2);
    EXPECT_TRUE(user.prompter->boxes[0].contains(
        QStringLiteral("in the global script on Line 1, Col 3\nError Desc: Expected expression")));
    EXPECT_FALSE(user.prompter->menuUnderBox);
}

TEST_P(MenuErrorBoxes, AnErrorOfANestedSubmenuShowsAfterItOpens) {
    test::TestMenu menu;
    TSendPlugInItem* folders = addItem(menu.plugIn.Items(), QStringLiteral("Folders"));
    addItem(folders->Items(), QStringLiteral("Faulty"), QStringLiteral("x = 1"),
            QStringLiteral("Err.Raise 5"));
    menu.root.Popup(); // binds the entries; the nested submenu opens from the root's menu
    auto* nested = qobject_cast<BarSubItem*>(
        static_cast<menus::BarItem*>(menu.plugIn.Items()[0]->BarItem.get()));
    ASSERT_NE(nested, nullptr);
    menu.prompter.boxes().clear();
    User user;
    user.open(*nested, GetParam(), 1);
    ASSERT_EQ(user.prompter->boxes.size(), 1);
    EXPECT_TRUE(user.prompter->boxes[0].contains(
        QStringLiteral("in OnUpdate of \"Folders/Faulty\" on Line 1, Col 0")));
    EXPECT_FALSE(user.prompter->menuUnderBox);
}

TEST_P(MenuErrorBoxes, AnInstalledPlugInsUpdateErrorWithCtrlShowsAfterItOpens) {
    QTemporaryDir folder;
    TSendPlugIn plugIn;
    plugIn.SetPlugInName(QStringLiteral("faulty"));
    addItem(plugIn.Items(), QStringLiteral("Faulty"), QStringLiteral("x = 1"),
            QStringLiteral("n = 1 / 0"));
    plugIn.SaveToFile(folder.filePath(QStringLiteral("faulty.rvplg")), true);
    BarSubItem mainForm, contextForm;
    TSendPlugInsControlLoadParams params;
    params.Folder = folder.path();
    params.SubItems = {{&mainForm, false}, {&contextForm, true}};
    TSendPlugInsControl control(params);
    control.SetActive(true);
    setKeyStateProvider([](int key) { return key == VK_CONTROL; });
    User user;
    user.open(mainForm, GetParam(), 1);
    user.open(contextForm, GetParam(), 2);
    user.open(mainForm, GetParam(), 3);
    setKeyStateProvider([](int) { return false; });
    EXPECT_EQ(user.prompter->boxes.size(), 3);
    EXPECT_FALSE(user.prompter->menuUnderBox);
}

TEST_P(MenuErrorBoxes, AnErrorEscapingAPopupHandlerShowsAfterItOpens) {
    BarSubItem submenu;
    submenu.OnPopup = [](BarSubItem*) {
        throw rv::Error(QStringLiteral("EFault"), QStringLiteral("Broken"));
    };
    menus::setErrorReporter([](const std::exception& error) { ShowStandardError(error); });
    User user;
    user.open(submenu, GetParam(), 1);
    EXPECT_EQ(user.prompter->boxes, QStringList{"Broken."});
    EXPECT_FALSE(user.prompter->menuUnderBox);
    menus::setErrorReporter([](const std::exception&) {});
}

// A click on an entry that keeps its menu open runs inside the menu's own event.
TEST(MenuErrorBoxes, AnErrorOfAClickThatKeepsTheMenuOpenShowsAfterTheClick) {
    BarSubItem submenu;
    menus::BarButton button;
    button.SetCaption(QStringLiteral("Stay"));
    button.SetCloseSubMenuOnClick(false);
    button.OnClick = [](menus::BarButton*) {
        throw rv::Error(QStringLiteral("EFault"), QStringLiteral("Broken"));
    };
    submenu.ItemLinks().Add(&button);
    menus::setErrorReporter([](const std::exception& error) { ShowStandardError(error); });
    User user;
    submenu.Menu()->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(submenu.Menu()));
    QTest::mouseClick(submenu.Menu(), Qt::LeftButton, {},
                      submenu.Menu()->actionGeometry(button.action()).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !user.prompter->boxes.isEmpty(); }));
    EXPECT_EQ(user.prompter->boxes, QStringList{"Broken."});
    EXPECT_FALSE(user.prompter->menuUnderBox);
    menus::setErrorReporter([](const std::exception&) {});
}

INSTANTIATE_TEST_SUITE_P(KeyboardAndMouse, MenuErrorBoxes, testing::Bool(),
                         [](const auto& info) { return info.param ? "Mouse" : "Keyboard"; });
