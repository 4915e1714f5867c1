// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ISendMenuItem: the automation object an OnUpdate handler receives as AItem. It reads and
// changes the live menu entry of its item directly, and detaches when the entry is destroyed:
// from then on every member but InContextMenu fails with "This object is no longer valid".

#include "vbscript/dispatch.h"

#include <QString>

#include <memory>

namespace rv {

// The live menu entry behind an ISendMenuItem, as the menus implement it.
class SendMenuEntry {
public:
    virtual ~SendMenuEntry() = default;
    // False once the entry has been destroyed.
    virtual bool Exists() const = 0;
    virtual bool IsButton() const = 0;
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& value) = 0;
    virtual QString Hint() const = 0;
    virtual void SetHint(const QString& value) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool value) = 0;
    // Buttons only: pressed as a check button; checking makes it a check button, unchecking
    // an ordinary one.
    virtual bool Checked() const = 0;
    virtual void SetChecked(bool value) = 0;
    virtual bool CloseMenuOnClick() const = 0;
    virtual void SetCloseMenuOnClick(bool value) = 0;
};

// Dispatch ids as the RVSndPlg type library gives them: Caption 1, Checked 2,
// CloseMenuOnClick 3, Enabled 4, Hint 5, InContextMenu 6, Visible 7. Booleans are -1 and 0.
class TSendMenuItemAutoObject : public vbs::DispatchObject {
public:
    TSendMenuItemAutoObject(std::unique_ptr<SendMenuEntry> entry, bool inContextMenu);

    bool InContextMenu() const { return m_inContextMenu; }
    // The entry; fails with E_UNEXPECTED "This object is no longer valid" once it is gone.
    SendMenuEntry& Entry() const;

private:
    static const MemberTable& Members();

    std::unique_ptr<SendMenuEntry> m_entry;
    bool m_inContextMenu;
};

} // namespace rv
