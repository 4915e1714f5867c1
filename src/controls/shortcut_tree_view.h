// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QTreeWidget>

namespace rv::controls {

class ThbOutBarButton;

// A tree view that serves as a list of shortcuts and as the content of a
// drop-down: OnNodeSelect fires for a node chosen by a completed left click
// (pressed and released over the same node, which is selected at the release)
// or by Enter; while the drop-down of DropDownButton shows, Escape, Tab and Cancel close it
// (Shift+Tab moves to the controls beside the list in the drop-down), otherwise Tab, Shift+Tab
// and Ctrl+Tab move the focus on;
// and a mouse press outside the tree view's parent closes it too (the cancel
// mode rule). Selection changes alone never fire OnNodeSelect.
class TksTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TksTreeView(QWidget* parent = nullptr);
    ~TksTreeView() override;

    ThbOutBarButton* DropDownButton() const { return m_dropDownButton; }
    void SetDropDownButton(ThbOutBarButton* value) { m_dropDownButton = value; }

    // The selected node, or none.
    QTreeWidgetItem* Selected() const;
    // With a node selected: OnNodeSelect with the tree view as sender.
    void DoNodeSelect();

    // The cancel-mode notification: sent to the tree view while it has the
    // focus when a mouse button goes down on another widget of its window
    // (that widget is the sender), and, without a sender, when its window
    // loses activation. Closes the drop-down unless the sender is the tree
    // view, the button, or inside the tree view's parent.
    void CancelMode(QWidget* sender);

signals:
    void OnNodeSelect(QObject* sender);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool IsClosingKey(int key) const;
    // The drop-down of DropDownButton shows (the button is down).
    bool IsDroppedDown() const;
    bool IsInsideParent(const QWidget* widget) const;
    bool HasFocusInWindow() const;

    QTreeWidgetItem* m_pressedNode = nullptr;
    QPointer<ThbOutBarButton> m_dropDownButton;
    // The last press seen by the application-wide filter: a press that no
    // widget takes travels on to the parents, and counts once.
    ulong m_lastPressTimestamp = 0;
    QPointF m_lastPressPosition;
};

} // namespace rv::controls
