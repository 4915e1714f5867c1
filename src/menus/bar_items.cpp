// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/bar_items.h"

#include "document/error.h"
#include "document/shortcut_keys.h"
#include "scripting/held_reports.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace rv::menus {

namespace {

std::function<void(const std::exception&)>& errorReporter() {
    static std::function<void(const std::exception&)> reporter = [](const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    };
    return reporter;
}

QIcon iconOf(const QImage& glyph) {
    if (glyph.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(glyph);
    pixmap.setMask(
        QBitmap::fromImage(glyph.createMaskFromColor(qRgb(255, 0, 255), Qt::MaskInColor)));
    return QIcon(pixmap);
}

// Closes every open menu, innermost first, so that a box that follows gets the keyboard and the
// mouse (an open menu holds both).
void closeOpenMenus() {
    QWidget* popup = QApplication::activePopupWidget();
    while (popup) {
        popup->close();
        QWidget* next = QApplication::activePopupWidget();
        if (next == popup)
            break;
        popup = next;
    }
}

// Runs reports held while a menu was busy once it is done, the menus closed first.
void runHeldReports(std::vector<Report> reports) {
    if (reports.empty())
        return;
    QTimer::singleShot(0, qApp, [reports = std::move(reports)] {
        closeOpenMenus();
        for (const Report& report : reports)
            report();
    });
}

// Keeps a menu open when a button that does not close submenus is clicked in it. The click
// runs inside the open menu's event: its error reports wait until the menu is done with it.
class StayOpenFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* menu = static_cast<QMenu*>(watched);
        QAction* action = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        auto* button = action ? qobject_cast<BarButton*>(action->parent()) : nullptr;
        if (!button || button->CloseSubMenuOnClick() || !button->Enabled())
            return false;
        ReportHold hold;
        button->Click();
        runHeldReports(hold.Take());
        return true;
    }
};

// An error kept for a report that runs later.
template <class E> Report reportOf(const E& error) {
    return [error] { errorReporter()(error); };
}

} // namespace

void setErrorReporter(std::function<void(const std::exception&)> reporter) {
    errorReporter() = std::move(reporter);
}

void runGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const rv::Error& error) {
        if (error.className() != u"EAbort")
            RunReport(reportOf(error));
    } catch (const std::exception& error) {
        RunReport(reportOf(std::runtime_error(error.what())));
    }
}

// ---- links

void BarItemLink::SetBeginGroup(bool value) {
    if (m_beginGroup == value)
        return;
    m_beginGroup = value;
    m_owner->Changed();
}

int BarItemLink::Index() const {
    const auto& links = m_owner->m_links;
    const auto found = std::find_if(links.begin(), links.end(),
                                    [this](const auto& link) { return link.get() == this; });
    return int(found - links.begin());
}

BarItemLinks::~BarItemLinks() {
    Clear();
}

BarItemLink* BarItemLinks::Add(BarItem* item) {
    m_links.push_back(std::unique_ptr<BarItemLink>(new BarItemLink(this, item)));
    item->m_links.push_back(m_links.back().get());
    Changed();
    return m_links.back().get();
}

void BarItemLinks::Delete(int index) {
    std::unique_ptr<BarItemLink> link = std::move(m_links.at(std::size_t(index)));
    m_links.erase(m_links.begin() + index);
    std::erase(link->m_item->m_links, link.get());
    Changed();
}

void BarItemLinks::Clear() {
    while (!m_links.empty())
        Delete(Count() - 1);
}

void BarItemLinks::Forget(BarItemLink* link) {
    // Searched from the end: menus are emptied from their last entry (see ~TdxSubItemController).
    const auto found = std::find_if(m_links.rbegin(), m_links.rend(),
                                    [link](const auto& entry) { return entry.get() == link; });
    if (found != m_links.rend())
        m_links.erase(std::next(found).base());
    Changed();
}

void BarItemLinks::Changed() {
    if (m_owner)
        m_owner->ScheduleRebuild();
}

// ---- entries

BarItem::BarItem(QObject* parent) : QObject(parent) {}

BarItem::~BarItem() {
    // The links go with the entry, from every list that holds one.
    while (!m_links.empty()) {
        BarItemLink* link = m_links.back();
        m_links.pop_back();
        link->Owner()->Forget(link);
    }
}

namespace {
const char* const kEntryProperty = "rvBarItem";
}

BarItem* BarItem::fromAction(const QAction* action) {
    return action ? qobject_cast<BarItem*>(action->property(kEntryProperty).value<QObject*>())
                  : nullptr;
}

void BarItem::UpdateAction() {
    QAction* a = action();
    a->setProperty(kEntryProperty, QVariant::fromValue<QObject*>(this));
    a->setText(m_caption);
    a->setStatusTip(m_hint);
    a->setEnabled(m_enabled);
    a->setShortcut(keySequenceFromShortCut(m_shortCut));
    a->setIcon(iconOf(m_glyph));
}

void BarItem::SetCaption(const QString& value) {
    m_caption = value;
    action()->setText(value);
}

void BarItem::SetHint(const QString& value) {
    m_hint = value;
    action()->setStatusTip(value);
}

void BarItem::SetEnabled(bool value) {
    m_enabled = value;
    action()->setEnabled(value);
}

void BarItem::SetVisible(bool value) {
    if (m_visible == value)
        return;
    m_visible = value;
    LinksChanged();
}

void BarItem::SetShortCut(TShortCut value) {
    m_shortCut = value;
    action()->setShortcut(keySequenceFromShortCut(value));
}

void BarItem::SetGlyph(const QImage& value) {
    m_glyph = value;
    action()->setIcon(iconOf(value));
}

void BarItem::LinksChanged() {
    for (BarItemLink* link : m_links)
        link->Owner()->Changed();
}

BarButton::BarButton(QObject* parent) : BarItem(parent), m_action(new QAction(this)) {
    // Shortcuts of entries are dispatched by the bar manager while menus are closed; inside an
    // open menu the menu itself answers them.
    m_action->setShortcutContext(Qt::WidgetShortcut);
    m_action->setMenuRole(QAction::NoRole);
    connect(m_action, &QAction::triggered, this, [this] { Click(); });
    UpdateAction();
}

BarButton::~BarButton() = default;

void BarButton::SetButtonStyle(Style value) {
    m_style = value;
    m_action->setCheckable(value == Style::Check);
    m_action->setChecked(value == Style::Check && m_down);
}

void BarButton::SetDown(bool value) {
    m_down = value;
    m_action->setChecked(m_style == Style::Check && value);
}

void BarButton::Click() {
    if (m_style == Style::Check)
        SetDown(!m_down);
    runGuarded([&] {
        if (OnClick)
            OnClick(this);
    });
}

BarSubItem::BarSubItem(QObject* parent) : BarItem(parent), m_menu(std::make_unique<QMenu>()) {
    // An empty menu would open as a window of no size, which X11 never shows, then or after
    // entries came: the menu would not open again.
    m_menu->setMinimumSize(1, 1);
    m_menu->installEventFilter(new StayOpenFilter(m_menu.get()));
    connect(m_menu.get(), &QMenu::aboutToShow, this, &BarSubItem::MenuAboutToShow);
    connect(m_menu.get(), &QMenu::aboutToHide, this, &BarSubItem::CloseUp);
    UpdateAction();
}

BarSubItem::~BarSubItem() {
    m_links.Clear();
    disconnect(m_menu.get(), nullptr, this, nullptr);
}

QAction* BarSubItem::action() const {
    return m_menu->menuAction();
}

void BarSubItem::SetEmptyText(const QString& value) {
    m_emptyText = value;
    ScheduleRebuild();
}

void BarSubItem::Popup() {
    runGuarded([this] {
        if (OnPopup)
            OnPopup(this);
    });
    Rebuild();
}

void BarSubItem::MenuAboutToShow() {
    // Qt is in the middle of opening the menu: a box now would let the menu close under it.
    ReportHold hold;
    Popup();
    runHeldReports(hold.Take());
}

void BarSubItem::CloseUp() {
    runGuarded([this] {
        if (OnCloseUp)
            OnCloseUp(this);
    });
}

void BarSubItem::ScheduleRebuild() {
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_rebuildPending)
            Rebuild();
    });
}

void BarSubItem::Rebuild() {
    m_rebuildPending = false;
    m_menu->clear();
    bool anyShown = false;
    for (int i = 0; i < m_links.Count(); ++i) {
        const BarItemLink* link = m_links[i];
        if (!link->Item()->Visible())
            continue;
        if (link->BeginGroup() && anyShown)
            m_menu->addSeparator();
        m_menu->addAction(link->Item()->action());
        anyShown = true;
    }
    if (!anyShown && !m_emptyText.isEmpty())
        m_menu->addAction(m_emptyText)->setEnabled(false);
}

} // namespace rv::menus
