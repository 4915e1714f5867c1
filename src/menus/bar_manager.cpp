// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/bar_manager.h"

#include "document/shortcut_keys.h"

#include <QApplication>
#include <QKeyEvent>

#include <unordered_set>

namespace rv::menus {

namespace {

BarButton* findIn(const BarSubItem& subItem, TShortCut shortCut,
                  std::unordered_set<const BarSubItem*>& visited) {
    if (!visited.insert(&subItem).second)
        return nullptr;
    const BarItemLinks& links = subItem.ItemLinks();
    for (int i = 0; i < links.Count(); ++i) {
        BarItem* item = links[i]->Item();
        if (!item->Visible() || !item->Enabled())
            continue;
        if (auto* button = qobject_cast<BarButton*>(item)) {
            if (button->ShortCut() == shortCut)
                return button;
        } else if (auto* nested = qobject_cast<BarSubItem*>(item)) {
            if (BarButton* found = findIn(*nested, shortCut, visited))
                return found;
        }
    }
    return nullptr;
}

} // namespace

BarManager::BarManager(QWidget* window) : QObject(window), m_window(window) {
    qApp->installEventFilter(this);
}

BarManager::~BarManager() {
    qApp->removeEventFilter(this);
}

void BarManager::AddRoot(BarSubItem* root) {
    m_roots.emplace_back(root);
}

void BarManager::RemoveRoot(BarSubItem* root) {
    std::erase_if(m_roots, [root](const QPointer<BarSubItem>& entry) { return entry == root; });
}

BarButton* BarManager::FindShortCut(TShortCut shortCut) const {
    if (!shortCut)
        return nullptr;
    std::unordered_set<const BarSubItem*> visited;
    for (const QPointer<BarSubItem>& root : m_roots)
        if (root && root->Enabled())
            if (BarButton* found = findIn(*root, shortCut, visited))
                return found;
    return nullptr;
}

bool BarManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !m_window || QApplication::activePopupWidget())
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    BarButton* button = FindShortCut(shortCutFromKey(key->key(), key->modifiers()));
    if (!button)
        return false;
    button->Click();
    return true;
}

} // namespace rv::menus
