// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hot_key_edit.h"

#include "document/shortcut_keys.h"

#include <QKeyEvent>

namespace rv::app {

HotKeyEdit::HotKeyEdit(QWidget* parent) : ThbEdit(parent) {
    setReadOnly(true); // the text follows the value; a key press sets the value
    setText(TextOf(0));
}

QString HotKeyEdit::TextOf(TShortCut value) {
    if (value == 0)
        return QStringLiteral("None");
    QStringList parts;
    if (value & 0x4000)
        parts << QStringLiteral("Ctrl");
    if (value & 0x2000)
        parts << QStringLiteral("Shift");
    if (value & 0x8000)
        parts << QStringLiteral("Alt");
    QString key = shortCutText(TShortCut(value & 0xFF));
    if (key.startsWith(QLatin1String("Num+")))
        key.replace(3, 1, u' ');
    // A key without a Qt name shows its code.
    parts << (key.isEmpty() ? QStringLiteral("Key %1").arg(value & 0xFF, 2, 16, QLatin1Char('0'))
                            : key);
    return parts.join(QStringLiteral(" + "));
}

void HotKeyEdit::SetShortCut(TShortCut value) {
    m_shortCut = value;
    setText(TextOf(value));
    emit OnChange(value);
}

bool HotKeyEdit::event(QEvent* event) {
    // Keys that would be shortcuts of the window are the control's own while it has the focus.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            event->accept();
            return true;
        }
    }
    return ThbEdit::event(event);
}

void HotKeyEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool plain = (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        event->ignore(); // focus navigation
        return;
    }
    if (plain && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        SetShortCut(0);
        return;
    }
    if (const TShortCut value = shortCutFromKey(key, modifiers))
        SetShortCut(value);
    // Modifiers alone and keys without a virtual-key code change nothing.
}

void HotKeyEdit::contextMenuEvent(QContextMenuEvent* event) {
    event->accept(); // the text is not the user's to cut or paste
}

} // namespace rv::app
