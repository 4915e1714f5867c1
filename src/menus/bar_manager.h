// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menus/bar_items.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace rv::menus {

// Makes the shortcuts of entries work while their menus are closed: a key pressed in the
// window clicks the first shown, enabled button with that shortcut that its root submenus
// reach, in menu order. While a menu is open, the menu answers keys itself.
class BarManager : public QObject {
    Q_OBJECT
public:
    explicit BarManager(QWidget* window);
    ~BarManager() override;

    void AddRoot(BarSubItem* root);
    void RemoveRoot(BarSubItem* root);

    // The button a shortcut press clicks; nullptr for none.
    BarButton* FindShortCut(TShortCut shortCut) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    std::vector<QPointer<BarSubItem>> m_roots;
};

} // namespace rv::menus
