// The data panels that edit the plug-in's properties, the current menu item and the menu
// images, and the commands of the menu item tree.

#include "app/main_window.h"

#include "app/script_memo.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"

#include <QLabel>
#include <QVBoxLayout>

namespace rv::app {

namespace {

QWidget* placeholderPanel(const QString& title) {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    auto* label = new QLabel(title, panel);
    label->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(label);
    layout->addStretch();
    return panel;
}

} // namespace

QWidget* TForm_Main::CreatePropertiesPanel() {
    return placeholderPanel(QStringLiteral("Plug In Properties"));
}

QWidget* TForm_Main::CreateMenuItemsPanel() {
    return placeholderPanel(QStringLiteral("Menu Item"));
}

QWidget* TForm_Main::CreateImagesPanel() {
    return placeholderPanel(QStringLiteral("Menu Images"));
}

void TForm_Main::ClearPlugInViews() {
    CurrentItem = nullptr;
    ShortcutList->clear();
    MenuItemsNode = nullptr;
}

void TForm_Main::ImagesChanged() {}

void TForm_Main::LockPlugInID() {}

void TForm_Main::LoadPlugInProperties() {
    if (PlugIn)
        Memo_ScriptGlobal->SetText(PlugIn->GlobalCode());
}

void TForm_Main::ShowSelectedItem(TSendPlugInItem* item) {
    CurrentItem = item;
    ShowPanel(Action_ViewMenuItems);
}

void TForm_Main::Action_ViewMenuItemsExecute() {
    if (PlugIn && !CurrentItem && PlugIn->Items().Count() > 0)
        RebuildShortcutList(PlugIn->Items()[0]);
    else
        ShowPanel(Action_ViewMenuItems);
}

void TForm_Main::ActionList_MenuItemsUpdate() {
    const bool onItems = CurrentPanel != nullptr && CurrentPanel == Panel_MenuItems;
    for (QAction* action : {Action_MenuItemsNew, Action_MenuItemsNewSub, Action_MenuItemsDelete,
                            Action_MenuItemsMoveUp, Action_MenuItemsMoveDown,
                            Action_MenuItemsPromote, Action_MenuItemsDemote})
        action->setEnabled(onItems);
}

void TForm_Main::Action_MenuItemsNewExecute() {}
void TForm_Main::Action_MenuItemsNewSubExecute() {}
void TForm_Main::Action_MenuItemsDeleteExecute() {}
void TForm_Main::Action_MenuItemsMoveUpExecute() {}
void TForm_Main::Action_MenuItemsMoveDownExecute() {}
void TForm_Main::Action_MenuItemsPromoteExecute() {}
void TForm_Main::Action_MenuItemsDemoteExecute() {}

} // namespace rv::app
