// SPDX-License-Identifier: GPL-3.0-or-later
// The File commands: creating, opening, saving and closing the one plug-in the window holds,
// the question that protects unsaved changes, the plug-in file dialogs, and how the views
// follow when the plug-in is replaced.

#include "app/main_window.h"

#include "app/app_info.h"
#include "app/item_panel.h"
#include "app/properties_panel.h"
#include "app/recovery_copy.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"
#include "document/error.h"
#include "menus/bar_items.h"
#include "scripting/prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace rv::app {

namespace {

const QString kPlugInFilter = QStringLiteral("Rivelin \"Send To\" Plug Ins (*.rvplg)|*.rvplg");
const QString kPlugInExtension = QStringLiteral(".rvplg");

// The plug-in's name as a file name: characters no file name may hold become "_".
QString ProposedFileName(const QString& plugInName) {
    QString name = plugInName.trimmed();
    for (QChar& c : name)
        if (c < u' ' || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    return name.isEmpty() ? QString() : name + kPlugInExtension;
}

} // namespace

bool TForm_Main::PromptForPlugInFile(QString& fileName, bool save) {
    FileDialogRequest request;
    request.mode = save ? FileDialogRequest::Mode::Save : FileDialogRequest::Mode::Open;
    request.filter = kPlugInFilter;
    request.defaultExtension = kPlugInExtension;
    request.initialFolder = m_lastPlugInFolder.isEmpty() ? m_plugInsFolder : m_lastPlugInFolder;
    request.fileName = fileName;
    request.overwritePrompt = save;
    const auto chosen = prompter().FileDialog(request);
    if (!chosen || chosen->isEmpty())
        return false;
    fileName = chosen->front();
    return true;
}

bool TForm_Main::QuerySavePlugIn() {
    CommitFocusedEdit();
    if (!PlugIn() || !PlugIn()->IsModified())
        return true;
    switch (AskYesNoCancel(SaveQuestion())) {
    case IdYes:
        return SavePlugIn();
    case IdNo:
        return true;
    default:
        return false;
    }
}

bool TForm_Main::ClosePlugIn() {
    if (!QuerySavePlugIn())
        return false;
    m_document->Close();
    return true;
}

bool TForm_Main::NewPlugIn() {
    if (!ClosePlugIn())
        return false;
    m_document->New(m_defaultMenuImages);
    ShowPlugIn();
    return true;
}

// The open plug-in stays until the chosen file has been read: a file that cannot be opened
// (or a dialog cancelled) leaves it in place.
bool TForm_Main::OpenPlugIn() {
    if (!QuerySavePlugIn())
        return false;
    QString chosen = FileName();
    if (!PromptForPlugInFile(chosen, false))
        return false;
    return LoadPlugIn(chosen);
}

bool TForm_Main::LoadPlugIn(const QString& path) {
    if (RestoreRecovery(path))
        return true;
    try {
        m_document->Load(path);
    } catch (const Error& error) {
        // The reader's message says what is wrong, not with which file.
        ShowStandardError(
            Error(error.className(), QStringLiteral("Cannot open \"%1\".\n%2")
                                         .arg(QDir::toNativeSeparators(path), error.message())));
        return false;
    } catch (const std::exception& error) {
        ShowStandardError(error);
        return false;
    }
    ShowPlugIn();
    AddRecentFile(path);
    return true;
}

QString TForm_Main::DocumentName() const {
    return FileName().isEmpty() ? QStringLiteral("Untitled") : QFileInfo(FileName()).fileName();
}

QString TForm_Main::SaveQuestion() const {
    return QStringLiteral("Save changes to this Plug In (\"%1\")?").arg(DocumentName());
}

// "demo.rvplg* – <the editor>": the file, a star while it has unsaved changes, then the
// editor's caption and what the debugger adds.
void TForm_Main::UpdateWindowTitle() {
    QString title = QString::fromUtf8(kMainWindowCaption);
    if (PlugIn())
        title = QStringLiteral("%1%2 \u2013 %3")
                    .arg(DocumentName(), PlugIn()->IsModified() ? QStringLiteral("*") : QString(),
                         title);
    if (!m_titleSuffix.isEmpty())
        title += u' ' + m_titleSuffix;
    setWindowTitle(title);
}

void TForm_Main::SetTitleSuffix(const QString& suffix) {
    m_titleSuffix = suffix;
    UpdateWindowTitle();
}

bool TForm_Main::RestoreRecovery(const QString& fileName) {
    const std::optional<RecoveryCopy::Found> found = RecoveryCopy::Find(fileName);
    if (!found)
        return false;
    const QString what = fileName.isEmpty()
                             ? QStringLiteral("a new plug in")
                             : QStringLiteral("\"%1\"").arg(QFileInfo(fileName).fileName());
    const QString question =
        QStringLiteral("Changes to %1 made until %2 were not saved when the editor last ended.\n"
                       "Restore them? (No discards them.)")
            .arg(what, QLocale().toString(found->written, QLocale::ShortFormat));
    const bool restore =
        ShowMessageBox(question, MessageKind::Question, MessageButtons::YesNo, 1) == IdYes;
    if (restore) {
        try {
            m_document->Recover(found->copyPath, fileName);
        } catch (const std::exception& error) {
            ShowStandardError(error);
            RecoveryCopy::Discard(*found);
            return false;
        }
    }
    RecoveryCopy::Discard(*found);
    if (!restore)
        return false;
    ShowPlugIn();
    m_document->MarkUnsaved();
    m_recovery->WriteNow(); // this editor's own copy takes over at once
    return true;
}

void TForm_Main::ShowPlugIn() {
    ImageList_Menu = PlugIn()->Images();
    ImagesChanged();
    m_document->ResetHistory();
    RebuildShortcutList(nullptr);
    if (m_shortcutPanelHidden)
        HideShortcutPanel();
    else
        DockShortcutPanel();
    Panel_Main->show();
    UpdateActions(); // the view commands are enabled from now on
    Action_ViewScriptProperties->trigger();
}

bool TForm_Main::SavePlugIn() {
    CommitFocusedEdit();
    if (!PlugIn())
        return false;
    if (FileName().isEmpty())
        return SavePlugInAs();
    return WritePlugIn(FileName());
}

bool TForm_Main::SavePlugInAs() {
    // A plug-in never saved is proposed under its name.
    QString chosen = FileName();
    if (chosen.isEmpty() && PlugIn())
        chosen = ProposedFileName(PlugIn()->PlugInName());
    if (!PromptForPlugInFile(chosen, true))
        return false;
    CommitFocusedEdit();
    return PlugIn() && WritePlugIn(chosen);
}

bool TForm_Main::WritePlugIn(const QString& path) {
    try {
        m_document->SaveTo(path);
    } catch (const std::exception& error) {
        ShowStandardError(error);
        return false;
    }
    PropertiesControls->SetIDEditable(false);
    AddRecentFile(path);
    return true;
}

void TForm_Main::PlugInReplacing() {
    ItemControls->Load(nullptr);
    PropertiesControls->Release();
    m_shortcutList->clear();
    m_menuItemsNode = nullptr;
}

void TForm_Main::PlugInReplaced() {
    ShowStartPage();
    if (!PlugIn()) {
        if (m_currentPanel)
            m_currentPanel->hide();
        m_currentPanel = nullptr;
        Panel_Main->hide();
    }
    ScheduleActionUpdate();
}

void TForm_Main::ActionList_FileUpdate() {
    const bool open = PlugIn() != nullptr;
    Action_FileClose->setEnabled(open);
    Action_FileSave->setEnabled(open);
    Action_FileSaveAs->setEnabled(open);
    // Without Rivelin (its connection failed at start-up) there is nothing to test against.
    dxBarSubItem_SendToTestMain->SetEnabled(open && HasHostObject());
    dxBarSubItem_SendToTestContext->SetEnabled(open && HasHostObject());
}

} // namespace rv::app
