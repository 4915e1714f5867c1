// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/script_panel.h"

#include "app/script_memo.h"

#include <QLabel>
#include <QVBoxLayout>

namespace rv::app {

ScriptPanel::ScriptPanel(const QString& explanation, int memoLeftMargin, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The header sizes itself to the label; the label's word wrap follows the panel's width.
    auto* top = new QWidget(this);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(5, 5, 5, 5);
    QString text = explanation;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_label = new QLabel(text, top);
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    topLayout->addWidget(m_label);
    layout->addWidget(top);

    m_memo = new ScriptMemo(memoLeftMargin, this);
    layout->addWidget(m_memo, 1);
}

} // namespace rv::app
