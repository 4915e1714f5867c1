// SPDX-License-Identifier: GPL-3.0-or-later
// Keys the window handles beyond the actions' own: Undo and Redo falling back on the plug-in's
// history, the item commands' keys in the shortcut list, and F6 between the panes.

#include "app/main_window.h"

#include "app/focused_editor.h"
#include "app/header_panel.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"

#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>

namespace rv::app {

namespace {

// The widget inside the pane that had the focus last, else its first in tab order.
QWidget* focusTargetIn(QWidget* pane) {
    if (QWidget* last = pane->focusWidget(); last && last->isVisible() && last->isEnabled())
        return last;
    for (QWidget* candidate = pane->nextInFocusChain(); candidate && candidate != pane;
         candidate = candidate->nextInFocusChain())
        if (pane->isAncestorOf(candidate) && candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus))
            return candidate;
    return pane->focusPolicy() & Qt::TabFocus ? pane : nullptr;
}

} // namespace

void TForm_Main::SetUpKeys() {
    qApp->installEventFilter(this);
    // The item commands' keys (Insert, Delete, Ctrl+Shift+arrows) belong to the list.
    m_shortcutList->addActions(ItemCommands());
}

// Ctrl+Z and Ctrl+Y go to the focused editor while it has something of its own to undo or
// redo; otherwise the editor must not take them, so that the window's Undo and Redo act on
// the plug-in's last tree or property change.
bool TForm_Main::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
    const FocusedEditor editor = FocusedEditor::Current();
    if ((key == Action_EditUndo->shortcut() && !editor.CanUndo()) ||
        (key == Action_EditRedo->shortcut() && !editor.CanRedo())) {
        event->ignore();
        return true;
    }
    return false;
}

QList<QWidget*> TForm_Main::Panes() const {
    QList<QWidget*> panes;
    QWidget* list = DCHeaderPanel_Main->isVisible() ? static_cast<QWidget*>(m_shortcutList)
                                                    : hbOutBarButton_Main;
    panes << list;
    if (m_currentPanel && m_currentPanel->isVisible())
        panes << m_currentPanel;
    if (ScriptingPaneHolder->isVisible())
        panes << ScriptingPaneHolder;
    for (const QDockWidget* dock : findChildren<QDockWidget*>())
        if (dock->isVisible() && dock->widget())
            panes << dock->widget();
    return panes;
}

void TForm_Main::FocusPane(int step) {
    const QList<QWidget*> panes = Panes();
    if (panes.isEmpty())
        return;
    const QWidget* focused = QApplication::focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < panes.size(); ++i)
        if (focused && (panes[i] == focused || panes[i]->isAncestorOf(focused)))
            at = i;
    for (qsizetype tried = 1; tried <= panes.size(); ++tried) {
        // Without a pane in focus, F6 starts at the first pane and Shift+F6 at the last.
        const qsizetype from = at >= 0 ? at : (step > 0 ? -1 : 0);
        const qsizetype next = (from + step * tried + panes.size() * 2) % panes.size();
        if (QWidget* target = focusTargetIn(panes[next])) {
            target->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

void TForm_Main::FocusNextPane() {
    FocusPane(1);
}

void TForm_Main::FocusPreviousPane() {
    FocusPane(-1);
}

} // namespace rv::app
