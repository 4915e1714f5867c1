// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A data panel made of a header with a word-wrapped explanation above a script memo: the
// global script and the script preview.

#include <QWidget>

class QLabel;

namespace rv::app {

class ScriptMemo;

class ScriptPanel : public QWidget {
    Q_OBJECT
public:
    ScriptPanel(const QString& explanation, int memoLeftMargin, QWidget* parent = nullptr);
    ScriptMemo* Memo() const { return m_memo; }
    QLabel* Label() const { return m_label; }

private:
    QLabel* m_label;
    ScriptMemo* m_memo;
};

} // namespace rv::app
