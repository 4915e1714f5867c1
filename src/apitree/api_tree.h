// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TForm_APITree: the scripting object model browser. A tree of the host's automation libraries,
// classes, interfaces, members, parameters and enumerations read from the help database (read
// lazily, one level at a time), a search field that finds members by name across all libraries,
// and the description page of the selected node rendered into an attached QTextBrowser.
//
// How the editor window plugs it in (see also scripting_pane.h):
//
//   1. Create the pane in the lower half of the shortcut panel, below the task header
//      "Scripting Object Model":   auto* pane = new TForm_APITree(lowerHalf);
//   2. Set it up once:             if (!SetUpScriptingPane(*pane)) { hide the pane, the
//      splitter above it and the task header; the shortcut list fills the panel }
//      (on failure the warning has already gone through the prompter).
//   3. For the view "Scripting Object Model Descriptions" keep a TScriptingDescriptions over the
//      bottom panel and its splitter, and call its Action_ViewScriptingFullExecute(action) from
//      the action's triggered signal (the action is checkable; Qt flips it first).
//   4. The pane closes its database when destroyed; CloseDatabase empties it earlier.

#include "apitree/api_node.h"
#include "apitree/help_database.h"
#include "apitree/page_builder.h"

#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QLineEdit;
class QLabel;
class QStackedWidget;
class QTreeWidget;

namespace rv::controls {
class TXPPopupMenu;
}

namespace rv::apitree {

class TMemberSearch;

// Expands every node along a path of captions joined by "/" from the top level, as clicking
// their expand buttons would (which fills them), and answers the last one. Throws rv::Error
// (class EApiPath) naming the first caption that is not there.
QTreeWidgetItem* OpenNodePath(QTreeWidget* tree, const QString& path);

class TForm_APITree : public QWidget {
    Q_OBJECT
public:
    // The selection-change notification comes this long after the selection stops changing.
    static constexpr int ChangeDelay = 300;

    explicit TForm_APITree(QWidget* parent = nullptr);
    ~TForm_APITree() override;

    // Opens the database read-only and fills the top levels. On failure shows the warning
    // "An error occurred while loading the scripting help database." with the error through the
    // prompter, empties the tree, closes the database and returns false.
    bool OpenDatabase(const QString& path);
    // Removes every node, then closes the database. Harmless when nothing is open.
    void CloseDatabase();
    HelpDatabase& Database() { return m_database; }

    QTreeWidget* TreeView_Data() const { return m_tree; }
    QLineEdit* SearchField() const { return m_searchField; }
    // The search results (nodes of member kinds), shown instead of the tree while the search
    // field holds text.
    QTreeWidget* SearchResults() const { return m_results; }
    QAction* MenuItem_Copy() const { return m_copyAction; }
    controls::TXPPopupMenu* PopupMenu_TreeView() const { return m_popupMenu; }

    // The interface and its ancestors outward, as "12,7,3".
    QString GetAncestorList(int interfaceId);

    // Pages (the browser is not owned; null detaches it and it keeps its last page).
    void SetWebBrowser(QTextBrowser* browser);
    QTextBrowser* WebBrowser() const { return m_webBrowser; }
    TAPINode* LastPageNode() const { return m_lastPageNode; }
    QString BuildPage(TAPINode* node) { return m_pages.BuildPage(node); }
    // Renders the selected node's page again even when it has not changed.
    void RefreshPage();
    // The settled selection: shows the page of the node (or of the member or enumeration above a
    // detail) unless it is the last page shown.
    void TreeView_DataChange(QTreeWidgetItem* node);

    // The captions of the selected nodes in the order they were selected, joined by CR LF.
    QString SelectedCaptions() const;
    void MenuItem_CopyClick();

private:
    // Filling (api_tree_fill.cpp).
    TAPINode* AddNode(TAPINodeKind kind, TAPINode* parent, int data, const QString& caption);
    static void SetNodeImage(TAPINode* node, int index) { node->SetImageIndex(index); }
    TAPINode* AddPlaceholder(TAPINode* parent, int fillCode);
    void AddMemberGroups(TAPINode* node);
    void LoadLibraries();
    void AddLibraryGroups(TAPINode* library);
    void LoadCoClasses(TAPINode* group);
    void LoadInterfaces(TAPINode* group);
    void LoadTypeList(TAPINode* group, HelpRows& rows, TAPINodeKind kind, const char* idColumn);
    void LoadEnums(TAPINode* group);
    void LoadMethods(TAPINode* group);
    void LoadProperties(TAPINode* group);
    void LoadEnumValues(TAPINode* node);
    void LoadParameters(TAPINode* member);
    void LoadMethodDetails(TAPINode* method);
    void LoadPropertyDetails(TAPINode* property);
    void AddTypeNode(TAPINode* parent, HelpRows& type, const QString& caption, bool expandGroups);
    void FillByCode(TAPINode* node, int fillCode);
    void TreeView_DataExpanding(TAPINode* node);

    void RemoveAllNodes();
    void KeepSelectionAmongSiblings();
    void ShowSearchResults(const QString& text);
    QTreeWidget* ActiveView() const;
    void SettleSelection();
    void ShowContextMenu(const QPoint& at);

    HelpDatabase m_database;
    TPageBuilder m_pages{m_database};
    std::unique_ptr<TMemberSearch> m_search;
    QLineEdit* m_searchField = nullptr;
    QStackedWidget* m_views = nullptr;
    QTreeWidget* m_tree = nullptr;
    QTreeWidget* m_results = nullptr;
    QLabel* m_noResults = nullptr; // shown for a search that finds nothing
    controls::TXPPopupMenu* m_popupMenu = nullptr;
    QAction* m_copyAction = nullptr;
    QTimer m_changeTimer;
    QPointer<QTextBrowser> m_webBrowser;
    TAPINode* m_lastPageNode = nullptr;
    std::vector<QTreeWidgetItem*> m_selectionOrder;
};

} // namespace rv::apitree
