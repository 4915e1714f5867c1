// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/kit_accessible.h"

#include "controls/flat_edit_accessible.h"
#include "controls/flat_edits.h"
#include "controls/out_bar.h"
#include "controls/task_header.h"
#include "controls/xp_button.h"
#include "controls/xp_drop_down_button.h"

#include <QAccessible>

namespace rv::controls {

namespace {

QAccessibleInterface* kitAccessibleFactory(const QString&, QObject* object) {
    if (auto* button = qobject_cast<TCustomXPButton*>(object))
        return new XPButtonAccessible(button);
    if (auto* header = qobject_cast<TTaskHeader*>(object))
        return new TaskHeaderAccessible(header);
    if (auto* bar = qobject_cast<ThbOutBar*>(object))
        return new OutBarAccessible(bar);
    if (auto* edit = qobject_cast<ThbEdit*>(object))
        return new FlatEditAccessible(edit);
    return nullptr;
}

} // namespace

void EnsureKitAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(kitAccessibleFactory);
        return true;
    }();
    (void)installed;
}

QString WithoutAccelerators(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                text += u'&';
            else
                continue;
            ++i;
        } else {
            text += caption[i];
        }
    }
    return text;
}

XPButtonAccessible::XPButtonAccessible(TCustomXPButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

TCustomXPButton* XPButtonAccessible::Button() const {
    return static_cast<TCustomXPButton*>(widget());
}

bool XPButtonAccessible::DropsDown() const {
    // The drop-down buttons latch in group -1 with all up allowed.
    return Button()->GroupIndex() < 0;
}

bool XPButtonAccessible::Latches() const {
    return Button()->GroupIndex() > 0;
}

QAccessible::Role XPButtonAccessible::role() const {
    if (Latches())
        return QAccessible::CheckBox;
    return DropsDown() ? QAccessible::ButtonMenu : QAccessible::Button;
}

QAccessible::State XPButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const TCustomXPButton* button = Button();
    if (Latches()) {
        state.checkable = true;
        state.checked = button->Down();
    } else if (DropsDown()) {
        state.hasPopup = true;
        state.expandable = button->isEnabled();
        state.expanded = button->Down();
        state.collapsed = button->isEnabled() && !button->Down();
    }
    state.pressed = button->State() == xbsDown;
    return state;
}

QString XPButtonAccessible::text(QAccessible::Text t) const {
    const TCustomXPButton* button = Button();
    switch (t) {
    case QAccessible::Name:
        return button->AccessibleName();
    case QAccessible::Description:
        if (!button->accessibleDescription().isEmpty())
            return button->accessibleDescription();
        return button->Hint() == button->AccessibleName() ? QString() : button->Hint();
    case QAccessible::Accelerator: {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->Caption());
        return mnemonic.toString(QKeySequence::NativeText);
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList XPButtonAccessible::actionNames() const {
    if (!Button()->isEnabled())
        return {};
    if (Latches())
        return {toggleAction()};
    if (DropsDown())
        return {showMenuAction(), pressAction()};
    return {pressAction()};
}

void XPButtonAccessible::doAction(const QString& actionName) {
    // Pressed once the call has returned: a press may open a modal dialog or menu, which must
    // not hold the assistive technology's call.
    if (actionNames().contains(actionName))
        QMetaObject::invokeMethod(Button(), &TCustomXPButton::Press, Qt::QueuedConnection);
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList XPButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionNames().contains(actionName))
        return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

TaskHeaderAccessible::TaskHeaderAccessible(TTaskHeader* header)
    : QAccessibleWidget(header, QAccessible::Heading) {}

QString TaskHeaderAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return WithoutAccelerators(static_cast<TTaskHeader*>(widget())->Caption());
    return QAccessibleWidget::text(t);
}

OutBarAccessible::OutBarAccessible(ThbOutBar* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}

QString OutBarAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
        return QAccessibleWidget::text(t);
    QStringList captions;
    for (const TCustomXPButton* button :
         widget()->findChildren<TCustomXPButton*>(Qt::FindDirectChildrenOnly))
        captions << button->AccessibleName();
    return captions.join(u' ');
}

} // namespace rv::controls
