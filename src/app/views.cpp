// Views: which data panel shows, the shortcut list and its docked and dropped-down modes, the
// Edit commands on the focused editor, the idle-time updates and the About box.

#include "app/main_window.h"

#include "app/app_info.h"
#include "app/artwork.h"
#include "app/header_panel.h"
#include "app/script_memo.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"
#include "controls/task_header.h"
#include "menus/bar_items.h"
#include "scripting/prompter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>

namespace rv::app {

namespace {

constexpr int kShortcutListHeight = 150;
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
    if (panel != CurrentPanel) {
        if (CurrentPanel)
            CurrentPanel->hide();
        CurrentPanel = panel;
        panel->show();
        hbOutBarButton_Main->SetCaption(viewAction->text());
        hbOutBarButton_Main->SetImageIndex(viewAction->property("imageIndex").toInt());
    }
    if (Panel_Main->isVisible()) {
        if (QWidget* target = firstFocusTarget(panel))
            target->setFocus(Qt::OtherFocusReason);
    }
    ActionList_ViewUpdate();
}

void TForm_Main::Action_ViewScriptPropertiesExecute() {
    ShowPanel(Action_ViewScriptProperties);
}

void TForm_Main::Action_ViewScriptPreviewExecute() {
    // The preview shows what a test would load: a value still being typed is committed first.
    CommitFocusedEdit();
    if (PlugIn)
        Memo_Preview->SetText(PlugIn->GetScriptText());
    ShowPanel(Action_ViewScriptPreview);
}

void TForm_Main::Action_ViewGlobalScriptExecute() {
    ShowPanel(Action_ViewGlobalScript);
}

void TForm_Main::Action_ViewImagesExecute() {
    ShowPanel(Action_ViewImages);
}

void TForm_Main::ActionList_ViewUpdate() {
    const bool open = PlugIn != nullptr;
    for (QAction* action : m_viewActions)
        action->setEnabled(open);
    for (const auto& [action, panel] : m_viewPanels)
        action->setChecked(open && panel == CurrentPanel);
    m_viewImagesEntry->setEnabled(open);
    if (!open)
        Action_ViewScriptingFull->setChecked(false);
}

void TForm_Main::CreateShortcutList() {
    ShortcutList = new controls::TksTreeView(DCHeaderPanel_Main);
    ShortcutList->setObjectName(QStringLiteral("ShortcutList"));
    ShortcutList->SetDropDownButton(hbOutBarButton_Main);
    ShortcutList->setFrameShape(QFrame::NoFrame);
    ShortcutList->setHeaderHidden(true);
    ShortcutList->setIconSize(QSize(16, 16));
    ShortcutList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShortcutList->setRootIsDecorated(true);
    connect(ShortcutList, &controls::TksTreeView::OnNodeSelect, this,
            &TForm_Main::ShortcutListSelect);

    auto* split = new QSplitter(Qt::Vertical, DCHeaderPanel_Main);
    split->setChildrenCollapsible(false);
    split->setHandleWidth(4);
    split->addWidget(ShortcutList);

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
    m_shortcutSplitter = split;
    EnableItemDragging();
}

void TForm_Main::RebuildShortcutList(TSendPlugInItem* select) {
    if (!select)
        LoadPlugInProperties();
    CurrentItem = nullptr;
    QTreeWidgetItem* found = nullptr;
    {
        const QSignalBlocker blocker(ShortcutList);
        ShortcutList->setUpdatesEnabled(false);
        ShortcutList->clear();
        MenuItemsNode = nullptr;
        for (QAction* action : {Action_ViewScriptProperties, Action_ViewScriptPreview,
                                Action_ViewGlobalScript, Action_ViewImages, Action_ViewMenuItems}) {
            auto* node = new QTreeWidgetItem(ShortcutList, {action->text()});
            node->setIcon(0, action->icon());
            node->setData(0, Qt::UserRole, QVariant::fromValue(action));
            MenuItemsNode = node;
        }
        if (PlugIn)
            AddItemNodes(MenuItemsNode, PlugIn->Items());
        MenuItemsNode->setExpanded(true);
        ShortcutList->expandAll();
        if (select) {
            for (QTreeWidgetItemIterator it(MenuItemsNode); *it; ++it) {
                if ((*it)->data(0, Qt::UserRole + 1).value<void*>() == select) {
                    found = *it;
                    break;
                }
            }
        }
        ShortcutList->setUpdatesEnabled(true);
    }
    if (found) {
        const QSignalBlocker blocker(ShortcutList);
        ShortcutList->setCurrentItem(found);
        ShowSelectedItem(select);
    }
}

void TForm_Main::AddItemNodes(QTreeWidgetItem* parent, const TSendPlugInItems& items) {
    for (const auto& item : items) {
        auto* node = new QTreeWidgetItem(parent, {item->Caption()});
        node->setIcon(0, ToolbarIcon(kMenuItemsImage));
        node->setData(0, Qt::UserRole + 1, QVariant::fromValue<void*>(item.get()));
        AddItemNodes(node, item->Items());
    }
}

TSendPlugInItem* TForm_Main::ItemOfNode(const QTreeWidgetItem* node) {
    return node ? static_cast<TSendPlugInItem*>(node->data(0, Qt::UserRole + 1).value<void*>())
                : nullptr;
}

void TForm_Main::ShortcutListSelect() {
    QTreeWidgetItem* node = ShortcutList->Selected();
    if (QAction* action = viewActionOf(node)) {
        if (action->isChecked())
            return;
        action->trigger();
        hbOutBarButton_Main->CloseUp();
    } else if (TSendPlugInItem* item = ItemOfNode(node)) {
        ShowSelectedItem(item);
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
    ShortcutList->setFocus(Qt::OtherFocusReason);
}

void TForm_Main::CloseShortcutDropDown() {
    DCHeaderPanel_Main->hide();
    DCHeaderPanel_Main->SetBorderWidth(0, false);
}

void TForm_Main::hbOutBarButton_MainClick() {
    if (hbOutBarButton_Main->Down())
        DropDownShortcutPanel();
    else
        CloseShortcutDropDown();
}

void TForm_Main::DCHeaderPanel_MainRightButtonClick() {
    if (hbOutBarButton_Main->ShowButton()) {
        hbOutBarButton_Main->CloseUp();
        DockShortcutPanel();
    } else {
        HideShortcutPanel();
    }
}

QWidget* TForm_Main::FindFocusedEditor() const {
    QWidget* focused = QApplication::focusWidget();
    if (qobject_cast<ScriptMemo*>(focused) || qobject_cast<QLineEdit*>(focused) ||
        qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
        return focused;
    return nullptr;
}

namespace {

// The plain edits' operations, whatever their class.
template <typename Operation> void onPlainEdit(QWidget* editor, Operation operation) {
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        operation(*line);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(editor))
        operation(*plain);
    else if (auto* rich = qobject_cast<QTextEdit*>(editor))
        operation(*rich);
}

bool clipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

bool canUndo(QWidget* editor) {
    if (auto* memo = qobject_cast<ScriptMemo*>(editor))
        return memo->CanUndo();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->isUndoAvailable();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(editor))
        return plain->document()->isUndoAvailable();
    if (auto* rich = qobject_cast<QTextEdit*>(editor))
        return rich->document()->isUndoAvailable();
    return false;
}

} // namespace

void TForm_Main::Action_EditUndoExecute() {
    QWidget* editor = FindFocusedEditor();
    if (!canUndo(editor)) {
        Action_EditUndoPlugInChange();
        return;
    }
    if (auto* memo = qobject_cast<ScriptMemo*>(editor))
        memo->undo();
    else
        onPlainEdit(editor, [](auto& edit) { edit.undo(); });
}

void TForm_Main::Action_EditCutExecute() {
    QWidget* editor = FindFocusedEditor();
    if (auto* memo = qobject_cast<ScriptMemo*>(editor))
        memo->cut();
    else
        onPlainEdit(editor, [](auto& edit) { edit.cut(); });
}

void TForm_Main::Action_EditCopyExecute() {
    QWidget* editor = FindFocusedEditor();
    if (auto* memo = qobject_cast<ScriptMemo*>(editor))
        memo->copy();
    else
        onPlainEdit(editor, [](auto& edit) { edit.copy(); });
}

void TForm_Main::Action_EditPasteExecute() {
    QWidget* editor = FindFocusedEditor();
    if (auto* memo = qobject_cast<ScriptMemo*>(editor))
        memo->paste();
    else
        onPlainEdit(editor, [](auto& edit) { edit.paste(); });
}

void TForm_Main::Action_EditFindExecute() {
    if (auto* memo = qobject_cast<ScriptMemo*>(FindFocusedEditor())) {
        try {
            memo->ExecuteFind();
        } catch (const std::exception& error) {
            ShowWarningBox(QString::fromUtf8(error.what()));
        }
    }
}

void TForm_Main::Action_EditReplaceExecute() {
    if (auto* memo = qobject_cast<ScriptMemo*>(FindFocusedEditor())) {
        try {
            memo->ExecuteReplace();
        } catch (const std::exception& error) {
            ShowWarningBox(QString::fromUtf8(error.what()));
        }
    }
}

void TForm_Main::Action_EditGoToExecute() {
    if (auto* memo = qobject_cast<ScriptMemo*>(FindFocusedEditor()))
        memo->ExecuteGoTo();
}

void TForm_Main::ActionList_EditUpdate() {
    QWidget* editor = FindFocusedEditor();
    // Undo falls back on the plug-in's last tree or property change.
    const bool undo = canUndo(editor) || PlugInChangeUndoable();
    bool cut = false, paste = false;
    if (auto* memo = qobject_cast<ScriptMemo*>(editor)) {
        cut = memo->HasSelection();
        paste = memo->CanPaste();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        cut = line->hasSelectedText();
        paste = clipboardHasText();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(editor)) {
        cut = plain->textCursor().hasSelection();
        paste = clipboardHasText();
    } else if (auto* rich = qobject_cast<QTextEdit*>(editor)) {
        cut = rich->textCursor().hasSelection();
        paste = clipboardHasText();
    }
    const bool inMemo = qobject_cast<ScriptMemo*>(editor) != nullptr;
    Action_EditUndo->setEnabled(undo);
    Action_EditRedo->setEnabled(PlugInChangeRedoable());
    Action_EditCut->setEnabled(cut);
    Action_EditCopy->setEnabled(cut);
    Action_EditPaste->setEnabled(paste);
    Action_EditFind->setEnabled(inMemo);
    Action_EditReplace->setEnabled(inMemo);
    Action_EditGoTo->setEnabled(inMemo);
}

void TForm_Main::ApplicationEventsIdle() {
    if (auto* memo = qobject_cast<ScriptMemo*>(QApplication::focusWidget()))
        StatusPanel_EditStatus->setText(
            QStringLiteral("Line: %1, Col: %2").arg(memo->CaretLine()).arg(memo->CaretColumn()));
    else
        StatusPanel_EditStatus->clear();
}

void TForm_Main::UpdateActions() {
    ActionList_FileUpdate();
    ActionList_EditUpdate();
    ActionList_ViewUpdate();
    ActionList_MenuItemsUpdate();
    ApplicationEventsIdle();
}

void TForm_Main::dxBarButton_HelpAboutClick() {
    prompter().AboutBox(QString::fromUtf8(kApplicationTitle), AboutText());
}

} // namespace rv::app
