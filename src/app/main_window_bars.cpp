// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: the actions of the four action lists, the "Main Menu" bar and
// the "Standard" toolbar, and the Test menu's entries of the bar layer.

#include "app/main_window.h"

#include "app/app_info.h"
#include "app/artwork.h"
#include "controls/image_list.h"
#include "menus/bar_items.h"
#include "menus/bar_manager.h"
#include "scripting/prompter.h"

#include <QMenuBar>
#include <QToolBar>
#include <QWidgetAction>

namespace rv::app {

QAction* TForm_Main::MakeAction(const QString& caption, const QString& hint, int imageIndex,
                                const QKeySequence& shortcut, void (TForm_Main::*handler)()) {
    auto* action = new QAction(caption, this);
    if (!hint.isEmpty()) {
        // The bar shows shortcuts in its hints.
        action->setToolTip(
            shortcut.isEmpty()
                ? hint
                : QStringLiteral("%1 (%2)").arg(hint, shortcut.toString(QKeySequence::NativeText)));
        action->setStatusTip(hint);
    }
    if (imageIndex >= 0) {
        action->setIcon(ToolbarIcon(imageIndex));
        action->setProperty("imageIndex", imageIndex);
    }
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this,
            [this, handler] { menus::runGuarded([this, handler] { (this->*handler)(); }); });
    return action;
}

void TForm_Main::CreateActions() {
    const QKeySequence none;
    Action_FileNew =
        MakeAction(QStringLiteral("&New"), QStringLiteral("Create new plug in"), 9,
                   QKeySequence(Qt::CTRL | Qt::Key_N), &TForm_Main::Action_FileNewExecute);
    Action_FileOpen =
        MakeAction(QStringLiteral("&Open..."), QStringLiteral("Open a plug in"), 10,
                   QKeySequence(Qt::CTRL | Qt::Key_O), &TForm_Main::Action_FileOpenExecute);
    Action_FileSave =
        MakeAction(QStringLiteral("&Save"), QStringLiteral("Save plug in file"), 33,
                   QKeySequence(Qt::CTRL | Qt::Key_S), &TForm_Main::Action_FileSaveExecute);
    Action_FileSaveAs = MakeAction(QStringLiteral("Save &As..."), {}, -1,
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                                   &TForm_Main::Action_FileSaveAsExecute);
    Action_FileClose =
        MakeAction(QStringLiteral("&Close"), QStringLiteral("Close file"), 8,
                   QKeySequence(Qt::CTRL | Qt::Key_W), &TForm_Main::Action_FileCloseExecute);
    Action_FileExit =
        MakeAction(QStringLiteral("E&xit"), {}, -1, QKeySequence(Qt::CTRL | Qt::Key_Q),
                   &TForm_Main::Action_FileExitExecute);

    Action_EditUndo = MakeAction(QStringLiteral("&Undo"), {}, 7, QKeySequence(Qt::CTRL | Qt::Key_Z),
                                 &TForm_Main::Action_EditUndoExecute);
    // Redo has no picture of its own in the toolbar images.
    Action_EditRedo =
        MakeAction(QStringLiteral("&Redo"), {}, -1, QKeySequence(Qt::CTRL | Qt::Key_Y),
                   &TForm_Main::Action_EditRedoExecute);
    Action_EditCut = MakeAction(QStringLiteral("Cu&t"), {}, 1, QKeySequence(Qt::CTRL | Qt::Key_X),
                                &TForm_Main::Action_EditCutExecute);
    Action_EditCopy = MakeAction(QStringLiteral("&Copy"), {}, 0, QKeySequence(Qt::CTRL | Qt::Key_C),
                                 &TForm_Main::Action_EditCopyExecute);
    Action_EditPaste =
        MakeAction(QStringLiteral("&Paste"), {}, 4, QKeySequence(Qt::CTRL | Qt::Key_V),
                   &TForm_Main::Action_EditPasteExecute);
    Action_EditFind =
        MakeAction(QStringLiteral("&Find..."), {}, 2, QKeySequence(Qt::CTRL | Qt::Key_F),
                   &TForm_Main::Action_EditFindExecute);
    Action_EditReplace =
        MakeAction(QStringLiteral("R&eplace..."), {}, 6, QKeySequence(Qt::CTRL | Qt::Key_H),
                   &TForm_Main::Action_EditReplaceExecute);
    Action_EditGoTo =
        MakeAction(QStringLiteral("&Go To..."), {}, 3, QKeySequence(Qt::CTRL | Qt::Key_G),
                   &TForm_Main::Action_EditGoToExecute);
    // The clipboard commands act on the focused editor, which handles their keys itself. Undo
    // and Redo keys reach the window when the focused editor has nothing of its own to undo
    // (see eventFilter), and then act on the plug-in's history.
    for (QAction* action : {Action_EditCut, Action_EditCopy, Action_EditPaste})
        action->setShortcutContext(Qt::WidgetShortcut);

    // The views by number, in the View menu's order; the object model is the help.
    Action_ViewScriptProperties = MakeAction(QStringLiteral("Plug In &Properties"), {}, 24,
                                             QKeySequence(Qt::CTRL | Qt::Key_1),
                                             &TForm_Main::Action_ViewScriptPropertiesExecute);
    Action_ViewScriptPreview = MakeAction(QStringLiteral("Plug In Script Code Pre&view"), {}, 28,
                                          QKeySequence(Qt::CTRL | Qt::Key_2),
                                          &TForm_Main::Action_ViewScriptPreviewExecute);
    Action_ViewGlobalScript =
        MakeAction(QStringLiteral("Plug In &Global Script"), {}, 28,
                   QKeySequence(Qt::CTRL | Qt::Key_3), &TForm_Main::Action_ViewGlobalScriptExecute);
    Action_ViewImages =
        MakeAction(QStringLiteral("Menu &Images"), {}, 40, QKeySequence(Qt::CTRL | Qt::Key_4),
                   &TForm_Main::Action_ViewImagesExecute);
    Action_ViewMenuItems =
        MakeAction(QStringLiteral("&Menu Items"), {}, 39, QKeySequence(Qt::CTRL | Qt::Key_5),
                   &TForm_Main::Action_ViewMenuItemsExecute);
    Action_ViewScriptingFull =
        MakeAction(QStringLiteral("&Scripting Object Model Descriptions"),
                   QStringLiteral("Scripting Object Model Descriptions"), 41,
                   QKeySequence(Qt::Key_F1), &TForm_Main::Action_ViewScriptingFullExecute);
    m_viewActions = {Action_ViewScriptProperties, Action_ViewScriptPreview,
                     Action_ViewGlobalScript,     Action_ViewMenuItems,
                     Action_ViewImages,           Action_ViewScriptingFull};
    for (QAction* action : m_viewActions)
        action->setCheckable(true);
    // Not a view of the plug-in: the pane shows and hides beside whatever view shows.
    Action_ViewProblems = MakeAction(
        QStringLiteral("P&roblems"), QStringLiteral("Show the problems the checks found"), -1,
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), &TForm_Main::ShowProblems);
    Action_ViewProblems->setCheckable(true);
    // The View menu shows "Menu Images" as a plain entry, without the action's check mark.
    // The key is the action's: the entry shows it, and acts on it only in its own menu.
    m_viewImagesEntry = new QAction(Action_ViewImages->icon(), Action_ViewImages->text(), this);
    m_viewImagesEntry->setShortcut(Action_ViewImages->shortcut());
    m_viewImagesEntry->setShortcutContext(Qt::WidgetShortcut);
    connect(m_viewImagesEntry, &QAction::triggered, Action_ViewImages, &QAction::trigger);
    Action_ViewNextPane = MakeAction(QStringLiteral("Ne&xt Pane"), {}, -1, QKeySequence(Qt::Key_F6),
                                     &TForm_Main::FocusNextPane);
    Action_ViewPreviousPane =
        MakeAction(QStringLiteral("Previous P&ane"), {}, -1, QKeySequence(Qt::SHIFT | Qt::Key_F6),
                   &TForm_Main::FocusPreviousPane);

    // The item commands' keys act in the shortcut list (see CreateShortcutList): in the
    // fields and memos the same keys edit text.
    Action_MenuItemsNew =
        MakeAction(QStringLiteral("&New Item"), {}, 18, QKeySequence(Qt::Key_Insert),
                   &TForm_Main::Action_MenuItemsNewExecute);
    Action_MenuItemsNewSub =
        MakeAction(QStringLiteral("New &Sub Item"), {}, 38, QKeySequence(Qt::ALT | Qt::Key_Insert),
                   &TForm_Main::Action_MenuItemsNewSubExecute);
    Action_MenuItemsDelete =
        MakeAction(QStringLiteral("&Delete Item"), {}, 16, QKeySequence(Qt::Key_Delete),
                   &TForm_Main::Action_MenuItemsDeleteExecute);
    Action_MenuItemsMoveUp = MakeAction(QStringLiteral("Move &Up"), {}, 36,
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up),
                                        &TForm_Main::Action_MenuItemsMoveUpExecute);
    Action_MenuItemsMoveDown = MakeAction(QStringLiteral("Move Do&wn"), {}, 35,
                                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down),
                                          &TForm_Main::Action_MenuItemsMoveDownExecute);
    Action_MenuItemsPromote = MakeAction(QStringLiteral("&Promote Item"), {}, 37,
                                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left),
                                         &TForm_Main::Action_MenuItemsPromoteExecute);
    Action_MenuItemsDemote = MakeAction(QStringLiteral("D&emote Item"), {}, 34,
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right),
                                        &TForm_Main::Action_MenuItemsDemoteExecute);
    for (QAction* action : ItemCommands())
        action->setShortcutContext(Qt::WidgetShortcut);

    Action_HelpAbout = MakeAction(QStringLiteral("&About..."), {}, -1, none,
                                  &TForm_Main::dxBarButton_HelpAboutClick);
    Action_TestConnect = MakeAction(QStringLiteral("&Connect to Rivelin"),
                                    QStringLiteral("Try again to reach Rivelin"), -1, none,
                                    &TForm_Main::ConnectToRivelin);
}

void TForm_Main::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("Main Menu"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addActions({Action_FileNew, Action_FileOpen});
    Menu_RecentFiles = file->addMenu(QStringLiteral("Recent &Files"));
    Menu_RecentFiles->setObjectName(QStringLiteral("Menu_RecentFiles"));
    connect(Menu_RecentFiles, &QMenu::aboutToShow, this, &TForm_Main::FillRecentFilesMenu);
    file->addSeparator();
    file->addActions({Action_FileSave, Action_FileSaveAs});
    file->addSeparator();
    file->addAction(Action_FileClose);
    file->addSeparator();
    file->addAction(Action_FileExit);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->addActions({Action_EditUndo, Action_EditRedo});
    edit->addSeparator();
    edit->addActions({Action_EditCut, Action_EditCopy, Action_EditPaste});
    edit->addSeparator();
    edit->addActions({Action_EditFind, Action_EditReplace});
    edit->addSeparator();
    edit->addAction(Action_EditGoTo);

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->addActions({Action_ViewScriptProperties, Action_ViewScriptPreview,
                      Action_ViewGlobalScript, m_viewImagesEntry, Action_ViewMenuItems});
    view->addSeparator();
    view->addAction(Action_ViewScriptingFull);
    view->addAction(Action_ViewProblems);
    view->addSeparator();
    view->addActions({Action_ViewNextPane, Action_ViewPreviousPane});

    QMenu* items = bar->addMenu(QStringLiteral("&Menu Items"));
    items->addActions({Action_MenuItemsNew, Action_MenuItemsNewSub});
    items->addSeparator();
    items->addAction(Action_MenuItemsDelete);
    items->addSeparator();
    items->addActions({Action_MenuItemsMoveUp, Action_MenuItemsMoveDown, Action_MenuItemsPromote,
                       Action_MenuItemsDemote});

    Menu_Test = bar->addMenu(QStringLiteral("&Test"));
    CreateTestMenus();

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(Action_HelpAbout);
    for (QMenu* menu : {file, edit, view, items, Menu_Test, help})
        menu->setToolTipsVisible(false);
}

void TForm_Main::CreateToolBar() {
    Bar_Standard = addToolBar(QStringLiteral("Standard"));
    Bar_Standard->setObjectName(QStringLiteral("Standard"));
    Bar_Standard->setMovable(false);
    Bar_Standard->setFloatable(false);
    Bar_Standard->setIconSize(QSize(16, 16));
    Bar_Standard->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Bar_Standard->addActions({Action_FileNew, Action_FileOpen});
    Bar_Standard->addSeparator();
    Bar_Standard->addAction(Action_FileSave);
    Bar_Standard->addSeparator();
    Bar_Standard->addAction(Action_ViewScriptingFull);
    Bar_Standard->addSeparator();
    Bar_Standard->addActions({Action_MenuItemsNew, Action_MenuItemsNewSub});
    Bar_Standard->addSeparator();
    Bar_Standard->addAction(Action_MenuItemsDelete);
    Bar_Standard->addSeparator();
    Bar_Standard->addActions({Action_MenuItemsMoveUp, Action_MenuItemsMoveDown,
                              Action_MenuItemsPromote, Action_MenuItemsDemote});
}

// The Test menu holds entries of the bar layer: the test submenus are bound to plug-ins the
// way Rivelin's "Send To" menus are.
void TForm_Main::CreateTestMenus() {
    m_barManager = std::make_unique<menus::BarManager>(this);

    dxBarButton_TestShowErrors = new menus::BarButton(this);
    dxBarButton_TestShowErrors->SetCaption(QStringLiteral("Show Errors"));
    dxBarButton_TestShowErrors->SetButtonStyle(menus::BarButton::Style::Check);
    dxBarButton_TestShowErrors->SetDown(true);

    auto makeSubItem = [this](bool context) {
        auto* subItem = new menus::BarSubItem(this);
        subItem->SetCaption(context ? QStringLiteral("Send To (Context Menu)")
                                    : QStringLiteral("Send To (Main Menu)"));
        m_barManager->AddRoot(subItem);
        return subItem;
    };
    dxBarSubItem_SendToTestMain = makeSubItem(false);
    dxBarSubItem_SendToTestContext = makeSubItem(true);
    dxBarSubItem_SendToMain = makeSubItem(false);
    dxBarSubItem_SendToContext = makeSubItem(true);
    dxBarSubItem_SendToMain->SetEnabled(false);
    dxBarSubItem_SendToContext->SetEnabled(false);

    dxBarSubItem_SendToTestMain->OnPopup = [this](menus::BarSubItem* sender) {
        PrepareTestMenu(sender, false);
    };
    dxBarSubItem_SendToTestContext->OnPopup = [this](menus::BarSubItem* sender) {
        PrepareTestMenu(sender, true);
    };
    auto closeUp = [this](menus::BarSubItem*) {
        if (PlugIn())
            PlugIn()->ResetMenuItems(true);
    };
    dxBarSubItem_SendToTestMain->OnCloseUp = closeUp;
    dxBarSubItem_SendToTestContext->OnCloseUp = closeUp;

    auto addLabel = [this](const QString& caption) {
        QAction* label = Menu_Test->addSection(caption);
        label->setEnabled(false);
    };
    Menu_Test->addAction(dxBarButton_TestShowErrors->action());
    Menu_Test->addSeparator();
    addLabel(QStringLiteral("Just This Plug In"));
    Menu_Test->addAction(dxBarSubItem_SendToTestMain->action());
    Menu_Test->addAction(dxBarSubItem_SendToTestContext->action());
    Menu_Test->addSeparator();
    addLabel(QStringLiteral("Rivelin's Plug Ins"));
    Menu_Test->addAction(dxBarSubItem_SendToMain->action());
    Menu_Test->addAction(dxBarSubItem_SendToContext->action());
    Menu_Test->addSeparator();
    m_hostStateEntry = Menu_Test->addAction(QString());
    m_hostStateEntry->setEnabled(false);
    Menu_Test->addAction(Action_TestConnect);
}

void TForm_Main::dxBarButton_HelpAboutClick() {
    prompter().AboutBox(QString::fromUtf8(kApplicationTitle), AboutText());
}

} // namespace rv::app
