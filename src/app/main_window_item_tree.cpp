// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the menu item tree: new item, new sub item, delete, the four moves, and
// dragging an item in the shortcut list. Each changes the plug-in's tree, then rebuilds the
// shortcut list from it and shows the item concerned.

#include "app/main_window.h"

#include "app/item_panel.h"
#include "app/plugin_history.h"
#include "controls/flat_edits.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"
#include "scripting/prompter.h"

#include <QApplication>
#include <QDropEvent>
#include <QTreeWidgetItem>

namespace rv::app {

namespace {

bool isFirst(const TSendPlugInItem& item) {
    return item.Index() == 0;
}

bool isLast(const TSendPlugInItem& item) {
    return item.Index() == item.Collection()->Count() - 1;
}

bool isWithin(const TSendPlugInItem* item, const TSendPlugInItem* ancestor) {
    for (; item; item = item->Parent())
        if (item == ancestor)
            return true;
    return false;
}

// Moves the item to the position in the collection (counted as before the move).
void moveTo(TSendPlugInItem& item, TSendPlugInItems& collection, int index) {
    if (item.Collection() == &collection) {
        item.SetIndex(index > item.Index() ? index - 1 : index);
    } else {
        item.SetCollection(&collection);
        item.SetIndex(index);
    }
}

// The drop position over a node, as the view draws its indicator: the upper and lower fifths
// of the row are above and below it.
TForm_Main::DropPlace dropPlaceAt(const QRect& row, QPoint at) {
    const int margin = std::clamp(row.height() / 5, 2, 12);
    if (at.y() - row.top() < margin)
        return TForm_Main::DropPlace::Above;
    if (row.bottom() - at.y() < margin)
        return TForm_Main::DropPlace::Below;
    return TForm_Main::DropPlace::On;
}

// Drops in the shortcut list go to the window's tree rules instead of the view's own moves.
class ItemDropFilter : public QObject {
public:
    ItemDropFilter(TForm_Main& window, controls::TksTreeView& list)
        : QObject(&list), m_window(window), m_list(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (drag->source() != &m_list || !DraggedItem()) {
                drag->ignore();
                return true;
            }
            return false; // the view draws its drop indicator
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            TSendPlugInItem* item = DraggedItem();
            QTreeWidgetItem* target = m_list.itemAt(drop->position().toPoint());
            if (drop->source() == &m_list && item && target)
                m_window.DropItem(
                    item, target,
                    dropPlaceAt(m_list.visualItemRect(target), drop->position().toPoint()));
            drop->setDropAction(Qt::IgnoreAction); // the list is rebuilt, not moved node by node
            drop->accept();
            return true;
        }
        default:
            return false;
        }
    }

private:
    TSendPlugInItem* DraggedItem() const { return TForm_Main::ItemOfNode(m_list.Selected()); }

    TForm_Main& m_window;
    controls::TksTreeView& m_list;
};

} // namespace

void TForm_Main::Beep() {
    prompter().Beep();
}

void TForm_Main::EnableItemDragging() {
    m_shortcutList->setDragEnabled(true);
    m_shortcutList->setAcceptDrops(true);
    m_shortcutList->setDropIndicatorShown(true);
    m_shortcutList->setDragDropMode(QAbstractItemView::InternalMove);
    m_shortcutList->viewport()->installEventFilter(new ItemDropFilter(*this, *m_shortcutList));
}

void TForm_Main::Action_ViewMenuItemsExecute() {
    if (!m_menuItemsNode)
        return;
    m_menuItemsNode->setExpanded(true);
    QTreeWidgetItem* first = m_menuItemsNode->child(0);
    if (first) {
        const QSignalBlocker blocker(m_shortcutList);
        m_shortcutList->setCurrentItem(first);
    }
    ShowSelectedItem(ItemOfNode(first));
}

void TForm_Main::ActionList_MenuItemsUpdate() {
    const bool onItems = m_currentPanel != nullptr && m_currentPanel == Panel_MenuItems;
    const TSendPlugInItem* item = onItems ? CurrentItem() : nullptr;
    // Delete stays enabled where it refuses with a reason (sub items, the last item).
    Action_MenuItemsNew->setEnabled(onItems);
    Action_MenuItemsNewSub->setEnabled(item != nullptr);
    Action_MenuItemsDelete->setEnabled(item != nullptr);
    Action_MenuItemsMoveUp->setEnabled(item && !isFirst(*item));
    Action_MenuItemsMoveDown->setEnabled(item && !isLast(*item));
    Action_MenuItemsPromote->setEnabled(item && item->Parent() != nullptr);
    Action_MenuItemsDemote->setEnabled(item && !isFirst(*item));
}

QList<QAction*> TForm_Main::ItemCommands() const {
    return {Action_MenuItemsNew,    Action_MenuItemsNewSub,   Action_MenuItemsDelete,
            Action_MenuItemsMoveUp, Action_MenuItemsMoveDown, Action_MenuItemsPromote,
            Action_MenuItemsDemote};
}

// After a tree command: the list shows the new tree with the item selected and loaded.
void TForm_Main::ShowItemAfterCommand(TSendPlugInItem* item, const QString& what,
                                      const EditPlace& before) {
    RebuildShortcutList(item);
    m_document->Record(what, before);
}

void TForm_Main::Action_MenuItemsNewExecute() {
    CommitFocusedEdit();
    if (!PlugIn())
        return;
    // Without a current item (a plug-in read with no items) the new item starts the top level.
    const EditPlace before = m_document->Here();
    TSendPlugInItems& collection = CurrentItem() ? *CurrentItem()->Collection() : PlugIn()->Items();
    TSendPlugInItem* item = collection.Add();
    item->SetCaption(QStringLiteral("New Item"));
    ShowItemAfterCommand(item, QStringLiteral("New Item"), before);
    ItemControls->Edit_Caption->setFocus(Qt::OtherFocusReason);
    ItemControls->Edit_Caption->selectAll();
}

void TForm_Main::Action_MenuItemsNewSubExecute() {
    CommitFocusedEdit();
    if (!CurrentItem())
        return Beep();
    const EditPlace before = m_document->Here();
    TSendPlugInItem* item = CurrentItem()->Items().Add();
    item->SetCaption(QStringLiteral("New Item"));
    ShowItemAfterCommand(item, QStringLiteral("New Sub Item"), before);
    ItemControls->Edit_Caption->setFocus(Qt::OtherFocusReason);
    ItemControls->Edit_Caption->selectAll();
}

void TForm_Main::Action_MenuItemsDeleteExecute() {
    CommitFocusedEdit();
    if (!CurrentItem())
        return Beep();
    TSendPlugInItem* item = CurrentItem();
    if (item->Items().Count() > 0) {
        ShowWarningBox(QStringLiteral("You must first delete the sub items of this menu item."));
        return;
    }
    if (!item->Parent() && item->Collection()->Count() == 1) {
        ShowWarningBox(QStringLiteral(
            "You cannot delete this item.  The plug in must have at least one menu item."));
        return;
    }
    if (ShowWarningBox(QStringLiteral("Delete this menu item?"), MessageButtons::YesNo, 1) != IdYes)
        return;
    TSendPlugInItems& siblings = *item->Collection();
    TSendPlugInItem* shown = siblings.Count() == 1 ? item->Parent()
                             : isLast(*item)       ? siblings[item->Index() - 1]
                                                   : siblings[item->Index() + 1];
    const EditPlace before = m_document->Here();
    ItemControls->Release();
    item->Free();
    RebuildShortcutList(shown);
    m_document->Record(QStringLiteral("Delete Item"), before);
}

void TForm_Main::Action_MenuItemsMoveUpExecute() {
    CommitFocusedEdit();
    if (!CurrentItem() || isFirst(*CurrentItem()))
        return Beep();
    const EditPlace before = m_document->Here();
    TSendPlugInItem* item = CurrentItem();
    item->SetIndex(item->Index() - 1);
    ShowItemAfterCommand(item, QStringLiteral("Move Up"), before);
}

void TForm_Main::Action_MenuItemsMoveDownExecute() {
    CommitFocusedEdit();
    if (!CurrentItem() || isLast(*CurrentItem()))
        return Beep();
    const EditPlace before = m_document->Here();
    TSendPlugInItem* item = CurrentItem();
    item->SetIndex(item->Index() + 1);
    ShowItemAfterCommand(item, QStringLiteral("Move Down"), before);
}

void TForm_Main::Action_MenuItemsPromoteExecute() {
    CommitFocusedEdit();
    if (!CurrentItem() || !CurrentItem()->Parent())
        return Beep();
    const EditPlace before = m_document->Here();
    TSendPlugInItem* item = CurrentItem();
    item->SetCollection(item->Parent()->Collection());
    ShowItemAfterCommand(item, QStringLiteral("Promote Item"), before);
}

void TForm_Main::Action_MenuItemsDemoteExecute() {
    CommitFocusedEdit();
    if (!CurrentItem() || isFirst(*CurrentItem()))
        return Beep();
    const EditPlace before = m_document->Here();
    TSendPlugInItem* item = CurrentItem();
    item->SetCollection(&(*item->Collection())[item->Index() - 1]->Items());
    ShowItemAfterCommand(item, QStringLiteral("Demote Item"), before);
}

bool TForm_Main::DropItem(TSendPlugInItem* item, QTreeWidgetItem* target, DropPlace place) {
    CommitFocusedEdit();
    TSendPlugInItems* collection = nullptr;
    int index = 0;
    if (target == m_menuItemsNode && place != DropPlace::Above) {
        collection = &PlugIn()->Items();
        index = place == DropPlace::On ? collection->Count() : 0;
    } else if (TSendPlugInItem* onto = ItemOfNode(target); onto && !isWithin(onto, item)) {
        collection = place == DropPlace::On ? &onto->Items() : onto->Collection();
        index = place == DropPlace::On      ? collection->Count()
                : place == DropPlace::Above ? onto->Index()
                                            : onto->Index() + 1;
    }
    // Onto itself, into its own sub items, or beside the list's view nodes.
    if (!collection) {
        Beep();
        return false;
    }
    if (collection == item->Collection() &&
        (index == item->Index() || index == item->Index() + 1)) {
        RebuildShortcutList(item); // where it was: nothing moves
        return true;
    }
    const EditPlace before = m_document->Here();
    moveTo(*item, *collection, index);
    ShowItemAfterCommand(item, QStringLiteral("Move Item"), before);
    return true;
}

} // namespace rv::app
