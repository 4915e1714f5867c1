// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/memo_find_dialog.h"

#include "app/script_memo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace rv::app {

namespace {

QLineEdit* AddTextRow(QGridLayout* grid, int row, const QString& caption, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    auto* label = new QLabel(caption, parent);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

} // namespace

MemoFindDialog::MemoFindDialog(ScriptMemo* memo) : QDialog(memo), m_memo(memo) {
    setModal(false);
    setSizeGripEnabled(false);

    auto* fields = new QGridLayout;
    m_findEdit = AddTextRow(fields, 0, QStringLiteral("Fi&nd what:"), this);
    m_replaceRow = new QWidget(this);
    auto* replaceGrid = new QGridLayout(m_replaceRow);
    replaceGrid->setContentsMargins(0, 0, 0, 0);
    m_replaceEdit = AddTextRow(replaceGrid, 0, QStringLiteral("Re&place with:"), m_replaceRow);
    fields->addWidget(m_replaceRow, 1, 0, 1, 2);

    m_matchCase = new QCheckBox(QStringLiteral("Match &case"), this);
    m_wholeWord = new QCheckBox(QStringLiteral("Match &whole word only"), this);
    auto* direction = new QGroupBox(QStringLiteral("Direction"), this);
    m_up = new QRadioButton(QStringLiteral("&Up"), direction);
    m_down = new QRadioButton(QStringLiteral("&Down"), direction);
    m_down->setChecked(true);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(m_up);
    directionLayout->addWidget(m_down);
    auto* checks = new QVBoxLayout;
    checks->addWidget(m_wholeWord);
    checks->addWidget(m_matchCase);
    auto* options = new QHBoxLayout;
    options->addLayout(checks);
    options->addWidget(direction);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(options);
    left->addStretch();

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    m_findNext = buttons->addButton(QStringLiteral("&Find Next"), QDialogButtonBox::ActionRole);
    m_replaceButton = buttons->addButton(QStringLiteral("&Replace"), QDialogButtonBox::ActionRole);
    m_replaceAll = buttons->addButton(QStringLiteral("Replace &All"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    m_findNext->setDefault(true);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(buttons);

    connect(m_findEdit, &QLineEdit::textChanged, this, &MemoFindDialog::UpdateButtons);
    connect(m_findNext, &QPushButton::clicked, this, [this] { m_memo->FindNext(Options()); });
    connect(new QShortcut(Qt::Key_F3, this), &QShortcut::activated, m_findNext,
            &QPushButton::click);
    connect(m_replaceButton, &QPushButton::clicked, this,
            [this] { m_memo->ReplaceNext(Options(), m_replaceEdit->text()); });
    connect(m_replaceAll, &QPushButton::clicked, this,
            [this] { m_memo->ReplaceAll(Options(), m_replaceEdit->text()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void MemoFindDialog::Open(bool replace, const QString& findText) {
    m_replace = replace;
    setWindowTitle(replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    m_replaceRow->setVisible(replace);
    m_replaceButton->setVisible(replace);
    m_replaceAll->setVisible(replace);
    if (!findText.isEmpty())
        m_findEdit->setText(findText);
    UpdateButtons();
    adjustSize();
    show();
    raise();
    activateWindow();
    m_findEdit->setFocus();
    m_findEdit->selectAll();
}

SearchOptions MemoFindDialog::Options() const {
    return SearchOptions{m_findEdit->text(), m_matchCase->isChecked(), m_wholeWord->isChecked(),
                         !m_up->isChecked()};
}

void MemoFindDialog::UpdateButtons() {
    const bool hasText = !m_findEdit->text().isEmpty();
    m_findNext->setEnabled(hasText);
    m_replaceButton->setEnabled(hasText);
    m_replaceAll->setEnabled(hasText);
}

} // namespace rv::app
