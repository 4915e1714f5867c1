// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a desktop program: its title, what it remembers between runs, the recent
// files, the proposed file name, and the test menus while Rivelin cannot be reached.

#include "editor_test_support.h"

#include "app/properties_panel.h"
#include "controls/shortcut_tree_view.h"
#include "document/error.h"
#include "menus/bar_items.h"

#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace rv::test {
namespace {

using app::TForm_Main;

QMenu* menuNamed(const TForm_Main& window, const QString& title) {
    for (QAction* entry : window.menuBar()->actions())
        if (entry->text() == title)
            return entry->menu();
    return nullptr;
}

QAction* entryNamed(QMenu* menu, const QString& text) {
    for (QAction* entry : menu->actions())
        if (entry->text() == text)
            return entry;
    return nullptr;
}

class WindowState : public ::testing::Test {
protected:
    PrompterScope prompter;
    QTemporaryDir folder;
};

TEST_F(WindowState, TheTitleNamesTheFileAndMarksUnsavedChanges) {
    TForm_Main window(withoutHost(kDemo));
    showWindow(window);
    const QString editor = QStringLiteral(" \u2013 Corvell Rivelin Send To Plug In Editor");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("demo.rvplg") + editor);
    window.PlugIn()->SetCreator(QStringLiteral("changed"));
    window.Document().Record(QStringLiteral("Creator"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("demo.rvplg*") + editor);
    prompter->answers = {IdNo};
    ASSERT_TRUE(window.NewPlugIn());
    EXPECT_EQ(prompter->boxes.last(),
              QStringLiteral("Save changes to this Plug In (\"demo.rvplg\")?"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Untitled") + editor);
    ASSERT_TRUE(window.ClosePlugIn());
    EXPECT_EQ(window.windowTitle(), editor.mid(3));
}

TEST_F(WindowState, LayoutAndChoicesAreRememberedBetweenRuns) {
    QList<int> sizes;
    {
        TForm_Main window(withoutHost(kDemo));
        showWindow(window);
        window.resize(900, 700);
        auto* splitter = window.findChild<QSplitter*>(QStringLiteral("FolderSplitter"));
        splitter->setSizes({260, 600});
        sizes = splitter->sizes();
        window.dxBarButton_TestShowErrors->SetDown(false);
        window.Action_ViewProblems->trigger(); // a dock shown
        window.close();
    }
    TForm_Main window(withoutHost(kDemo));
    showWindow(window);
    EXPECT_TRUE(window.findChild<QDockWidget*>(QStringLiteral("Dock_Problems"))->isVisible());
    EXPECT_EQ(window.size(), QSize(900, 700));
    EXPECT_EQ(window.findChild<QSplitter*>(QStringLiteral("FolderSplitter"))->sizes(), sizes);
    EXPECT_FALSE(window.dxBarButton_TestShowErrors->Down());
}

TEST_F(WindowState, RecentFilesListOpenedFilesAndDropThoseGone) {
    const QString gone = folder.filePath(QStringLiteral("gone.rvplg"));
    QSettings().setValue(QStringLiteral("recentFiles"), QStringList{gone});
    TForm_Main window(withoutHost(kDemo));
    showWindow(window);
    QMenu* recent = window.findChild<QMenu*>(QStringLiteral("Menu_RecentFiles"));
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("&1 demo.rvplg"));
    EXPECT_TRUE(window.StatusPanel_Hint->text().contains(QStringLiteral("gone.rvplg")));
    EXPECT_EQ(QSettings().value(QStringLiteral("recentFiles")).toStringList(),
              QStringList{QFileInfo(kDemo).absoluteFilePath()});

    ASSERT_TRUE(window.NewPlugIn());
    recent->actions()[0]->trigger();
    EXPECT_EQ(window.FileName(), kDemo);
}

TEST_F(WindowState, AboutNamesTheLicences) {
    TForm_Main window(withoutHost());
    window.Action_HelpAbout->trigger();
    ASSERT_EQ(prompter->boxes.size(), 1);
    for (const char* licence : {"GNU GPL version 3 or later", "GNU LGPL", "public domain"})
        EXPECT_TRUE(prompter->boxes[0].contains(QLatin1String(licence))) << licence;
}

TEST_F(WindowState, SaveAsProposesThePlugInsName) {
    TForm_Main window(withoutHost());
    showWindow(window);
    ASSERT_TRUE(window.NewPlugIn());
    window.PlugIn()->SetPlugInName(QStringLiteral("Mail: Tools"));
    EXPECT_FALSE(window.SavePlugInAs());
    ASSERT_EQ(prompter->dialogs.size(), 1u);
    EXPECT_EQ(prompter->dialogs[0].fileName, QStringLiteral("Mail_ Tools.rvplg"));
    window.PlugIn()->MarkUnmodified();
}

// Without Rivelin the test menus say why, and the connection can be tried again.
TEST_F(WindowState, TestMenusSayWhyRivelinIsMissingAndConnectAgain) {
    int attempts = 0;
    app::MainWindowOptions options = withoutHost(kDemo, vbs::makeRef<RivelinStub>());
    options.hostLink = [&attempts]() -> std::unique_ptr<scripting::HostLink> {
        if (++attempts == 1)
            throw Error(QStringLiteral("EOleException"), QStringLiteral("Rivelin did not answer."));
        return nullptr;
    };
    TForm_Main window(std::move(options));
    showWindow(window);
    ASSERT_EQ(prompter->errors.size(), 1);
    EXPECT_TRUE(prompter->errors[0].contains(QStringLiteral("Rivelin did not answer.")));
    QMenu* test = menuNamed(window, QStringLiteral("&Test"));
    ASSERT_NE(test, nullptr);
    EXPECT_NE(entryNamed(test, QStringLiteral("Rivelin is not connected: Rivelin did not answer.")),
              nullptr);
    QAction* connect = entryNamed(test, QStringLiteral("&Connect to Rivelin"));
    ASSERT_NE(connect, nullptr);
    ASSERT_TRUE(connect->isVisible() && connect->isEnabled());
    connect->trigger();
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(connect->isVisible()); // connected (here: to the stand-in)
}

TEST_F(WindowState, TheFirstWindowFitsTheScreenAndSmallPanelsScroll) {
    TForm_Main window(withoutHost(kDemo));
    showWindow(window);
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry().topLeft()));
    EXPECT_LE(window.width(), available.width());
    EXPECT_LE(window.height(), available.height());
    EXPECT_GE(window.width(), 632);

    // The shortcut list shows the views' names whole.
    const auto* list = window.ShortcutList();
    const int needed =
        list->fontMetrics().horizontalAdvance(QStringLiteral("Plug In Script Code Preview"));
    EXPECT_GT(list->viewport()->width(), needed + list->iconSize().width());

    window.resize(500, 400);
    QApplication::processEvents();
    const QWidget* panel = window.PropertiesControls;
    EXPECT_GE(panel->height(), panel->minimumSizeHint().height());
    EXPECT_GE(panel->width(), panel->minimumSizeHint().width());
}

TEST_F(WindowState, TheEmptyWindowOffersNewOpenAndRecentFiles) {
    QSettings().setValue(QStringLiteral("recentFiles"),
                         QStringList{QFileInfo(kDemo).absoluteFilePath()});
    TForm_Main window(withoutHost());
    showWindow(window);
    auto* start = window.findChild<QWidget*>(QStringLiteral("StartPage"));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    QStringList buttons;
    for (const QPushButton* button : start->findChildren<QPushButton*>())
        buttons << button->text();
    EXPECT_EQ(buttons, QStringList({"&New", "&Open...", "demo.rvplg"}));
    start->findChildren<QPushButton*>().last()->click();
    EXPECT_EQ(window.FileName(), kDemo);
    EXPECT_FALSE(start->isVisible());
    ASSERT_TRUE(window.ClosePlugIn());
    EXPECT_TRUE(start->isVisible());
}

} // namespace
} // namespace rv::test
