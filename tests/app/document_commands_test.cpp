// SPDX-License-Identifier: GPL-3.0-or-later
// The File commands of the main window, driven as a user would, with the boxes and dialogs
// answered through the prompter.

#include "editor_test_support.h"

#include "app/recovery_copy.h"
#include "app/script_memo.h"
#include "document/error.h"
#include "document/send_plugin.h"
#include "menus/bar_items.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace rv::test {
namespace {

using app::TForm_Main;

class DocumentCommands : public ::testing::Test {
protected:
    // A plug-in file of our own in a scratch folder.
    QString writeSample(const QString& name = QStringLiteral("sample.rvplg")) {
        TSendPlugIn plugIn;
        plugIn.SetPlugInName(QStringLiteral("Sample"));
        plugIn.Items().Add()->SetCaption(QStringLiteral("Only"));
        const QString path = folder.filePath(name);
        plugIn.SaveToFile(path, true);
        return path;
    }
    QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A change the save question protects, in a property whose field does not have the focus
    // (leaving a field writes its value back).
    void modify(TForm_Main& window) {
        window.PlugIn()->SetCreator(window.PlugIn()->Creator() + QStringLiteral(" changed"));
    }

    PrompterScope prompter;
    QTemporaryDir folder;
};

TEST_F(DocumentCommands, StartedWithoutArgumentsOffersOnlyNewOpenAndExit) {
    TForm_Main window(withoutHost());
    showWindow(window);
    EXPECT_EQ(window.PlugIn(), nullptr);
    EXPECT_FALSE(window.Panel_Main->isVisible());
    for (QAction* enabled : {window.Action_FileNew, window.Action_FileOpen, window.Action_FileExit})
        EXPECT_TRUE(enabled->isEnabled()) << enabled->text().toStdString();
    for (QAction* disabled : {window.Action_FileSave, window.Action_FileSaveAs,
                              window.Action_FileClose, window.Action_ViewScriptProperties,
                              window.Action_ViewMenuItems, window.Action_ViewScriptingFull})
        EXPECT_FALSE(disabled->isEnabled()) << disabled->text().toStdString();
    EXPECT_FALSE(window.dxBarSubItem_SendToTestMain->Enabled());
    EXPECT_FALSE(window.dxBarSubItem_SendToTestContext->Enabled());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Corvell Rivelin Send To Plug In Editor"));
}

// Without Rivelin the error shows once and the editor works on, with its test menus disabled.
TEST_F(DocumentCommands, AFailedConnectionIsReportedAndEditingGoesOn) {
    app::MainWindowOptions options;
    options.hostLink = []() -> std::unique_ptr<scripting::HostLink> {
        throw Error(QStringLiteral("EOleSysError"), QStringLiteral("Rivelin cannot be started"));
    };
    TForm_Main window(options);
    showWindow(window);
    EXPECT_EQ(prompter->errors, QStringList{QStringLiteral("Rivelin cannot be started.")});
    EXPECT_EQ(window.hostLink(), nullptr);
    EXPECT_FALSE(window.dxBarSubItem_SendToMain->Enabled());
    ASSERT_TRUE(window.NewPlugIn());
    QApplication::processEvents();
    EXPECT_TRUE(window.Action_FileSave->isEnabled());
    EXPECT_FALSE(window.dxBarSubItem_SendToTestMain->Enabled());
}

TEST_F(DocumentCommands, StartedWithAPathShowsItOnceAtTheFirstShow) {
    TForm_Main window(withoutHost(kDemo));
    EXPECT_EQ(window.PlugIn(), nullptr) << "nothing loads before the first show";
    showWindow(window);
    ASSERT_NE(window.PlugIn(), nullptr);
    EXPECT_EQ(window.FileName(), kDemo);
    EXPECT_TRUE(window.Panel_Main->isVisible());
    EXPECT_EQ(window.CurrentPanel(), window.Panel_Properties);
    EXPECT_FALSE(window.PlugIn()->IsModified());

    TSendPlugIn* shown = window.PlugIn();
    window.hide();
    showWindow(window);
    EXPECT_EQ(window.PlugIn(), shown) << "a second show does not reload";
    EXPECT_TRUE(prompter->errors.isEmpty());
}

TEST_F(DocumentCommands, AFileThatIsNoPlugInReportsAndLeavesTheWindowEmpty) {
    const QString path = folder.filePath(QStringLiteral("text.rvplg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a plug-in");
    file.close();
    TForm_Main window(withoutHost(path));
    showWindow(window);
    ASSERT_EQ(prompter->errors.size(), 1);
    EXPECT_TRUE(prompter->errors[0].endsWith(u'.')) << prompter->errors[0].toStdString();
    EXPECT_EQ(window.PlugIn(), nullptr);
    EXPECT_TRUE(window.FileName().isEmpty());
    EXPECT_FALSE(window.Panel_Main->isVisible());
}

TEST_F(DocumentCommands, NewGivesOneItemTheGlobalCommentAndTheBuiltInImages) {
    TForm_Main window(withoutHost());
    showWindow(window);
    ASSERT_TRUE(window.NewPlugIn());
    ASSERT_EQ(window.PlugIn()->Items().Count(), 1);
    EXPECT_EQ(window.PlugIn()->Items()[0]->Caption(), QStringLiteral("New Item"));
    EXPECT_EQ(window.PlugIn()->GlobalCode(), QStringLiteral("'Enter Global Code Here"));
    EXPECT_EQ(window.PlugIn()->Images().Count(), 3);
    EXPECT_TRUE(window.FileName().isEmpty());
    EXPECT_EQ(window.CurrentPanel(), window.Panel_Properties);
    EXPECT_TRUE(window.ClosePlugIn());
    EXPECT_TRUE(prompter->boxes.isEmpty()) << "an untouched new plug-in closes without a question";
}

// The save question before Close: each answer, for a plug-in that has a file.
TEST_F(DocumentCommands, TheSaveQuestionsThreeAnswers) {
    const QString path = writeSample();
    struct Case {
        int answer;
        bool closes;
        bool saved;
    };
    for (const Case& c :
         {Case{IdCancel, false, false}, Case{IdNo, true, false}, Case{IdYes, true, true}}) {
        TForm_Main window(withoutHost(path));
        showWindow(window);
        modify(window);
        prompter->boxes.clear();
        prompter->answers = {c.answer};
        EXPECT_EQ(window.ClosePlugIn(), c.closes) << c.answer;
        EXPECT_EQ(prompter->boxes,
                  QStringList{QStringLiteral("Save changes to this Plug In (\"%1\")?")
                                  .arg(QFileInfo(path).fileName())});
        EXPECT_EQ(window.PlugIn() == nullptr, c.closes);
        TSendPlugIn reread;
        reread.LoadFromFile(path);
        EXPECT_EQ(reread.Creator().endsWith(QStringLiteral("changed")), c.saved) << c.answer;
        if (!c.closes) {
            EXPECT_TRUE(window.PlugIn()->IsModified());
            window.PlugIn()->MarkUnmodified(); // the window goes without a question
        }
    }
}

// The open plug-in stays until another has been read: a cancelled dialog or a file that
// cannot be read leaves it, and the error names the file.
TEST_F(DocumentCommands, OpenKeepsThePlugInUntilAnotherIsRead) {
    const QString sample = writeSample();
    TForm_Main window(withoutHost(sample));
    showWindow(window);
    TSendPlugIn* before = window.PlugIn();
    EXPECT_FALSE(window.OpenPlugIn());
    EXPECT_EQ(window.PlugIn(), before);
    ASSERT_EQ(prompter->dialogs.size(), 1u);
    const FileDialogRequest& dialog = prompter->dialogs[0];
    EXPECT_EQ(dialog.mode, FileDialogRequest::Mode::Open);
    EXPECT_EQ(dialog.filter, QStringLiteral("Rivelin \"Send To\" Plug Ins (*.rvplg)|*.rvplg"));
    EXPECT_EQ(dialog.defaultExtension, QStringLiteral(".rvplg"));
    EXPECT_EQ(dialog.fileName, sample);

    const QString broken = folder.filePath(QStringLiteral("broken.rvplg"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a plug-in");
    file.close();
    prompter->files = {QStringList{broken}};
    EXPECT_FALSE(window.OpenPlugIn());
    EXPECT_EQ(window.PlugIn(), before);
    EXPECT_EQ(window.FileName(), sample);
    ASSERT_EQ(prompter->errors.size(), 1);
    EXPECT_TRUE(prompter->errors[0].startsWith(
        QStringLiteral("Cannot open \"%1\".\n").arg(QDir::toNativeSeparators(broken))))
        << prompter->errors[0].toStdString();

    prompter->files = {QStringList{kDemo}};
    EXPECT_TRUE(window.OpenPlugIn());
    EXPECT_EQ(window.FileName(), kDemo);
}

TEST_F(DocumentCommands, SavingANeverSavedPlugInAsksForANameAndRecordsIt) {
    TForm_Main window(withoutHost());
    showWindow(window);
    window.NewPlugIn();
    modify(window);
    EXPECT_FALSE(window.SavePlugIn()) << "the dialog was cancelled";
    EXPECT_TRUE(window.PlugIn()->IsModified());
    EXPECT_TRUE(window.FileName().isEmpty());
    ASSERT_EQ(prompter->dialogs.size(), 1u);
    EXPECT_EQ(prompter->dialogs[0].mode, FileDialogRequest::Mode::Save);
    EXPECT_TRUE(prompter->dialogs[0].overwritePrompt);

    const QString path = folder.filePath(QStringLiteral("fresh.rvplg"));
    prompter->files = {QStringList{path}};
    EXPECT_TRUE(window.SavePlugIn());
    EXPECT_EQ(window.FileName(), path);
    EXPECT_FALSE(window.PlugIn()->IsModified());
    TSendPlugIn reread;
    reread.LoadFromFile(path);
    EXPECT_EQ(reread.FileNameSaved(), QStringLiteral("fresh.rvplg"));
    EXPECT_FALSE(reread.GetDigest() != window.PlugIn()->GetDigest());
}

TEST_F(DocumentCommands, SaveAsCancelledKeepsTheOldName) {
    const QString path = writeSample();
    TForm_Main window(withoutHost(path));
    showWindow(window);
    modify(window);
    EXPECT_FALSE(window.SavePlugInAs());
    EXPECT_EQ(window.FileName(), path);
    EXPECT_TRUE(window.SavePlugIn());
    TSendPlugIn reread;
    reread.LoadFromFile(path);
    EXPECT_TRUE(reread.Creator().endsWith(QStringLiteral("changed")));
}

// A write cut short (here by the file-size limit, which holds for every user) is reported,
// the plug-in stays modified and the previous file stays whole.
TEST_F(DocumentCommands, AFailedSaveLeavesThePlugInModifiedAndTheOldFileWhole) {
    const QString path = writeSample();
    const QByteArray before = bytesOf(path);
    TForm_Main window(withoutHost(path));
    showWindow(window);
    window.PlugIn()->SetDescription(QString(4096, u'x'));

    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = window.SavePlugIn();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(prompter->errors.size(), 1);
    EXPECT_TRUE(window.PlugIn()->IsModified());
    EXPECT_EQ(bytesOf(path), before);
}

TEST_F(DocumentCommands, AFailedSaveInsideTheQuestionStopsTheClose) {
    TForm_Main window(withoutHost());
    showWindow(window);
    window.NewPlugIn();
    modify(window);
    prompter->answers = {IdYes}; // then the save dialog is cancelled
    EXPECT_FALSE(window.ClosePlugIn());
    EXPECT_NE(window.PlugIn(), nullptr);
    EXPECT_TRUE(window.PlugIn()->IsModified());
}

TEST_F(DocumentCommands, ExitAsksAndCancelKeepsTheWindow) {
    TForm_Main window(withoutHost(writeSample()));
    showWindow(window);
    modify(window);
    prompter->answers = {IdCancel};
    window.Action_FileExit->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_NE(window.PlugIn(), nullptr);
    prompter->answers = {IdNo};
    window.Action_FileExit->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(prompter->boxes.size(), 2);
}

TEST_F(DocumentCommands, AValueStillBeingTypedIsSaved) {
    const QString path = writeSample();
    TForm_Main window(withoutHost(path));
    showWindow(window);
    window.Action_ViewGlobalScript->trigger();
    ASSERT_TRUE(window.Memo_ScriptGlobal->hasFocus());
    window.Memo_ScriptGlobal->SetText(QStringLiteral("Dim typed\r\ntyped = 1"));
    window.Action_FileSave->trigger();
    TSendPlugIn reread;
    reread.LoadFromFile(path);
    EXPECT_EQ(reread.GlobalCode(), QStringLiteral("Dim typed\r\ntyped = 1"));
}

// Typing a killed editor never saved comes back at the next start, as a modified plug-in once
// restored; No drops it. A clean end leaves no copy.
TEST_F(DocumentCommands, AKilledEditorsChangesAreOfferedBack) {
    const QString path = writeSample();
    QDir recovery(app::RecoveryCopy::Folder());
    recovery.removeRecursively();
    QTemporaryDir left; // the copy as a killed editor leaves it
    {
        TForm_Main window(withoutHost(path));
        showWindow(window);
        window.Action_ViewGlobalScript->trigger();
        QTest::keyClicks(window.Memo_ScriptGlobal, QStringLiteral("typed = 1"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return recovery.entryList(QDir::Files).size() == 2; },
                                    5 * app::RecoveryCopy::kDelayMilliseconds));
        for (const QString& name : recovery.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(recovery.filePath(name), left.filePath(name)));
        window.PlugIn()->MarkUnmodified();
    }
    EXPECT_TRUE(recovery.entryList(QDir::Files).isEmpty());
    const auto leaveCopy = [&] {
        for (const QString& name : QDir(left.path()).entryList(QDir::Files))
            QFile::copy(left.filePath(name), recovery.filePath(name));
    };

    leaveCopy();
    prompter->answers = {IdNo};
    {
        TForm_Main window(withoutHost(path));
        showWindow(window);
        ASSERT_EQ(prompter->boxes.size(), 1);
        EXPECT_TRUE(prompter->boxes[0].startsWith(QStringLiteral("Changes to \"sample.rvplg\"")))
            << prompter->boxes[0].toStdString();
        EXPECT_FALSE(window.PlugIn()->GlobalCode().contains(QStringLiteral("typed")));
        EXPECT_FALSE(window.PlugIn()->IsModified());
    }
    EXPECT_TRUE(recovery.entryList(QDir::Files).isEmpty());

    leaveCopy();
    prompter->answers = {IdYes};
    TForm_Main window(withoutHost(path));
    showWindow(window);
    EXPECT_TRUE(window.PlugIn()->GlobalCode().startsWith(QStringLiteral("typed = 1")));
    EXPECT_TRUE(window.PlugIn()->IsModified());
    EXPECT_EQ(window.FileName(), path);
    EXPECT_EQ(recovery.entryList(QDir::Files).size(), 2); // until it is saved or given up
    window.Action_FileSave->trigger();
    EXPECT_TRUE(recovery.entryList(QDir::Files).isEmpty());
}

} // namespace
} // namespace rv::test
