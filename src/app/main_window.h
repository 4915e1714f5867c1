#pragma once

// The editor's main window: one open plug-in at most, the shortcut list and the five data
// panels that edit it, the bars with the File, Edit, View, Menu Items, Test and Help commands,
// the test menus, and the link to Rivelin for the whole life of the window.
//
// The window's operations are spread over files by role: main_window.cpp (creation, layout,
// start-up and shutdown), main_window_bars.cpp (actions, menus, toolbar), document_commands.cpp
// (File commands), views.cpp (views, shortcut panel, Edit commands, status), test_menus.cpp
// (the "Just This Plug In" test submenus).

#include "document/image_list.h"
#include "document/send_plugin.h"
#include "vbscript/dispatch.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <unordered_map>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QSplitter;
class QStatusBar;
class QToolBar;
class QTreeWidgetItem;
class QUndoStack;

namespace rv {
class TSendPlugInsControl;
}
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

struct EditPlace;
class CompileChecker;
class HeaderPanel;
class ImagesPanel;
class ItemPanel;
class PlugInHistory;
class PropertiesPanel;
class ScriptMemo;
class ScriptPanel;

// How the window reaches Rivelin: the default connects through the session bus (starting
// rivelin-host when needed); tests and screenshots may give another link or none.
using HostLinkFactory = std::function<std::unique_ptr<scripting::HostLink>()>;

struct MainWindowOptions {
    HostLinkFactory hostLink; // empty: the default connection
    // Without a link, the object scripts see as "Rivelin" (tests give one of their own).
    vbs::Ref<vbs::Dispatch> hostObject;
    // The first command-line argument: the plug-in file opened at the first show.
    QString fileArgument;
};

class TForm_Main : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm_Main(MainWindowOptions options = {}, QWidget* parent = nullptr);
    ~TForm_Main() override;

    // The window's state.
    TSendPlugIn* PlugIn = nullptr;
    QString FileName;
    QWidget* CurrentPanel = nullptr;
    TSendPlugInItem* CurrentItem = nullptr;
    QTreeWidgetItem* MenuItemsNode = nullptr;
    QString PlugInsFolder;
    std::unique_ptr<ImageList> DefaultMenuImages;
    controls::TksTreeView* ShortcutList = nullptr;
    std::unique_ptr<TSendPlugInsControl> InstalledPlugIns;
    bool FirstShow = true;

    // The connection to Rivelin; null when it could not be made at start-up.
    scripting::HostLink* hostLink() const { return m_hostLink.get(); }
    // Whether scripts have a Rivelin object: without one the test menus stay disabled.
    bool HasHostObject() const { return bool(m_hostObject); }

    // Document commands; each answers whether it completed.
    bool NewPlugIn();
    bool OpenPlugIn();
    bool LoadPlugIn(const QString& path);
    bool SavePlugIn();
    bool SavePlugInAs();
    bool ClosePlugIn();
    bool QuerySavePlugIn();
    void ShowPlugIn();
    // Sends the focused control its exit notification: its value is written into the plug-in.
    void CommitFocusedEdit();

    // Views.
    void ShowPanel(QAction* viewAction);
    void DockShortcutPanel();
    void HideShortcutPanel();
    void DropDownShortcutPanel();
    void CloseShortcutDropDown();
    // Rebuilds the shortcut list from the plug-in and selects the item's node (none: the
    // properties panel is loaded from the plug-in first).
    void RebuildShortcutList(TSendPlugInItem* select);
    void ShowSelectedItem(TSendPlugInItem* item);
    // Fills the plug-in properties panel and the global script memo from the plug-in.
    void LoadPlugInProperties();

    // Test menus.
    void PrepareTestMenu(menus::BarSubItem* subItem, bool inContextMenu);

    // Runs the idle-time updates at once (the action lists' update handlers and the caret
    // position in the status bar).
    void UpdateActions();

    // Registers what leaving a control writes into the plug-in; it runs when the focus moves
    // to another control of the window and on CommitFocusedEdit.
    void SetExitHandler(QWidget* control, std::function<void()> handler);

    // Components, by the names the window's code uses.
    QWidget* Panel_Main = nullptr;
    QWidget* Panel_Data = nullptr;
    QWidget* Panel_Properties = nullptr;
    QWidget* Panel_MenuItems = nullptr;
    QWidget* Panel_Global = nullptr;
    QWidget* Panel_CodePreview = nullptr;
    QWidget* Panel_Images = nullptr;
    QWidget* Panel_Bottom = nullptr;
    QWidget* Splitter_Bottom = nullptr;
    QWidget* Splitter_FolderList = nullptr;
    QWidget* Splitter_ShortCut = nullptr;
    HeaderPanel* DCHeaderPanel_Main = nullptr;
    controls::ThbOutBar* hbOutBar_Main = nullptr;
    controls::ThbOutBarButton* hbOutBarButton_Main = nullptr;
    controls::TTaskHeader* TaskHeader_Scripting = nullptr;
    // The lower half of the shortcut panel, below the task header: the object model pane.
    QWidget* ScriptingPaneHolder = nullptr;
    apitree::TForm_APITree* ScriptingPane = nullptr;
    apitree::TScriptingDescriptions* ScriptingDescriptions = nullptr;
    ScriptMemo* Memo_ScriptGlobal = nullptr;
    ScriptMemo* Memo_Preview = nullptr;
    QLabel* StatusPanel_EditStatus = nullptr;
    QLabel* StatusPanel_Hint = nullptr;
    controls::ImageList* ImageList_Main = nullptr;
    ImageList ImageList_Menu;

    QAction* Action_FileNew = nullptr;
    QAction* Action_FileOpen = nullptr;
    QAction* Action_FileSave = nullptr;
    QAction* Action_FileSaveAs = nullptr;
    QAction* Action_FileClose = nullptr;
    QAction* Action_FileExit = nullptr;
    QAction* Action_EditUndo = nullptr;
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
    QAction* Action_MenuItemsNew = nullptr;
    QAction* Action_MenuItemsNewSub = nullptr;
    QAction* Action_MenuItemsDelete = nullptr;
    QAction* Action_MenuItemsMoveUp = nullptr;
    QAction* Action_MenuItemsMoveDown = nullptr;
    QAction* Action_MenuItemsPromote = nullptr;
    QAction* Action_MenuItemsDemote = nullptr;
    QAction* Action_HelpAbout = nullptr;

    menus::BarButton* dxBarButton_TestShowErrors = nullptr;
    menus::BarSubItem* dxBarSubItem_SendToTestMain = nullptr;
    menus::BarSubItem* dxBarSubItem_SendToTestContext = nullptr;
    menus::BarSubItem* dxBarSubItem_SendToMain = nullptr;
    menus::BarSubItem* dxBarSubItem_SendToContext = nullptr;
    QMenu* Menu_Test = nullptr;
    QToolBar* Bar_Standard = nullptr;

    // The script host of the last test menu opening; none before the first.
    vbs::ScriptHost* TestScriptHost() const { return m_testScriptHost.get(); }

    // ---- Property panels, menu item tree, menu images and the undo history ----------------
    // (item_panels.cpp, menu_item_commands.cpp, menu_images.cpp, edit_history.cpp)
public:
    PropertiesPanel* PropertiesControls = nullptr;
    ItemPanel* ItemControls = nullptr;
    ImagesPanel* ImagesControls = nullptr;
    QAction* Action_EditRedo = nullptr;

    // Memo or notice for each event of CurrentItem.
    void UpdateEventEditors();
    // The plug-in ID field: read-only on the button-face colour, or editable.
    void SetIDEditable(bool editable);
    // Copies ImageList_Menu into the plug-in's Images and repaints the rows.
    void StoreMenuImages();
    void SpeedButton_ImageAddClick();
    void SpeedButton_ImageDeleteClick();
    void SpeedButton_ImageUpClick();
    void SpeedButton_ImageDownClick();
    void SpeedButton_ImageExportClick();

    // Where a dragged item lands in the shortcut list, relative to the node it is dropped on.
    enum class DropPlace { Above, On, Below };
    // Moves the item (with its sub items) before, into (at the end) or after the node's item,
    // by the rules of the move commands; answers false (after a beep) when refused.
    bool DropItem(TSendPlugInItem* item, QTreeWidgetItem* target, DropPlace place);

    // The tree and property changes of the open plug-in. Edit > Undo and Redo act on the
    // focused editor while it can, and otherwise on these.
    QUndoStack& UndoStack();
    void Action_EditUndoPlugInChange();
    void Action_EditRedoExecute();
    bool PlugInChangeUndoable() const;
    // Redo of the focused editor or of the plug-in's changes.
    bool PlugInChangeRedoable() const;
    // Records the change just made to the plug-in (merged with the previous one of the same
    // key, so typing a caption is one step).
    void RecordChange(const QString& what, const QString& mergeKey = {});

private:
    void WirePropertiesPanel();
    void WireItemPanel();
    void WireImagesPanel();
    void EnableItemDragging();
    void ResetUndoHistory();
    void RestorePlugInState(const QByteArray& content, const QString& view,
                            const QList<int>& itemPath);
    void Edit_CaptionChange();
    void Edit_CaptionExit();
    void HotKey_ShortCutChange();
    void UpDown_ImageClick();
    void ShowShortCutConflicts();
    QTreeWidgetItem* NodeOfItem(const TSendPlugInItem* item) const;
    PlugInHistory& History() const;
    void ShowItemAfterCommand(TSendPlugInItem* item, const QString& what, const EditPlace& before);
    // A refused move: the critical-stop sound.
    static void Beep();

    mutable PlugInHistory* m_history = nullptr; // made at first use, owned by the window
    QString m_pictureFolder;
    bool m_loadingItem = false;
    // ---- end of property panels, menu item tree, menu images and undo history -------------

signals:
    // Rivelin has ended and the window is going (after the warning).
    void hostClosedHandled();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Creation and layout.
    void FormCreate();
    void ConnectToHost();
    void CreateLayout();
    void CreateDataPanels();
    void CreateStatusBar();
    void CreateShortcutList();
    void SetUpScriptingPane();
    void ConnectCompileChecker();
    void LoadInstalledPlugIns();
    std::shared_ptr<vbs::ScriptUi> MakeScriptUi();

    // The three data panels that edit the plug-in's properties, the current item and the menu
    // images (item_panels.cpp).
    QWidget* CreatePropertiesPanel();
    QWidget* CreateMenuItemsPanel();
    QWidget* CreateImagesPanel();
    // The panels and the list let go of the plug-in's items before it goes.
    void ClearPlugInViews();
    // ImageList_Menu changed: the image panel and the item panel's picture follow.
    void ImagesChanged();
    // The plug-in ID field becomes read-only again.
    void LockPlugInID();
    static TSendPlugInItem* ItemOfNode(const QTreeWidgetItem* node);
    void WMHostClosed();

    // Bars and actions.
    QAction* MakeAction(const QString& caption, const QString& hint, int imageIndex,
                        const QKeySequence& shortcut, void (TForm_Main::*handler)());
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateTestMenus();

    // Action handlers.
    void Action_FileNewExecute() { NewPlugIn(); }
    void Action_FileOpenExecute() { OpenPlugIn(); }
    void Action_FileSaveExecute() { SavePlugIn(); }
    void Action_FileSaveAsExecute() { SavePlugInAs(); }
    void Action_FileCloseExecute() { ClosePlugIn(); }
    void Action_FileExitExecute() { close(); }
    void Action_ViewScriptPropertiesExecute();
    void Action_ViewScriptPreviewExecute();
    void Action_ViewGlobalScriptExecute();
    void Action_ViewMenuItemsExecute();
    void Action_ViewImagesExecute();
    void Action_ViewScriptingFullExecute();
    void Action_EditUndoExecute();
    void Action_EditCutExecute();
    void Action_EditCopyExecute();
    void Action_EditPasteExecute();
    void Action_EditFindExecute();
    void Action_EditReplaceExecute();
    void Action_EditGoToExecute();
    void Action_MenuItemsNewExecute();
    void Action_MenuItemsNewSubExecute();
    void Action_MenuItemsDeleteExecute();
    void Action_MenuItemsMoveUpExecute();
    void Action_MenuItemsMoveDownExecute();
    void Action_MenuItemsPromoteExecute();
    void Action_MenuItemsDemoteExecute();
    void dxBarButton_HelpAboutClick();

    // Update handlers, run at idle.
    void ActionList_FileUpdate();
    void ActionList_EditUpdate();
    void ActionList_ViewUpdate();
    void ActionList_MenuItemsUpdate();
    void ApplicationEventsIdle();

    // Views.
    void ShortcutListSelect();
    void hbOutBarButton_MainClick();
    void DCHeaderPanel_MainRightButtonClick();
    QWidget* FindFocusedEditor() const;
    void AddItemNodes(QTreeWidgetItem* parent, const TSendPlugInItems& items);
    bool PromptForPlugInFile(QString& fileName, bool save);

    // Focus changes run the exit handler of the control left.
    void FocusChanged(QWidget* old, QWidget* now);

    MainWindowOptions m_options;
    std::unique_ptr<scripting::HostLink> m_hostLink;
    vbs::Ref<vbs::Dispatch> m_hostObject;
    std::unique_ptr<vbs::ScriptHost> m_testScriptHost;
    std::unique_ptr<menus::BarManager> m_barManager;
    CompileChecker* m_compileChecker = nullptr;
    QSplitter* m_folderSplitter = nullptr;
    QSplitter* m_shortcutSplitter = nullptr;
    QList<int> m_dockedSizes;
    QAction* m_viewImagesEntry = nullptr;
    std::unordered_map<QWidget*, std::function<void()>> m_exitHandlers;
    std::unordered_map<QAction*, QWidget*> m_viewPanels;
    QList<QAction*> m_viewActions;
    QTimer* m_idleTimer = nullptr;
    bool m_hostClosing = false;
};

} // namespace rv::app
