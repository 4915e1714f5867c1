// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/shortcut_tree_view.h"

#include "controls/out_bar.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace rv::controls {

TksTreeView::TksTreeView(QWidget* parent) : QTreeWidget(parent) {
    qApp->installEventFilter(this);
    // Items going away must not leave a dangling pressed node behind.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this] { m_pressedNode = nullptr; });
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_pressedNode = nullptr; });
}

TksTreeView::~TksTreeView() {
    qApp->removeEventFilter(this);
    // The tree widget clears its items after this part of the object is gone.
    disconnect(model(), nullptr, this, nullptr);
}

QTreeWidgetItem* TksTreeView::Selected() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void TksTreeView::DoNodeSelect() {
    if (Selected())
        emit OnNodeSelect(this);
}

void TksTreeView::mousePressEvent(QMouseEvent* event) {
    QTreeWidget::mousePressEvent(event);
    m_pressedNode = nullptr;
    if (event->button() == Qt::LeftButton)
        m_pressedNode = itemAt(event->position().toPoint());
}

void TksTreeView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    QTreeWidgetItem* pressed = m_pressedNode;
    m_pressedNode = nullptr;
    if (event->button() == Qt::LeftButton && pressed &&
        itemAt(event->position().toPoint()) == pressed && Selected() == pressed)
        DoNodeSelect();
}

bool TksTreeView::IsClosingKey(int key) const {
    return key == Qt::Key_Cancel || key == Qt::Key_Tab || key == Qt::Key_Escape;
}

bool TksTreeView::IsDroppedDown() const {
    return m_dropDownButton && m_dropDownButton->Down();
}

bool TksTreeView::event(QEvent* event) {
    // Keys are taken before Qt's own processing, which would move the focus
    // on Tab or hand Escape and Enter to the dialog.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool closing = IsClosingKey(key) && IsDroppedDown();
        if (enter || closing) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                if (enter)
                    DoNodeSelect();
                else
                    m_dropDownButton->CloseUp();
            }
            return true;
        }
        // Qt moves the focus on Tab and Shift+Tab itself; Ctrl+Tab leaves the list as well,
        // as it leaves the editors that take Tab as text.
        const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        if (tab && (keyEvent->modifiers() & Qt::ControlModifier)) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                focusNextPrevChild(key == Qt::Key_Tab &&
                                   !(keyEvent->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QTreeWidget::event(event);
}

bool TksTreeView::HasFocusInWindow() const {
    return window()->focusWidget() == this;
}

bool TksTreeView::IsInsideParent(const QWidget* widget) const {
    const QWidget* parent = parentWidget();
    for (const QWidget* w = widget; w && parent; w = w->parentWidget())
        if (w == parent)
            return true;
    return false;
}

void TksTreeView::CancelMode(QWidget* sender) {
    if (!m_dropDownButton || sender == this || isAncestorOf(sender) || sender == m_dropDownButton ||
        IsInsideParent(sender))
        return;
    m_dropDownButton->CloseUp();
}

void TksTreeView::focusOutEvent(QFocusEvent* event) {
    QTreeWidget::focusOutEvent(event);
    // A press on a widget that takes the focus moves the focus before the
    // press arrives: the widget that now has it is the one pressed.
    if (event->reason() == Qt::MouseFocusReason) {
        QWidget* pressed = QApplication::focusWidget();
        if (pressed && pressed->window() == window())
            CancelMode(pressed);
    }
}

bool TksTreeView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        auto* press = static_cast<QMouseEvent*>(event);
        const bool repeated = press->timestamp() == m_lastPressTimestamp &&
                              press->globalPosition() == m_lastPressPosition;
        m_lastPressTimestamp = press->timestamp();
        m_lastPressPosition = press->globalPosition();
        if (!repeated && widget != this && !isAncestorOf(widget) && widget->window() == window() &&
            HasFocusInWindow())
            CancelMode(widget);
    } else if (event->type() == QEvent::WindowDeactivate && watched == window() &&
               HasFocusInWindow()) {
        CancelMode(nullptr);
    }
    return QTreeWidget::eventFilter(watched, event);
}

} // namespace rv::controls
