// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bar layer: menu entries over QMenu and QAction, shaped like the menu platform the "Send
// To" menus were designed for. A submenu entry holds an ordered list of links; a link points
// to an entry (one entry may be linked into several lists), carries a begin-group mark (a
// separator above it) and a data field. Menus show the shown entries of their links, with a
// separator above an entry whose link begins a group, never above the first shown entry and
// never two in a row.

#include "document/send_plugin.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <any>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace rv::menus {

class BarItem;
class BarSubItem;
class BarItemLinks;

class BarItemLink {
public:
    BarItem* Item() const { return m_item; }
    bool BeginGroup() const { return m_beginGroup; }
    void SetBeginGroup(bool value);
    BarItemLinks* Owner() const { return m_owner; }
    int Index() const;

    // Free for the list's user: the "Send To" menus keep the plug-in item the link was made for.
    std::any Data;

private:
    friend class BarItemLinks;
    BarItemLink(BarItemLinks* owner, BarItem* item) : m_owner(owner), m_item(item) {}

    BarItemLinks* m_owner;
    BarItem* m_item;
    bool m_beginGroup = false;
};

class BarItemLinks {
public:
    explicit BarItemLinks(BarSubItem* owner) : m_owner(owner) {}
    ~BarItemLinks();
    BarItemLinks(const BarItemLinks&) = delete;
    BarItemLinks& operator=(const BarItemLinks&) = delete;

    int Count() const { return int(m_links.size()); }
    BarItemLink* Items(int index) const { return m_links.at(std::size_t(index)).get(); }
    BarItemLink* operator[](int index) const { return Items(index); }
    // Appends a link to the entry.
    BarItemLink* Add(BarItem* item);
    void Delete(int index);
    void Clear();
    BarSubItem* Owner() const { return m_owner; }

private:
    friend class BarItem;
    friend class BarItemLink;
    void Forget(BarItemLink* link); // the entry of the link is being destroyed
    void Changed();

    BarSubItem* m_owner;
    std::vector<std::unique_ptr<BarItemLink>> m_links;
};

// An entry of a menu. Destroying it removes every link to it from every list.
class BarItem : public QObject {
    Q_OBJECT
public:
    ~BarItem() override;

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    const QString& Hint() const { return m_hint; }
    void SetHint(const QString& value);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    // Shown always or never.
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    TShortCut ShortCut() const { return m_shortCut; }
    void SetShortCut(TShortCut value);
    // A picture whose magenta pixels (FF00FF) are transparent; a null image for none.
    const QImage& Glyph() const { return m_glyph; }
    void SetGlyph(const QImage& value);

    // The links to this entry, in the order they were made.
    const std::vector<BarItemLink*>& Links() const { return m_links; }

    // The action that stands for the entry in menus.
    virtual QAction* action() const = 0;
    // The entry an action of a menu stands for; nullptr for other actions (separators).
    static BarItem* fromAction(const QAction* action);

protected:
    explicit BarItem(QObject* parent);
    // Brings the action in line with the entry's properties.
    void UpdateAction();

private:
    friend class BarItemLinks;
    void LinksChanged();

    QString m_caption;
    QString m_hint;
    bool m_enabled = true;
    bool m_visible = true;
    TShortCut m_shortCut = 0;
    QImage m_glyph;
    std::vector<BarItemLink*> m_links;
};

// A clickable entry.
class BarButton : public BarItem {
    Q_OBJECT
public:
    enum class Style { Default, Check };

    explicit BarButton(QObject* parent = nullptr);
    ~BarButton() override;

    Style ButtonStyle() const { return m_style; }
    void SetButtonStyle(Style value);
    // Pressed; shown as a check mark in menus when the style is Check.
    bool Down() const { return m_down; }
    void SetDown(bool value);
    bool CloseSubMenuOnClick() const { return m_closeSubMenuOnClick; }
    void SetCloseSubMenuOnClick(bool value) { m_closeSubMenuOnClick = value; }

    // What a click, by mouse, key or shortcut, runs.
    std::function<void(BarButton* sender)> OnClick;
    // Clicks the button: a check button toggles, then OnClick runs. Errors that escape it are
    // reported as the application reports errors of event handlers.
    void Click();

    QAction* action() const override { return m_action; }

private:
    QAction* m_action;
    Style m_style = Style::Default;
    bool m_down = false;
    bool m_closeSubMenuOnClick = true;
};

// An entry that opens a submenu of its own links.
class BarSubItem : public BarItem {
    Q_OBJECT
public:
    explicit BarSubItem(QObject* parent = nullptr);
    ~BarSubItem() override;

    BarItemLinks& ItemLinks() { return m_links; }
    const BarItemLinks& ItemLinks() const { return m_links; }

    // Shown as the one disabled entry of a submenu that shows no entries; none when empty.
    const QString& EmptyText() const { return m_emptyText; }
    void SetEmptyText(const QString& value);

    // Run before the submenu opens (its entries may still change) and after it closed.
    std::function<void(BarSubItem* sender)> OnPopup;
    std::function<void(BarSubItem* sender)> OnCloseUp;

    // The menu that shows the links. It is brought up to date before it opens and shortly
    // after any change, so the shortcuts it shows are current.
    QMenu* Menu() const { return m_menu.get(); }
    QAction* action() const override;

    // Runs what opening and closing the submenu run, without showing it (for tests and
    // terminal use): OnPopup, then the menu is brought up to date; OnCloseUp.
    void Popup();
    void CloseUp();

private:
    friend class BarItemLinks;
    // Popup as the menu opens; error reports wait until it has opened (see held_reports.h).
    void MenuAboutToShow();
    void ScheduleRebuild();
    void Rebuild();

    BarItemLinks m_links{this};
    std::unique_ptr<QMenu> m_menu;
    QString m_emptyText;
    bool m_rebuildPending = false;
};

// Runs an event handler of an entry; an rv::Error or other exception that escapes it is
// reported the way the application reports errors of event handlers (see setErrorReporter),
// so that no exception crosses Qt's event loop. While a menu opens, the report waits.
void runGuarded(const std::function<void()>& handler);
void setErrorReporter(std::function<void(const std::exception&)> reporter);

} // namespace rv::menus
