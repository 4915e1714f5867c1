// SPDX-License-Identifier: GPL-3.0-or-later
// How the editor window hosts the pane: its set-up and the view of the description pages.

#include "apitree/scripting_pane.h"
#include "qt_print.h"
#include "test_support.h"

#include <QAction>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rv::apitree::test {
namespace {

const QString kNoBrowser = QStringLiteral(
    "Rivelin was not able to create the Internet Explorer Web Browser\ncomponent required to "
    "display the Scripting Object Model Descriptions.");

class ScriptingPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settingsDir.path());
        action.setCheckable(true);
    }
    void setFolder(const QString& folder) {
        QSettings settings(QSettings::SystemScope, QStringLiteral("Harrowby"),
                           QStringLiteral("Common Data"));
        settings.setValue(QStringLiteral("API DB/1.0/Path"), folder);
    }

    QTemporaryDir settingsDir;
    PrompterScope prompts;
    QWidget window;
    QAction action;
};

TEST_F(ScriptingPaneTest, SetUpOpensTheSampleDatabaseWithoutASetting) {
    TForm_APITree pane(&window);
    EXPECT_TRUE(SetUpScriptingPane(pane));
    EXPECT_GT(pane.TreeView_Data()->topLevelItemCount(), 0);
    EXPECT_TRUE(prompts.recorded().boxes.isEmpty());
}

TEST_F(ScriptingPaneTest, SetUpFailsWithTheWarningWhenTheSettingPointsNowhere) {
    setFolder(settingsDir.filePath(QStringLiteral("nowhere")));
    TForm_APITree pane(&window);
    EXPECT_FALSE(SetUpScriptingPane(pane));
    ASSERT_EQ(prompts.recorded().boxes.size(), 1);
    EXPECT_TRUE(prompts.recorded().boxes[0].contains(QStringLiteral("nowhere/hbapi.dat")));
}

TEST_F(ScriptingPaneTest, TheViewAttachesShowsDetachesAndHides) {
    TForm_APITree pane(&window);
    ASSERT_TRUE(pane.OpenDatabase(FixtureDatabase()));
    auto* panel = new QWidget(&window);
    auto* splitter = new QWidget(&window);
    window.show();
    TScriptingDescriptions view(pane, panel, splitter);
    EXPECT_FALSE(panel->isVisible());
    for (int round = 0; round < 2; ++round) {
        action.setChecked(true);
        view.Action_ViewScriptingFullExecute(action);
        ASSERT_NE(view.WebBrowser(), nullptr);
        EXPECT_EQ(pane.WebBrowser(), view.WebBrowser());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(splitter->isVisible());
        EXPECT_TRUE(view.WebBrowser()->toPlainText().contains(QStringLiteral("Library: Alpha")));
        QTextBrowser* first = view.WebBrowser();
        action.setChecked(false);
        view.Action_ViewScriptingFullExecute(action);
        EXPECT_EQ(pane.WebBrowser(), nullptr);
        EXPECT_EQ(view.WebBrowser(), first); // kept for the next time
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FALSE(splitter->isVisible());
    }
    EXPECT_TRUE(prompts.recorded().boxes.isEmpty());
}

TEST_F(ScriptingPaneTest, WithoutABrowserEveryAttemptWarnsAndUnchecks) {
    TForm_APITree pane(&window);
    auto* panel = new QWidget(&window);
    TScriptingDescriptions view(pane, panel, nullptr);
    int attempts = 0;
    view.SetBrowserFactory([&](QWidget*) -> QTextBrowser* {
        ++attempts;
        return nullptr;
    });
    for (int round = 1; round <= 2; ++round) {
        action.setChecked(true);
        view.Action_ViewScriptingFullExecute(action);
        EXPECT_FALSE(action.isChecked());
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(attempts, round);
        ASSERT_EQ(prompts.recorded().boxes.size(), round);
        EXPECT_EQ(prompts.recorded().boxes.back(), kNoBrowser);
    }
}

} // namespace
} // namespace rv::apitree::test
