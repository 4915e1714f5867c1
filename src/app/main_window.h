// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's main window: one open plug-in at most (held by its document), the shortcut list
// and the five data panels that edit it, the bars with the File, Edit, View, Menu Items, Test
// and Help commands, the test menus, and the link to Rivelin for the whole life of the window.
//
// The window's operations are spread over files by role:
//   main_window.cpp                     creation, layout, start-up and shutdown
//   main_window_bars.cpp                actions, menus and toolbar
//   main_window_actions.cpp             the action lists' update handlers and when they run
//   main_window_document_commands.cpp   the File commands
//   main_window_views.cpp               views, the shortcut list and its modes
//   main_window_edit.cpp                the Edit commands and the undo history's places
//   main_window_panels.cpp              the property panels' moments of writing back
//   main_window_item_tree.cpp           the menu item tree commands and dragging
//   main_window_keys.cpp                Undo and Redo keys, the list's item keys, F6
//   main_window_menu_images.cpp         the menu images commands
//   main_window_test_menus.cpp          the "Just This Plug In" test menus
//   main_window_scripting_pane.cpp      the scripting object model pane
//   main_window_problems.cpp            the problems the checks find: pane, marks, counts

#include "app/plugin_document.h"
#include "document/image_list.h"
#include "document/script_line_map.h"
#include "document/send_plugin.h"
#include "vbscript/dispatch.h"

#include <QMainWindow>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
class QTreeWidgetItem;

namespace rv {
class TSendPlugInsControl;
struct ScriptFailure;
} // namespace rv
namespace rv::vbs {
class ScriptHost;
class ScriptUi;
} // namespace rv::vbs
namespace rv::menus {
class BarButton;
class BarManager;
class BarSubItem;
} // namespace rv::menus
namespace rv::scripting {
class HostLink;
}
namespace rv::apitree {
class TForm_APITree;
class TScriptingDescriptions;
} // namespace rv::apitree
namespace rv::controls {
class ImageList;
class TksTreeView;
class ThbOutBar;
class ThbOutBarButton;
class TTaskHeader;
} // namespace rv::controls

namespace rv::app {

class DebugController;
class ProblemsChecker;
class ProblemsPane;
class HeaderPanel;
class ImagesPanel;
class ItemPanel;
class PropertiesPanel;
class RecoveryCopy;
class RunningScript;
class ScriptMemo;
class ScriptPanel;
class StartPage;

// How the window reaches Rivelin: the default connects through the session bus (starting
// rivelin-host when needed); tests and screenshots may give another link or none.
using HostLinkFactory = std::function<std::unique_ptr<scripting::HostLink>()>;

struct MainWindowOptions {
    HostLinkFactory hostLink; // empty: the default connection
    // Without a link, the object scripts see as "Rivelin" (tests give one of their own).
    vbs::Ref<vbs::Dispatch> hostObject;
    // The first command-line argument: the plug-in file opened at the first show.
    QString fileArgument;
    // Window layout, folders and recent files kept between runs (not for screenshots).
    bool rememberSettings = true;
};

class TForm_Main : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm_Main(MainWindowOptions options = {}, QWidget* parent = nullptr);
    ~TForm_Main() override;

    // The open plug-in, its file and its undo history.
    PlugInDocument& Document() const { return *m_document; }
    // The open plug-in; null while none is open.
    TSendPlugIn* PlugIn() const;
    const QString& FileName() const;

    // The data panel shown, and the item the menu item panel edits.
    QWidget* CurrentPanel() const { return m_currentPanel; }
    TSendPlugInItem* CurrentItem() const;
    controls::TksTreeView* ShortcutList() const { return m_shortcutList; }
    // The shortcut list's "Menu Items" node, parent of the items' nodes.
    QTreeWidgetItem* MenuItemsNode() const { return m_menuItemsNode; }
    // The item a node of the list stands for; null for the views' nodes.
    static TSendPlugInItem* ItemOfNode(const QTreeWidgetItem* node);

    // The connection to Rivelin; null when it could not be made at start-up.
    scripting::HostLink* hostLink() const { return m_hostLink.get(); }
    const QString& PlugInsFolder() const { return m_plugInsFolder; }
    // The installed plug-ins behind "Rivelin's Plug Ins"; they also take part in the short cut
    // conflicts. Tests give a set of their own.
    TSendPlugInsControl* InstalledPlugIns() const { return m_installedPlugIns.get(); }
    void SetInstalledPlugIns(std::unique_ptr<TSendPlugInsControl> installed);

    // Document commands; each answers whether it completed.
    bool NewPlugIn();
    bool OpenPlugIn();
    bool LoadPlugIn(const QString& path);
    bool SavePlugIn();
    bool SavePlugInAs();
    bool ClosePlugIn();
    // Added to the window's title after the file and the editor's caption ("[Stopped]").
    void SetTitleSuffix(const QString& suffix);

    // Shows the plug-in as freshly opened: its content is the saved state, the list is built
    // anew and the properties view shows.
    void ShowPlugIn();

    // Rebuilds the shortcut list from the plug-in and selects the item's node (none: the
    // properties panel is loaded from the plug-in first).
    void RebuildShortcutList(TSendPlugInItem* select);
    void ShowSelectedItem(TSendPlugInItem* item);

    // Where a dragged item lands in the shortcut list, relative to the node it is dropped on.
    enum class DropPlace { Above, On, Below };
    // Moves the item (with its sub items) before, into (at the end) or after the node's item,
    // by the rules of the move commands; answers false (after a beep) when refused.
    bool DropItem(TSendPlugInItem* item, QTreeWidgetItem* target, DropPlace place);

    // Shows the view, item and tab of a section's memo and gives the memo; null when the item
    // is not in the list (main_window_problems.cpp).
    ScriptMemo* ShowProblemSection(const ScriptSection& section);
    // Debugging handlers: breakpoints, the Debug menu and panes (debug_controller.h).
    DebugController* Debugging() const { return m_debug; }

    // Components, by the names the window's code uses.
    QWidget* Panel_Main = nullptr;
    QWidget* Panel_Properties = nullptr;
    QWidget* Panel_MenuItems = nullptr;
    QWidget* Panel_Global = nullptr;
    QWidget* Panel_CodePreview = nullptr;
    QWidget* Panel_Images = nullptr;
    QWidget* Splitter_FolderList = nullptr;
    HeaderPanel* DCHeaderPanel_Main = nullptr;
    controls::ThbOutBarButton* hbOutBarButton_Main = nullptr;
    apitree::TForm_APITree* ScriptingPane = nullptr;
    PropertiesPanel* PropertiesControls = nullptr;
    ItemPanel* ItemControls = nullptr;
    ImagesPanel* ImagesControls = nullptr;
    ScriptMemo* Memo_ScriptGlobal = nullptr;
    ScriptMemo* Memo_Preview = nullptr;
    QLabel* StatusPanel_EditStatus = nullptr;
    QLabel* StatusPanel_Hint = nullptr;
    // How many problems the checks found.
    QLabel* StatusPanel_Problems = nullptr;
    ProblemsChecker* ProblemsCheck = nullptr;
    ProblemsPane* ProblemsList = nullptr;
    // The pictures of the plug-in's menu images as the panels show them.
    ImageList ImageList_Menu;

    QAction* Action_FileNew = nullptr;
    QAction* Action_FileOpen = nullptr;
    QAction* Action_FileSave = nullptr;
    QAction* Action_FileSaveAs = nullptr;
    QAction* Action_FileClose = nullptr;
    QAction* Action_FileExit = nullptr;
    QAction* Action_EditUndo = nullptr;
    QAction* Action_EditRedo = nullptr;
    QAction* Action_EditCut = nullptr;
    QAction* Action_EditCopy = nullptr;
    QAction* Action_EditPaste = nullptr;
    QAction* Action_EditFind = nullptr;
    QAction* Action_EditReplace = nullptr;
    QAction* Action_EditGoTo = nullptr;
    QAction* Action_ViewScriptProperties = nullptr;
    QAction* Action_ViewScriptPreview = nullptr;
    QAction* Action_ViewGlobalScript = nullptr;
    QAction* Action_ViewMenuItems = nullptr;
    QAction* Action_ViewImages = nullptr;
    QAction* Action_ViewScriptingFull = nullptr;
    QAction* Action_ViewProblems = nullptr;
    QAction* Action_ViewNextPane = nullptr;
    QAction* Action_ViewPreviousPane = nullptr;
    QAction* Action_MenuItemsNew = nullptr;
    QAction* Action_MenuItemsNewSub = nullptr;
    QAction* Action_MenuItemsDelete = nullptr;
    QAction* Action_MenuItemsMoveUp = nullptr;
    QAction* Action_MenuItemsMoveDown = nullptr;
    QAction* Action_MenuItemsPromote = nullptr;
    QAction* Action_MenuItemsDemote = nullptr;
    QAction* Action_HelpAbout = nullptr;
    QAction* Action_TestConnect = nullptr;

    menus::BarButton* dxBarButton_TestShowErrors = nullptr;
    menus::BarSubItem* dxBarSubItem_SendToTestMain = nullptr;
    menus::BarSubItem* dxBarSubItem_SendToTestContext = nullptr;
    menus::BarSubItem* dxBarSubItem_SendToMain = nullptr;
    menus::BarSubItem* dxBarSubItem_SendToContext = nullptr;

signals:
    // Rivelin has ended and the window is going (after the warning).
    void hostClosedHandled();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Creation, layout, start-up and shutdown (main_window.cpp).
    void FormCreate();
    void FitFirstGeometry();
    void ConnectToHost();
    void ShowHostFailure();
    void CreateLayout();
    void CreateDataPanels();
    void CreateStatusBar();
    void LoadInstalledPlugIns();
    std::shared_ptr<vbs::ScriptUi> MakeScriptUi();
    void WMHostClosed();
    void SaveBeforeHostEnd();
    bool HasHostObject() const { return bool(m_hostObject); }
    // Registers what leaving a control writes into the plug-in; it runs when the focus moves
    // to another control of the window and on CommitFocusedEdit.
    void SetExitHandler(QWidget* control, std::function<void()> handler);
    void FocusChanged(QWidget* old, QWidget* now);
    // Sends the focused control its exit notification: its value is written into the plug-in.
    void CommitFocusedEdit();

    // Bars and actions (main_window_bars.cpp).
    QAction* MakeAction(const QString& caption, const QString& hint, int imageIndex,
                        const QKeySequence& shortcut, void (TForm_Main::*handler)());
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateTestMenus();
    void dxBarButton_HelpAboutClick();

    // The action lists' update handlers set the enabled and checked states; they run once
    // after whatever they read has changed (main_window_actions.cpp).
    void ScheduleActionUpdate();
    void UpdateActions();
    void WatchFocusedEditor();
    void ActionList_FileUpdate();
    void ActionList_EditUpdate();
    void ActionList_ViewUpdate();
    void ActionList_MenuItemsUpdate();
    void ApplicationEventsIdle();

    // File commands (main_window_document_commands.cpp).
    bool QuerySavePlugIn();
    // The file's name, "Untitled" for a plug-in never saved.
    QString DocumentName() const;
    QString SaveQuestion() const;
    void UpdateWindowTitle();
    // Offers a recovery copy of the file's unsaved changes (empty: of a plug-in never saved)
    // left by an editor that did not end cleanly; true when it was restored.
    bool RestoreRecovery(const QString& fileName);
    bool PromptForPlugInFile(QString& fileName, bool save);
    // Writes the plug-in to the file; a failure is shown.
    bool WritePlugIn(const QString& path);
    // The views let go of the plug-in's items before it goes, and hide when none is left.
    void PlugInReplacing();
    void PlugInReplaced();
    void Action_FileNewExecute() { NewPlugIn(); }
    void Action_FileOpenExecute() { OpenPlugIn(); }
    void Action_FileSaveExecute() { SavePlugIn(); }
    void Action_FileSaveAsExecute() { SavePlugInAs(); }
    void Action_FileCloseExecute() { ClosePlugIn(); }
    void Action_FileExitExecute() { close(); }

    // Views, the shortcut list and its docked and dropped-down modes (main_window_views.cpp).
    void ShowPanel(QAction* viewAction);
    void CreateShortcutList();
    void FitShortcutListWidth();
    void AddItemNodes(QTreeWidgetItem* parent, const TSendPlugInItems& items);
    QTreeWidgetItem* NodeOfItem(const TSendPlugInItem* item) const;
    void ShortcutListSelect();
    void ShortcutListBrowse(QTreeWidgetItem* node);
    // The list's highlight moves to the node of what is shown.
    void HighlightShownNode();
    void DockShortcutPanel();
    void HideShortcutPanel();
    void DropDownShortcutPanel();
    void CloseShortcutDropDown();
    void hbOutBarButton_MainClick();
    void DCHeaderPanel_MainRightButtonClick();
    void Action_ViewScriptPropertiesExecute();
    void Action_ViewScriptPreviewExecute();
    void Action_ViewGlobalScriptExecute();
    void Action_ViewMenuItemsExecute();
    void Action_ViewImagesExecute();

    // The Edit commands on the focused editor or the plug-in's history (main_window_edit.cpp).
    void Action_EditUndoExecute();
    void Action_EditRedoExecute();
    void Action_EditCutExecute();
    void Action_EditCopyExecute();
    void Action_EditPasteExecute();
    void Action_EditFindExecute();
    void Action_EditReplaceExecute();
    void Action_EditGoToExecute();
    // Records the change just made to the plug-in (merged with the previous one of the same
    // key, so typing a caption is one step).
    void RecordChange(const QString& what, const QString& mergeKey = {});
    // Shows the view and item where an undone or redone step was made.
    void ShowEditPlace(const EditPlace& place);

    // The property panels' moments of writing back (main_window_panels.cpp).
    QWidget* CreatePropertiesPanel();
    QWidget* CreateMenuItemsPanel();
    void WirePropertiesPanel();
    void WireItemPanel();
    void LoadPlugInProperties();
    void ShowShortCutConflicts();
    void ShowItemCaption(TSendPlugInItem* item);

    // What the window remembers between runs (main_window_settings.cpp).
    QList<QSplitter*> RememberedSplitters() const;
    void RestoreSettings();
    void RestoreDockState();
    void SaveSettings() const;
    QStringList RecentFiles() const;
    // The file opened or saved goes first in the recent files, its folder is Open's next.
    void AddRecentFile(const QString& path);
    void FillRecentFilesMenu();
    // The start page shows (with the recent files) exactly while no plug-in is open.
    void ShowStartPage();

    // Keys beyond the actions' own (main_window_keys.cpp).
    void SetUpKeys();
    // The shortcut list, the data panel, the object model and the docks, as F6 visits them.
    QList<QWidget*> Panes() const;
    void FocusPane(int step);
    void FocusNextPane();
    void FocusPreviousPane();

    // The menu item tree commands (main_window_item_tree.cpp).
    QList<QAction*> ItemCommands() const;
    void EnableItemDragging();
    void ShowItemAfterCommand(TSendPlugInItem* item, const QString& what, const EditPlace& before);
    void Action_MenuItemsNewExecute();
    void Action_MenuItemsNewSubExecute();
    void Action_MenuItemsDeleteExecute();
    void Action_MenuItemsMoveUpExecute();
    void Action_MenuItemsMoveDownExecute();
    void Action_MenuItemsPromoteExecute();
    void Action_MenuItemsDemoteExecute();
    // A refused move: the critical-stop sound.
    static void Beep();

    // The menu images commands (main_window_menu_images.cpp).
    QWidget* CreateImagesPanel();
    void WireImagesPanel();
    // ImageList_Menu changed: the image panel and the item panel's picture follow.
    void ImagesChanged();
    // Copies ImageList_Menu into the plug-in's Images and repaints the rows.
    void StoreMenuImages();
    void SpeedButton_ImageAddClick();
    void SpeedButton_ImageDeleteClick();
    void SpeedButton_ImageUpClick();
    void SpeedButton_ImageDownClick();
    void SpeedButton_ImageExportClick();

    // The "Just This Plug In" test menus (main_window_test_menus.cpp).
    void PrepareTestMenu(menus::BarSubItem* subItem, bool inContextMenu);
    // Test > "Connect to Rivelin": tries the connection again.
    void ConnectToRivelin();
    // The test menus say why they are greyed while Rivelin is not connected.
    void ShowHostState();
    void ShowFailurePlace(const ScriptFailure& failure);

    // The scripting object model pane (main_window_scripting_pane.cpp).
    void SetUpScriptingPane();
    void Action_ViewScriptingFullExecute();

    // The problems the checks find while the user edits (main_window_problems.cpp).
    void SetUpProblems();
    void CreateProblemsPane();
    void LoadProblemsModel();
    void ShowProblems();
    // Marks the shortcut list's items that have errors or warnings.
    void MarkProblemItems();
    // Shows the view, item, tab and line of a problem, with the caret there.
    void ShowProblemPlace(const SourcePlace& place);

    MainWindowOptions m_options;
    std::unique_ptr<PlugInDocument> m_document;
    QWidget* m_currentPanel = nullptr;
    QTreeWidgetItem* m_menuItemsNode = nullptr;
    QString m_plugInsFolder;
    ImageList m_defaultMenuImages;
    bool m_firstShow = true;
    bool m_hostClosing = false;
    bool m_browsingList = false;
    QString m_pictureFolder;
    QString m_titleSuffix;
    QString m_lastPlugInFolder;
    bool m_shortcutPanelHidden = false;
    QByteArray m_restoredState;
    QMenu* Menu_RecentFiles = nullptr;
    StartPage* m_startPage = nullptr; // while no plug-in is open

    std::unique_ptr<scripting::HostLink> m_hostLink;
    std::exception_ptr m_hostFailure; // why the last connection failed
    QString m_hostFailureText;
    QAction* m_hostStateEntry = nullptr;
    vbs::Ref<vbs::Dispatch> m_hostObject;
    std::unique_ptr<TSendPlugInsControl> m_installedPlugIns;
    std::unique_ptr<vbs::ScriptHost> m_testScriptHost;
    std::unique_ptr<menus::BarManager> m_barManager;
    std::unique_ptr<RecoveryCopy> m_recovery;
    RunningScript* m_runningScript = nullptr;
    DebugController* m_debug = nullptr;

    QWidget* Panel_Data = nullptr;
    QWidget* Panel_Bottom = nullptr;
    QWidget* Splitter_Bottom = nullptr;
    QWidget* Splitter_ShortCut = nullptr;
    controls::ThbOutBar* hbOutBar_Main = nullptr;
    controls::TksTreeView* m_shortcutList = nullptr;
    controls::TTaskHeader* TaskHeader_Scripting = nullptr;
    // The lower half of the shortcut panel, below the task header: the object model pane.
    QWidget* ScriptingPaneHolder = nullptr;
    apitree::TScriptingDescriptions* ScriptingDescriptions = nullptr;
    controls::ImageList* ImageList_Main = nullptr;
    QToolBar* Bar_Standard = nullptr;
    QMenu* Menu_Test = nullptr;
    QSplitter* m_folderSplitter = nullptr;
    QList<int> m_dockedSizes;
    QAction* m_viewImagesEntry = nullptr;
    std::unordered_map<QWidget*, std::function<void()>> m_exitHandlers;
    std::unordered_map<QAction*, QWidget*> m_viewPanels;
    QList<QAction*> m_viewActions;

    // One pending run of the update handlers, and the focused editor's signals that ask for one.
    QTimer m_actionUpdate;
    QList<QMetaObject::Connection> m_editorWatch;
};

} // namespace rv::app
