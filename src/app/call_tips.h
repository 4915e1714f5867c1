// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Call tips for the script memos: which call the caret is in, from the text of its line before
// the caret (a call with parentheses, or a statement such as `MsgBox "Hi", `), and the
// declarations to show for it, with the part of the argument being typed.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace rv::app {

struct CallContext {
    QString name;      // as typed, the last part of a dotted name ("Send" of "Rivelin.Send")
    int nameStart = 0; // where the name begins in the text
    int argument = 0;  // the argument the caret is in, from 0
};

// The innermost call the end of the text is in; none inside a string or a comment, or when
// the text is no call.
std::optional<CallContext> FindCallContext(const QString& lineBeforeCaret);

// Declarations by name, any letter case: "Name(A, [B])" entries, also with an object prefix
// ("Rivelin.Send(Destination, Text)"), kept as declared without the prefix.
class CallTipTable {
public:
    void Set(const QStringList& entries);
    // The declarations of the name, one a line; empty when none.
    QString TipFor(const QString& name) const;

private:
    QHash<QString, QStringList> m_byName;
};

// The characters of the argument's text inside the first declaration of a tip (start, end),
// or none when it has no such argument.
std::optional<std::pair<int, int>> ArgumentSpan(const QString& tip, int argument);

} // namespace rv::app
