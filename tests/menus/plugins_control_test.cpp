// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_test_support.h"
#include "menus/bar_items.h"
#include "menus/key_state.h"
#include "menus/menu_text.h"
#include "menus/plugins_control.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace rv;
using rv::menus::BarSubItem;
using rv::test::addItem;

namespace {

// A plugins folder with the two "Send To" submenus of the editor bound to it.
struct Installed {
    test::PrompterScope prompter;
    QTemporaryDir folder;
    vbs::Ref<test::LogObject> log = vbs::makeRef<test::LogObject>();
    BarSubItem mainMenu, contextMenu;
    std::unique_ptr<TSendPlugInsControl> control;

    // A plug-in file with one item per caption; each OnExecute logs "<file>:<caption>".
    void write(const QString& name, const QStringList& captions, const QString& globalCode = {},
               const QString& onUpdate = {}) {
        TSendPlugIn plugIn;
        plugIn.SetPlugInName(name);
        plugIn.SetGlobalCode(globalCode);
        for (const QString& caption : captions)
            addItem(plugIn.Items(), caption, QStringLiteral("Log.Add \"%1:%2\"").arg(name, caption),
                    onUpdate);
        plugIn.SaveToFile(folder.filePath(name), true);
    }

    void writeRaw(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void start(bool showErrors = true) {
        TSendPlugInsControlLoadParams params;
        params.Folder = folder.path();
        params.ShowErrors = showErrors;
        params.ScriptObjectName = QStringLiteral("Log");
        params.HostObject = log;
        params.SubItems = {{&mainMenu, false}, {&contextMenu, true}};
        control = std::make_unique<TSendPlugInsControl>(params);
        control->SetActive(true);
    }

    QStringList shown(BarSubItem& menu) {
        const QStringList lines = menus::describeMenu(menu);
        menu.CloseUp();
        return lines;
    }

    // Waits for the reload that follows a change of the folder.
    bool waitForReload() {
        bool reloaded = false;
        control->OnReload = [&](TSendPlugInsControl*) { reloaded = true; };
        return QTest::qWaitFor([&] { return reloaded; }, 5000);
    }
};

} // namespace

TEST(InstalledPlugIns, FilesLoadInNameOrderIntoBothSubmenus) {
    Installed installed;
    installed.write(QStringLiteral("b.rvplg"), {QStringLiteral("b1"), QStringLiteral("b2")});
    installed.write(QStringLiteral("A.rvplg"), {QStringLiteral("a1"), QStringLiteral("a2")});
    installed.write(QStringLiteral("c.RVPLG"), {QStringLiteral("c1")});
    installed.write(QStringLiteral("d.rvplg1"), {QStringLiteral("ignored")});
    installed.start();
    const QStringList expected{"a1", "a2", "b1", "b2", "c1"};
    EXPECT_EQ(installed.shown(installed.mainMenu), expected);
    EXPECT_EQ(installed.shown(installed.contextMenu), expected);
    EXPECT_TRUE(installed.prompter.boxes().isEmpty());

    menus::clickPath(installed.contextMenu, {QStringLiteral("b2")});
    EXPECT_EQ(installed.log->entries, QStringList{"b.rvplg:b2"});
}

TEST(InstalledPlugIns, BrokenPlugInsAreAnnouncedOnceAndLeftOut) {
    Installed installed;
    installed.write(QStringLiteral("1 good.rvplg"), {QStringLiteral("Good")});
    installed.writeRaw(QStringLiteral("2 broken.rvplg"), "not a plug-in");
    installed.write(QStringLiteral("3 script.rvplg"), {QStringLiteral("Never")},
                    QStringLiteral("If Then"));
    installed.write(QStringLiteral("4 last.rvplg"), {QStringLiteral("Last")});
    installed.start();
    const QStringList& boxes = installed.prompter.boxes();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(
        boxes[0],
        QStringLiteral("The following \"Send To\" Plug In failed to load.\n\nPlug In File: %1\n\n"
                       "Error (EReadError) Invalid stream format")
            .arg(installed.folder.filePath(QStringLiteral("2 broken.rvplg"))));
    EXPECT_TRUE(
        boxes[1].startsWith(QStringLiteral("An error occurred while loading the \"Send To\" Plug "
                                           "In script code.\n\nPlug In Name: 3 script.rvplg")));
    EXPECT_EQ(installed.shown(installed.mainMenu), (QStringList{"Good", "Last"}));
    EXPECT_EQ(installed.shown(installed.contextMenu), (QStringList{"Good", "Last"}));

    installed.control->Reload();
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(installed.shown(installed.mainMenu), (QStringList{"Good", "Last"}));
}

TEST(InstalledPlugIns, NothingIsAnnouncedWithShowErrorsOff) {
    Installed installed;
    installed.writeRaw(QStringLiteral("broken.rvplg"), "TPF0");
    installed.start(false);
    EXPECT_TRUE(installed.prompter.boxes().isEmpty());
    EXPECT_EQ(installed.shown(installed.mainMenu), QStringList{"(No plug-ins)  [disabled]"});
}

TEST(InstalledPlugIns, ChangesOfTheFolderReloadWithoutMessages) {
    Installed installed;
    installed.write(QStringLiteral("first.rvplg"), {QStringLiteral("First")});
    installed.start();
    ASSERT_EQ(installed.shown(installed.mainMenu), QStringList{"First"});

    installed.write(QStringLiteral("second.rvplg"), {QStringLiteral("Second")});
    installed.writeRaw(QStringLiteral("third.rvplg"), "broken");
    ASSERT_TRUE(installed.waitForReload());
    EXPECT_EQ(installed.shown(installed.mainMenu), (QStringList{"First", "Second"}));

    // A write to an existing file is a change too.
    installed.write(QStringLiteral("first.rvplg"), {QStringLiteral("First again")});
    ASSERT_TRUE(installed.waitForReload());
    EXPECT_EQ(installed.shown(installed.contextMenu), (QStringList{"First again", "Second"}));
    EXPECT_TRUE(installed.prompter.boxes().isEmpty());
}

TEST(InstalledPlugIns, ABurstOfChangesLeadsToOneReload) {
    Installed installed;
    installed.start();
    int reloads = 0;
    installed.control->OnReload = [&](TSendPlugInsControl*) { ++reloads; };
    for (int i = 0; i < 20; ++i)
        installed.write(QStringLiteral("burst%1.rvplg").arg(i, 2, 10, QLatin1Char('0')),
                        {QStringLiteral("x")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return reloads > 0; }, 5000));
    QTest::qWait(3 * TSendPlugInsControl::kReloadDelayMs);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(installed.shown(installed.mainMenu).size(), 20);
}

TEST(InstalledPlugIns, UpdateErrorsShowOnlyWhileCtrlIsHeld) {
    Installed installed;
    installed.write(QStringLiteral("faulty.rvplg"), {QStringLiteral("Faulty")}, {},
                    QStringLiteral("Err.Raise 5"));
    installed.start();
    bool ctrl = false;
    setKeyStateProvider([&](int key) { return key == VK_CONTROL && ctrl; });
    installed.shown(installed.contextMenu);
    EXPECT_TRUE(installed.prompter.boxes().isEmpty());
    ctrl = true;
    installed.shown(installed.contextMenu);
    ASSERT_EQ(installed.prompter.boxes().size(), 1);
    EXPECT_TRUE(installed.prompter.boxes()[0].startsWith(
        QStringLiteral("An error occurred while updating a \"Send To\" Plug In menu item state.")));
    setKeyStateProvider([](int) { return false; });
}

TEST(InstalledPlugIns, EntriesFollowTheActiveState) {
    Installed installed;
    installed.write(QStringLiteral("one.rvplg"), {QStringLiteral("One")});
    installed.start();
    installed.control->SetActive(false);
    EXPECT_EQ(installed.shown(installed.mainMenu), QStringList{"One  [disabled]"});
    installed.control->SetActive(true);
    EXPECT_EQ(installed.shown(installed.mainMenu), QStringList{"One"});
}

TEST(InstalledPlugIns, AMissingFolderGivesSubmenusThatSaySo) {
    Installed installed;
    installed.folder.remove();
    installed.start();
    EXPECT_EQ(installed.shown(installed.mainMenu), QStringList{"(No plug-ins)  [disabled]"});
    EXPECT_TRUE(installed.prompter.boxes().isEmpty());
}
