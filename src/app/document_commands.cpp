// The File commands: creating, opening, saving and closing the one plug-in the window holds,
// the question that protects unsaved changes, and the plug-in file dialogs.

#include "app/main_window.h"

#include "app/compile_checker.h"
#include "app/header_panel.h"
#include "document/error.h"
#include "menus/bar_items.h"
#include "scripting/prompter.h"

#include <QApplication>

namespace rv::app {

namespace {

const QString kPlugInFilter = QStringLiteral("Rivelin \"Send To\" Plug Ins (*.rvplg)|*.rvplg");
const QString kPlugInExtension = QStringLiteral(".rvplg");

} // namespace

bool TForm_Main::PromptForPlugInFile(QString& fileName, bool save) {
    FileDialogRequest request;
    request.mode = save ? FileDialogRequest::Mode::Save : FileDialogRequest::Mode::Open;
    request.filter = kPlugInFilter;
    request.defaultExtension = kPlugInExtension;
    request.initialFolder = PlugInsFolder;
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
    if (!PlugIn || !PlugIn->IsModified())
        return true;
    switch (AskYesNoCancel(QStringLiteral("Save changes to this Plug In?"))) {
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
    if (CurrentPanel)
        CurrentPanel->hide();
    CurrentItem = nullptr;
    CurrentPanel = nullptr;
    MenuItemsNode = nullptr;
    FileName.clear();
    if (PlugIn) {
        // The panels and the list refer to the plug-in's items: they let go first.
        ClearPlugInViews();
        delete PlugIn;
        PlugIn = nullptr;
    }
    Panel_Main->hide();
    m_compileChecker->CheckNow(); // its marks and message go with the plug-in
    UpdateActions();
    return true;
}

bool TForm_Main::NewPlugIn() {
    if (!ClosePlugIn())
        return false;
    FileName.clear();
    PlugIn = new TSendPlugIn(this);
    PlugIn->Images() = *DefaultMenuImages;
    PlugIn->Items().Add()->SetCaption(QStringLiteral("New Item"));
    PlugIn->SetGlobalCode(QStringLiteral("'Enter Global Code Here"));
    ShowPlugIn();
    return true;
}

bool TForm_Main::OpenPlugIn() {
    if (!ClosePlugIn())
        return false;
    QString chosen = FileName;
    if (!PromptForPlugInFile(chosen, false))
        return false;
    return LoadPlugIn(chosen);
}

bool TForm_Main::LoadPlugIn(const QString& path) {
    FileName = path;
    try {
        if (PlugIn) {
            ClearPlugInViews();
            delete PlugIn;
            PlugIn = nullptr;
        }
        PlugIn = new TSendPlugIn(this);
        PlugIn->LoadFromFile(path);
        ShowPlugIn();
        return true;
    } catch (const std::exception& error) {
        ShowStandardError(error);
        ClearPlugInViews();
        delete PlugIn;
        PlugIn = nullptr;
        FileName.clear();
        CurrentPanel = nullptr;
        CurrentItem = nullptr;
        MenuItemsNode = nullptr;
        Panel_Main->hide();
        UpdateActions();
        return false;
    }
}

void TForm_Main::ShowPlugIn() {
    ImageList_Menu = PlugIn->Images();
    ImagesChanged();
    PlugIn->MarkUnmodified();
    ResetUndoHistory();
    RebuildShortcutList(nullptr);
    DockShortcutPanel();
    Panel_Main->show();
    UpdateActions(); // the view commands are enabled from now on
    Action_ViewScriptProperties->trigger();
}

bool TForm_Main::SavePlugIn() {
    CommitFocusedEdit();
    if (!PlugIn)
        return false;
    if (FileName.isEmpty())
        return SavePlugInAs();
    try {
        PlugIn->SaveToFile(FileName, true);
        PlugIn->MarkUnmodified();
    } catch (const std::exception& error) {
        ShowStandardError(error);
        return false;
    }
    LockPlugInID();
    return true;
}

bool TForm_Main::SavePlugInAs() {
    const QString remembered = FileName;
    QString chosen = FileName;
    bool saved = false;
    if (PromptForPlugInFile(chosen, true)) {
        FileName = chosen;
        saved = SavePlugIn();
    }
    if (!saved)
        FileName = remembered;
    return saved;
}

void TForm_Main::ActionList_FileUpdate() {
    const bool open = PlugIn != nullptr;
    Action_FileClose->setEnabled(open);
    Action_FileSave->setEnabled(open);
    Action_FileSaveAs->setEnabled(open);
    // Without Rivelin (its connection failed at start-up) there is nothing to test against.
    dxBarSubItem_SendToTestMain->SetEnabled(open && HasHostObject());
    dxBarSubItem_SendToTestContext->SetEnabled(open && HasHostObject());
}

} // namespace rv::app
