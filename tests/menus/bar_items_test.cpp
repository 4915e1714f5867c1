// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/error.h"
#include "menus/bar_items.h"
#include "menus/bar_manager.h"
#include "qt_print.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace rv::menus;

namespace {

// What the menu shows: captions, "-" for separators.
QStringList shown(BarSubItem& menu) {
    menu.Popup();
    QStringList result;
    for (QAction* action : menu.Menu()->actions())
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

struct Entries {
    BarSubItem menu;
    std::vector<std::unique_ptr<BarButton>> buttons;

    BarButton* add(const char* caption, bool beginGroup = false, bool visible = true) {
        buttons.push_back(std::make_unique<BarButton>());
        BarButton* button = buttons.back().get();
        button->SetCaption(QString::fromLatin1(caption));
        button->SetVisible(visible);
        menu.ItemLinks().Add(button)->SetBeginGroup(beginGroup);
        return button;
    }
};

} // namespace

TEST(BarLayer, SeparatorsStandBetweenShownEntriesOnly) {
    const struct {
        const char* what;
        std::vector<std::tuple<const char*, bool, bool>> links; // caption, begin group, visible
        QStringList expected;
    } cases[] = {
        {"group marks",
         {{"A", false, true}, {"B", true, true}, {"C", true, true}},
         {"A", "-", "B", "-", "C"}},
        {"first shown entry", {{"A", true, true}, {"B", false, true}}, {"A", "B"}},
        {"first entries hidden", {{"A", false, false}, {"B", true, true}}, {"B"}},
        {"hidden entry between",
         {{"A", false, true}, {"B", true, false}, {"C", true, true}},
         {"A", "-", "C"}},
        {"nothing shown", {{"A", true, false}}, {}},
    };
    for (const auto& c : cases) {
        Entries entries;
        for (const auto& [caption, beginGroup, visible] : c.links)
            entries.add(caption, beginGroup, visible);
        EXPECT_EQ(shown(entries.menu), c.expected) << c.what;
    }
}

TEST(BarLayer, AnEntryLinkedTwiceLeavesBothListsWhenDestroyed) {
    BarSubItem first, second;
    auto button = std::make_unique<BarButton>();
    button->SetCaption(QStringLiteral("Shared"));
    first.ItemLinks().Add(button.get());
    BarItemLink* link = second.ItemLinks().Add(button.get());
    link->Data = 42;
    EXPECT_EQ(link->Index(), 0);
    EXPECT_EQ(button->Links().size(), 2u);
    EXPECT_EQ(shown(first), QStringList{"Shared"});
    EXPECT_EQ(shown(second), QStringList{"Shared"});

    button.reset();
    EXPECT_EQ(first.ItemLinks().Count(), 0);
    EXPECT_EQ(second.ItemLinks().Count(), 0);
    EXPECT_TRUE(shown(first).isEmpty());
}

TEST(BarLayer, PopupRunsBeforeTheMenuIsBuiltAndCloseUpAfter) {
    Entries entries;
    BarButton* a = entries.add("A");
    entries.add("B", true);
    QStringList events;
    entries.menu.OnPopup = [&](BarSubItem*) {
        events << QStringLiteral("popup");
        a->SetVisible(false);
    };
    entries.menu.OnCloseUp = [&](BarSubItem*) { events << QStringLiteral("closeup"); };
    EXPECT_EQ(shown(entries.menu), QStringList{"B"});
    entries.menu.CloseUp();
    EXPECT_EQ(events, (QStringList{"popup", "closeup"}));
}

TEST(BarLayer, ButtonsShowTheirStateAndClick) {
    BarButton button;
    int clicks = 0;
    button.OnClick = [&](BarButton*) { ++clicks; };
    button.SetCaption(QStringLiteral("&Print"));
    button.SetHint(QStringLiteral("Prints it"));
    button.SetShortCut(0x4050);
    button.SetEnabled(false);
    QAction* action = button.action();
    EXPECT_EQ(action->text(), QStringLiteral("&Print"));
    EXPECT_EQ(action->statusTip(), QStringLiteral("Prints it"));
    EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), QStringLiteral("Ctrl+P"));
    EXPECT_FALSE(action->isEnabled());

    button.SetButtonStyle(BarButton::Style::Check);
    button.SetDown(true);
    EXPECT_TRUE(action->isCheckable() && action->isChecked());
    button.SetButtonStyle(BarButton::Style::Default);
    button.SetDown(false);
    EXPECT_FALSE(action->isCheckable() || action->isChecked());

    button.SetEnabled(true);
    action->trigger();
    EXPECT_EQ(clicks, 1);
}

TEST(BarLayer, HintsReachTheStatusBarAndStayOpenButtonsKeepTheMenuOpen) {
    QMainWindow window;
    Entries entries;
    entries.menu.SetCaption(QStringLiteral("Send To"));
    BarButton* mail = entries.add("Mail");
    mail->SetHint(QStringLiteral("Sends it by mail"));
    mail->SetCloseSubMenuOnClick(false);
    window.menuBar()->addAction(entries.menu.action());
    QStatusBar* statusBar = window.statusBar();
    window.show();
    window.menuBar()->setActiveAction(entries.menu.action());
    QMenu* menu = entries.menu.Menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));

    menu->setActiveAction(mail->action());
    EXPECT_EQ(statusBar->currentMessage(), QStringLiteral("Sends it by mail"));

    int clicks = 0;
    mail->OnClick = [&](BarButton*) { ++clicks; };
    const QRect place = menu->actionGeometry(mail->action());
    QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(menu->isVisible()) << "the menu stays open";
    menu->close();
}

TEST(BarLayer, GlyphsShowMagentaAsTransparent) {
    BarButton button;
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(qRgb(255, 0, 255));
    glyph.setPixel(3, 3, qRgb(0, 128, 0));
    button.SetGlyph(glyph);
    const QImage icon =
        button.action()->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(icon.pixel(3, 3), qRgb(0, 128, 0));
}

TEST(BarLayer, EventHandlerErrorsAreReportedNotThrown) {
    QStringList reported;
    setErrorReporter(
        [&](const std::exception& error) { reported << QString::fromUtf8(error.what()); });
    BarButton button;
    button.OnClick = [](BarButton*) {
        throw rv::Error(QStringLiteral("EOleException"), QStringLiteral("Boom"));
    };
    button.Click();
    button.OnClick = [](BarButton*) {
        throw rv::Error(QStringLiteral("EAbort"), QStringLiteral("Silent"));
    };
    button.Click();
    EXPECT_EQ(reported, QStringList{"Boom"});
    setErrorReporter([](const std::exception&) {});
}

TEST(BarManager, ShortcutsWorkWhileMenusAreClosed) {
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    BarManager manager(&window);
    Entries entries;
    manager.AddRoot(&entries.menu);
    BarButton* hidden = entries.add("Hidden", false, false);
    BarButton* disabled = entries.add("Disabled");
    BarButton* target = entries.add("Target");
    for (BarButton* button : {hidden, disabled, target})
        button->SetShortCut(0x404D); // Ctrl+M
    disabled->SetEnabled(false);
    QStringList clicked;
    for (BarButton* button : {hidden, disabled, target})
        button->OnClick = [&](BarButton* sender) { clicked << sender->Caption(); };

    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(clicked, QStringList{"Target"});

    // A nested submenu is reached too, after the entries of its list before it.
    BarSubItem nested;
    BarButton deep;
    deep.SetShortCut(0x4051); // Ctrl+Q
    deep.OnClick = [&](BarButton*) { clicked << QStringLiteral("Deep"); };
    nested.ItemLinks().Add(&deep);
    entries.menu.ItemLinks().Add(&nested);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(clicked, (QStringList{"Target", "Deep"}));

    target->SetEnabled(false);
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(clicked.size(), 2);
    entries.menu.ItemLinks().Clear();
}
