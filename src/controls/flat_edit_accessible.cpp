// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/flat_edit_accessible.h"

#include "controls/flat_edits.h"
#include "controls/kit_accessible.h"

#include <QLabel>

namespace rv::controls {

FlatEditAccessible::FlatEditAccessible(ThbEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* FlatEditAccessible::Edit() const {
    return static_cast<QLineEdit*>(widget());
}

QAccessible::State FlatEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !Edit()->isReadOnly();
    state.selectableText = true;
    state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
    return state;
}

QString FlatEditAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name: {
        if (!Edit()->accessibleName().isEmpty())
            return Edit()->accessibleName();
        // Named by the label that gives it the focus, as Qt's own edits are.
        for (const QLabel* label : Edit()->window()->findChildren<QLabel*>())
            if (label->buddy() == Edit())
                return WithoutAccelerators(label->text());
        return {};
    }
    case QAccessible::Value:
        return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : QString();
    default:
        return QAccessibleWidget::text(t);
    }
}

void* FlatEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface && !Edit()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void FlatEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = *startOffset + Edit()->selectionLength();
}

int FlatEditAccessible::selectionCount() const {
    return Edit()->hasSelectedText() ? 1 : 0;
}

void FlatEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void FlatEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Edit()->deselect();
}

void FlatEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        Edit()->setSelection(startOffset, endOffset - startOffset);
}

int FlatEditAccessible::cursorPosition() const {
    return Edit()->cursorPosition();
}

void FlatEditAccessible::setCursorPosition(int position) {
    Edit()->setCursorPosition(position);
}

QString FlatEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset)
        return {};
    return Edit()->displayText().mid(startOffset, endOffset - startOffset);
}

int FlatEditAccessible::characterCount() const {
    return static_cast<int>(Edit()->displayText().size());
}

QRect FlatEditAccessible::characterRect(int offset) const {
    const QString shown = Edit()->displayText();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics = Edit()->fontMetrics();
    const QRect contents = Edit()->contentsRect();
    const int x = contents.left() + metrics.horizontalAdvance(shown.left(offset));
    const QRect local(x, contents.top(), metrics.horizontalAdvance(shown.at(offset)),
                      contents.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int FlatEditAccessible::offsetAtPoint(const QPoint& point) const {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void FlatEditAccessible::scrollToSubstring(int, int endIndex) {
    Edit()->setCursorPosition(endIndex);
}

QString FlatEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void FlatEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void FlatEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void FlatEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (Edit()->isReadOnly() || startOffset < 0 || endOffset < startOffset)
        return;
    QString value = Edit()->text();
    value.replace(startOffset, endOffset - startOffset, text);
    Edit()->setText(value);
}

} // namespace rv::controls
