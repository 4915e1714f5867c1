// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripting/send_menu_item.h"

#include "vbscript/errors.h"

namespace rv {

namespace {

using vbs::Args;
using vbs::DispatchObject;
using vbs::Variant;

SendMenuEntry& entryOf(DispatchObject& self) {
    return static_cast<TSendMenuItemAutoObject&>(self).Entry();
}

// Leading and trailing characters of code 32 or less are cut from captions.
QString trimmedCaption(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

TSendMenuItemAutoObject::TSendMenuItemAutoObject(std::unique_ptr<SendMenuEntry> entry,
                                                 bool inContextMenu)
    : DispatchObject(Members()), m_entry(std::move(entry)), m_inContextMenu(inContextMenu) {}

SendMenuEntry& TSendMenuItemAutoObject::Entry() const {
    if (!m_entry || !m_entry->Exists())
        throw vbs::ScriptError(vbs::err::Unexpected,
                               QStringLiteral("This object is no longer valid"));
    return *m_entry;
}

const DispatchObject::MemberTable& TSendMenuItemAutoObject::Members() {
    static const MemberTable table = [] {
        MemberTable t(QStringLiteral("ISendMenuItem"));
        t.property(
            QStringLiteral("Caption"),
            [](DispatchObject& self, Args) { return Variant(entryOf(self).Caption()); },
            [](DispatchObject& self, Args, const Variant& v) {
                SendMenuEntry& entry = entryOf(self);
                entry.SetCaption(trimmedCaption(v.toString()));
            });
        t.property(
            QStringLiteral("Checked"),
            [](DispatchObject& self, Args) {
                SendMenuEntry& entry = entryOf(self);
                return Variant(entry.IsButton() && entry.Checked());
            },
            [](DispatchObject& self, Args, const Variant& v) {
                SendMenuEntry& entry = entryOf(self);
                const bool checked = v.toBool();
                if (entry.IsButton())
                    entry.SetChecked(checked);
            });
        t.property(
            QStringLiteral("CloseMenuOnClick"),
            [](DispatchObject& self, Args) {
                SendMenuEntry& entry = entryOf(self);
                return Variant(entry.IsButton() && entry.CloseMenuOnClick());
            },
            [](DispatchObject& self, Args, const Variant& v) {
                SendMenuEntry& entry = entryOf(self);
                const bool close = v.toBool();
                if (entry.IsButton())
                    entry.SetCloseMenuOnClick(close);
            });
        t.property(
            QStringLiteral("Enabled"),
            [](DispatchObject& self, Args) { return Variant(entryOf(self).Enabled()); },
            [](DispatchObject& self, Args, const Variant& v) {
                SendMenuEntry& entry = entryOf(self);
                entry.SetEnabled(v.toBool());
            });
        t.property(
            QStringLiteral("Hint"),
            [](DispatchObject& self, Args) { return Variant(entryOf(self).Hint()); },
            [](DispatchObject& self, Args, const Variant& v) {
                SendMenuEntry& entry = entryOf(self);
                entry.SetHint(v.toString());
            });
        t.method(QStringLiteral("InContextMenu"), [](DispatchObject& self, Args) {
            return Variant(static_cast<TSendMenuItemAutoObject&>(self).InContextMenu());
        });
        t.property(
            QStringLiteral("Visible"),
            [](DispatchObject& self, Args) { return Variant(entryOf(self).Visible()); },
            [](DispatchObject& self, Args, const Variant& v) {
                SendMenuEntry& entry = entryOf(self);
                entry.SetVisible(v.toBool());
            });
        return t;
    }();
    return table;
}

} // namespace rv
