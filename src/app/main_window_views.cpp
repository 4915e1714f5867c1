// SPDX-License-Identifier: GPL-3.0-or-later
// Views: which data panel shows, and the shortcut list with its docked and dropped-down modes.

#include "app/main_window.h"

#include "app/artwork.h"
#include "app/header_panel.h"
#include "app/item_panel.h"
#include "app/script_memo.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"
#include "controls/task_header.h"
#include "menus/bar_items.h"

#include <QApplication>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace rv::app {

namespace {

constexpr int kShortcutListHeight = 150;
constexpr int kShortcutListMinimumWidth = 183;
constexpr int kMenuItemsImage = 39;

// The first direct child, in tab order, that takes the focus; inside a panel, the same again.
QWidget* firstFocusTarget(QWidget* panel) {
    QWidget* candidate = panel->nextInFocusChain();
    while (candidate && candidate != panel) {
        if (panel->isAncestorOf(candidate) && candidate->isVisibleTo(panel) &&
            candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus))
            return candidate;
        candidate = candidate->nextInFocusChain();
    }
    return nullptr;
}

QAction* viewActionOf(const QTreeWidgetItem* node) {
    return node ? node->data(0, Qt::UserRole).value<QAction*>() : nullptr;
}

} // namespace

void TForm_Main::ShowPanel(QAction* viewAction) {
    QWidget* panel = m_viewPanels.at(viewAction);
    if (panel != m_currentPanel) {
        if (m_currentPanel)
            m_currentPanel->hide();
        m_currentPanel = panel;
        panel->show();
        hbOutBarButton_Main->SetCaption(viewAction->iconText()); // without the &
        hbOutBarButton_Main->SetImageIndex(viewAction->property("imageIndex").toInt());
    }
    // Browsing the list with the keyboard leaves the focus in the list.
    if (Panel_Main->isVisible() && !m_browsingList) {
        if (QWidget* target = firstFocusTarget(panel))
            target->setFocus(Qt::OtherFocusReason);
    }
    HighlightShownNode();
    ActionList_ViewUpdate();
    ScheduleActionUpdate(); // the item commands act on the item panel only
}

void TForm_Main::Action_ViewScriptPropertiesExecute() {
    ShowPanel(Action_ViewScriptProperties);
}

void TForm_Main::Action_ViewScriptPreviewExecute() {
    // The preview shows what a test would load: a value still being typed is committed first.
    CommitFocusedEdit();
    if (PlugIn())
        Memo_Preview->SetText(PlugIn()->GetScriptText());
    ShowPanel(Action_ViewScriptPreview);
}

void TForm_Main::Action_ViewGlobalScriptExecute() {
    ShowPanel(Action_ViewGlobalScript);
}

void TForm_Main::Action_ViewImagesExecute() {
    ShowPanel(Action_ViewImages);
}

void TForm_Main::ActionList_ViewUpdate() {
    const bool open = PlugIn() != nullptr;
    for (QAction* action : m_viewActions)
        action->setEnabled(open);
    for (const auto& [action, panel] : m_viewPanels)
        action->setChecked(open && panel == m_currentPanel);
    m_viewImagesEntry->setEnabled(open);
    if (!open)
        Action_ViewScriptingFull->setChecked(false);
}

void TForm_Main::CreateShortcutList() {
    m_shortcutList = new controls::TksTreeView(DCHeaderPanel_Main);
    m_shortcutList->setObjectName(QStringLiteral("m_shortcutList"));
    m_shortcutList->setAccessibleName(QStringLiteral("Shortcut List"));
    m_shortcutList->SetDropDownButton(hbOutBarButton_Main);
    m_shortcutList->setFrameShape(QFrame::NoFrame);
    m_shortcutList->setHeaderHidden(true);
    m_shortcutList->setIconSize(QSize(16, 16));
    m_shortcutList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_shortcutList->setRootIsDecorated(true);
    connect(m_shortcutList, &controls::TksTreeView::OnNodeSelect, this,
            &TForm_Main::ShortcutListSelect);
    connect(m_shortcutList, &QTreeWidget::currentItemChanged, this,
            &TForm_Main::ShortcutListBrowse);

    auto* split = new QSplitter(Qt::Vertical, DCHeaderPanel_Main);
    split->setObjectName(QStringLiteral("ShortcutSplitter"));
    split->setChildrenCollapsible(false);
    split->setHandleWidth(4);
    split->addWidget(m_shortcutList);

    auto* lower = new QWidget(split);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 6, 0, 0);
    lowerLayout->setSpacing(0);
    TaskHeader_Scripting = new controls::TTaskHeader(lower);
    TaskHeader_Scripting->setObjectName(QStringLiteral("TaskHeader_Scripting"));
    TaskHeader_Scripting->SetCaption(QStringLiteral("Scripting Object Model"));
    TaskHeader_Scripting->SetCloseVisible(false);
    lowerLayout->addWidget(TaskHeader_Scripting);
    ScriptingPaneHolder = new QWidget(lower);
    ScriptingPaneHolder->setObjectName(QStringLiteral("ScriptingPaneHolder"));
    new QVBoxLayout(ScriptingPaneHolder);
    ScriptingPaneHolder->layout()->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(ScriptingPaneHolder, 1);
    split->addWidget(lower);
    split->setStretchFactor(1, 1);
    split->setSizes({kShortcutListHeight, 200});
    Splitter_ShortCut = split->handle(1);
    Splitter_ShortCut->setObjectName(QStringLiteral("Splitter_ShortCut"));
    DCHeaderPanel_Main->SetBody(split);
    EnableItemDragging();
    FitShortcutListWidth();
}

// Wide enough for the views' names in full, beside their pictures and a scroll bar.
void TForm_Main::FitShortcutListWidth() {
    const QFontMetrics metrics(m_shortcutList->font());
    int text = 0;
    for (const QAction* action : std::as_const(m_viewActions))
        text = std::max(text, metrics.horizontalAdvance(action->iconText()));
    const int wanted = m_shortcutList->indentation() + m_shortcutList->iconSize().width() + text +
                       m_shortcutList->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                       2 * m_shortcutList->frameWidth() + 8;
    const int width = std::max(kShortcutListMinimumWidth, wanted);
    // Before the first show the splitter has no width of its own yet: the classic one.
    const int total = std::max(m_folderSplitter->width(), 632);
    m_folderSplitter->setSizes({width, std::max(width, total - width)});
}

void TForm_Main::RebuildShortcutList(TSendPlugInItem* select) {
    if (!select)
        LoadPlugInProperties();
    ItemControls->Release();
    QTreeWidgetItem* found = nullptr;
    {
        const QSignalBlocker blocker(m_shortcutList);
        m_shortcutList->setUpdatesEnabled(false);
        m_shortcutList->clear();
        m_menuItemsNode = nullptr;
        for (QAction* action : {Action_ViewScriptProperties, Action_ViewScriptPreview,
                                Action_ViewGlobalScript, Action_ViewImages, Action_ViewMenuItems}) {
            auto* node = new QTreeWidgetItem(m_shortcutList, {action->iconText()});
            node->setIcon(0, action->icon());
            node->setData(0, Qt::UserRole, QVariant::fromValue(action));
            m_menuItemsNode = node;
        }
        if (PlugIn())
            AddItemNodes(m_menuItemsNode, PlugIn()->Items());
        m_menuItemsNode->setExpanded(true);
        m_shortcutList->expandAll();
        if (select) {
            for (QTreeWidgetItemIterator it(m_menuItemsNode); *it; ++it) {
                if (ItemOfNode(*it) == select) {
                    found = *it;
                    break;
                }
            }
        }
        m_shortcutList->setUpdatesEnabled(true);
    }
    MarkProblemItems();
    if (found) {
        const QSignalBlocker blocker(m_shortcutList);
        m_shortcutList->setCurrentItem(found);
        ShowSelectedItem(select);
    }
}

void TForm_Main::AddItemNodes(QTreeWidgetItem* parent, const TSendPlugInItems& items) {
    for (const auto& item : items) {
        auto* node = new QTreeWidgetItem(parent, {item->Caption()});
        node->setIcon(0, ToolbarIcon(kMenuItemsImage));
        // As a number: a dragged node's data is serialised, which a pointer cannot be.
        node->setData(0, Qt::UserRole + 1, QVariant::fromValue(quintptr(item.get())));
        AddItemNodes(node, item->Items());
    }
}

TSendPlugInItem* TForm_Main::ItemOfNode(const QTreeWidgetItem* node) {
    return node ? reinterpret_cast<TSendPlugInItem*>(
                      node->data(0, Qt::UserRole + 1).value<quintptr>())
                : nullptr;
}

QTreeWidgetItem* TForm_Main::NodeOfItem(const TSendPlugInItem* item) const {
    if (!m_menuItemsNode || !item)
        return nullptr;
    for (QTreeWidgetItemIterator it(m_menuItemsNode); *it; ++it)
        if (ItemOfNode(*it) == item)
            return *it;
    return nullptr;
}

void TForm_Main::HighlightShownNode() {
    QTreeWidgetItem* shown = nullptr;
    if (m_currentPanel == Panel_MenuItems)
        shown = CurrentItem() ? NodeOfItem(CurrentItem()) : m_menuItemsNode;
    else
        for (QTreeWidgetItemIterator it(m_shortcutList); *it && !shown; ++it)
            if (QAction* action = viewActionOf(*it);
                action && m_viewPanels.at(action) == m_currentPanel)
                shown = *it;
    if (!shown || shown == m_shortcutList->currentItem())
        return;
    const QSignalBlocker blocker(m_shortcutList);
    m_shortcutList->setCurrentItem(shown);
}

// The keyboard moved the highlight in the docked list: what it rests on shows at once. (A
// click shows its node when released; in the dropped-down list Return chooses.)
void TForm_Main::ShortcutListBrowse(QTreeWidgetItem* node) {
    if (!node || !m_shortcutList->hasFocus() || QApplication::mouseButtons() != Qt::NoButton ||
        hbOutBarButton_Main->Down())
        return;
    m_browsingList = true;
    if (QAction* action = viewActionOf(node); action && action != Action_ViewMenuItems) {
        if (!action->isChecked())
            action->trigger();
    } else {
        ShowSelectedItem(ItemOfNode(node)); // the "Menu Items" node: the view, no item
    }
    m_browsingList = false;
}

void TForm_Main::ShortcutListSelect() {
    QTreeWidgetItem* node = m_shortcutList->Selected();
    if (QAction* action = viewActionOf(node)) {
        if (action->isChecked())
            return;
        action->trigger();
        hbOutBarButton_Main->CloseUp();
    } else if (TSendPlugInItem* item = ItemOfNode(node)) {
        // An item leaves the drop-down open: the focus stays in the list rather than go to the
        // item panel under it.
        const bool droppedDown = hbOutBarButton_Main->Down();
        ShowSelectedItem(item);
        if (droppedDown)
            m_shortcutList->setFocus(Qt::OtherFocusReason);
    }
}

void TForm_Main::DockShortcutPanel() {
    DCHeaderPanel_Main->SetBorderWidth(0, false);
    if (DCHeaderPanel_Main->parentWidget() != m_folderSplitter) {
        m_folderSplitter->insertWidget(0, DCHeaderPanel_Main);
        m_folderSplitter->setSizes(m_dockedSizes);
    }
    DCHeaderPanel_Main->SetRightButtonPin(false);
    Splitter_FolderList->show();
    DCHeaderPanel_Main->show();
    hbOutBarButton_Main->SetShowButton(false);
}

void TForm_Main::HideShortcutPanel() {
    if (!DCHeaderPanel_Main->isHidden())
        m_dockedSizes = m_folderSplitter->sizes();
    Splitter_FolderList->hide();
    DCHeaderPanel_Main->hide();
    DCHeaderPanel_Main->SetRightButtonPin(true);
    hbOutBarButton_Main->SetShowButton(true);
    if (Action_ViewScriptingFull->isChecked())
        Action_ViewScriptingFull->trigger();
}

void TForm_Main::DropDownShortcutPanel() {
    DCHeaderPanel_Main->SetRightButtonPin(true);
    const int width = m_dockedSizes.value(0, DCHeaderPanel_Main->width());
    DCHeaderPanel_Main->setParent(Panel_Main);
    const int border = Splitter_FolderList->width() > 0 ? Splitter_FolderList->width() : 4;
    DCHeaderPanel_Main->SetBorderWidth(border, true);
    const int top = hbOutBar_Main->geometry().bottom() + 1 - hbOutBar_Main->BorderBottom();
    DCHeaderPanel_Main->setGeometry(0, top, width + 2 * border, Panel_Main->height() - top);
    DCHeaderPanel_Main->show();
    DCHeaderPanel_Main->raise();
    // Shift+Tab from the list reaches the push pin beside it.
    QWidget::setTabOrder(DCHeaderPanel_Main->RightButton(), m_shortcutList);
    m_shortcutList->setFocus(Qt::OtherFocusReason);
}

void TForm_Main::CloseShortcutDropDown() {
    // Closed from the keyboard: the focus goes back to the button that dropped it down.
    if (DCHeaderPanel_Main->isAncestorOf(QApplication::focusWidget()))
        hbOutBarButton_Main->setFocus(Qt::OtherFocusReason);
    DCHeaderPanel_Main->hide();
    DCHeaderPanel_Main->SetBorderWidth(0, false);
    HighlightShownNode(); // a drop-down closed without a choice leaves no other highlight
}

void TForm_Main::hbOutBarButton_MainClick() {
    if (hbOutBarButton_Main->Down())
        DropDownShortcutPanel();
    else
        CloseShortcutDropDown();
}

void TForm_Main::DCHeaderPanel_MainRightButtonClick() {
    m_shortcutPanelHidden = !hbOutBarButton_Main->ShowButton();
    if (m_shortcutPanelHidden) {
        HideShortcutPanel();
    } else {
        hbOutBarButton_Main->CloseUp();
        DockShortcutPanel();
    }
}

} // namespace rv::app
