// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/debug_panes.h"

#include "vbscript/script_host.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace rv::app {

namespace {

QTreeWidget* makeTree(const QStringList& headers) {
    auto* tree = new QTreeWidget;
    tree->setHeaderLabels(headers);
    tree->setRootIsDecorated(headers.size() > 1);
    tree->setUniformRowHeights(true);
    tree->header()->setStretchLastSection(true);
    return tree;
}

QPlainTextEdit* makeText() {
    auto* text = new QPlainTextEdit;
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFont(QStringLiteral("Monospace")));
    return text;
}

} // namespace

DebugPane::DebugPane(const QString& title, const QString& objectName, QWidget* parent)
    : QDockWidget(title, parent) {
    setObjectName(objectName);
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
}

// --- Call Stack -------------------------------------------------------------------------------

CallStackPane::CallStackPane(QWidget* parent)
    : DebugPane(QStringLiteral("Call Stack"), QStringLiteral("CallStackPane"), parent),
      m_list(makeTree({QStringLiteral("Frame")})) {
    m_list->setHeaderHidden(true);
    setWidget(m_list);
    connect(m_list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* row) { emit FrameChosen(m_list->indexOfTopLevelItem(row)); });
    connect(m_list, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* row) { emit FrameChosen(m_list->indexOfTopLevelItem(row)); });
}

void CallStackPane::Show(const QStringList& frames, int chosen) {
    m_list->clear();
    for (qsizetype i = 0; i < frames.size(); ++i) {
        auto* row = new QTreeWidgetItem(m_list, {frames[i]});
        QFont font = row->font(0);
        font.setBold(i == chosen);
        row->setFont(0, font);
    }
}

// --- Locals -----------------------------------------------------------------------------------

LocalsPane::LocalsPane(QWidget* parent)
    : DebugPane(QStringLiteral("Locals"), QStringLiteral("LocalsPane"), parent),
      m_tree(makeTree({QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("Type")})) {
    m_tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setWidget(m_tree);
    connect(m_tree, &QTreeWidget::itemExpanded, this, &LocalsPane::Expand);
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        if (!m_filling && column == 1 && !row->parent())
            emit AssignRequested(row->text(0), row->text(1));
    });
}

void LocalsPane::AddRow(QTreeWidgetItem* row, const vbs::DebugValue& value) {
    row->setText(0, value.name);
    row->setText(1, value.shown);
    row->setText(2, value.subtype);
    if (!row->parent() && !value.value.isObject() && !value.value.isArray())
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    if (value.expandable) {
        row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        m_values.emplace(row, value.value);
    }
}

void LocalsPane::Show(const std::vector<vbs::DebugValue>& values) {
    m_filling = true;
    m_tree->clear();
    m_values.clear();
    for (const vbs::DebugValue& value : values)
        AddRow(new QTreeWidgetItem(m_tree), value);
    m_filling = false;
}

void LocalsPane::Expand(QTreeWidgetItem* row) {
    const auto it = m_values.find(row);
    if (it == m_values.end())
        return;
    const vbs::Variant value = it->second;
    m_values.erase(it);
    m_filling = true;
    for (const vbs::DebugValue& child : vbs::Debugger::children(value))
        AddRow(new QTreeWidgetItem(row), child);
    m_filling = false;
}

QTreeWidgetItem* LocalsPane::Row(const QString& name) const {
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        if (m_tree->topLevelItem(i)->text(0).compare(name, Qt::CaseInsensitive) == 0)
            return m_tree->topLevelItem(i);
    return nullptr;
}

// --- Watch ------------------------------------------------------------------------------------

WatchPane::WatchPane(QWidget* parent)
    : DebugPane(QStringLiteral("Watch"), QStringLiteral("WatchPane"), parent),
      m_tree(makeTree(
          {QStringLiteral("Expression"), QStringLiteral("Value"), QStringLiteral("Type")})) {
    m_tree->setRootIsDecorated(false);
    m_tree->setEditTriggers(QAbstractItemView::AllEditTriggers);
    setWidget(m_tree);
    AddEmptyRow();
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
        if (m_filling || column != 0)
            return;
        SetExpressions(Expressions());
        Refresh(m_evaluate);
        emit ExpressionsChanged();
    });
}

void WatchPane::AddEmptyRow() {
    auto* row = new QTreeWidgetItem(m_tree);
    row->setFlags(row->flags() | Qt::ItemIsEditable);
}

QStringList WatchPane::Expressions() const {
    QStringList out;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        const QString text = m_tree->topLevelItem(i)->text(0).trimmed();
        if (!text.isEmpty())
            out << text;
    }
    return out;
}

void WatchPane::SetExpressions(const QStringList& expressions) {
    m_filling = true;
    m_tree->clear();
    for (const QString& expression : expressions) {
        auto* row = new QTreeWidgetItem(m_tree, {expression});
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    }
    AddEmptyRow();
    m_filling = false;
}

void WatchPane::Refresh(const Evaluate& evaluate) {
    m_evaluate = evaluate;
    m_filling = true;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_tree->topLevelItem(i);
        vbs::DebugValue value;
        if (evaluate && !row->text(0).trimmed().isEmpty()) {
            try {
                value = evaluate(row->text(0).trimmed());
            } catch (const vbs::ScriptHostError& e) {
                value.shown = e.description();
            }
        }
        row->setText(1, value.shown);
        row->setText(2, value.subtype);
    }
    m_filling = false;
}

// --- Immediate --------------------------------------------------------------------------------

ImmediatePane::ImmediatePane(QWidget* parent)
    : DebugPane(QStringLiteral("Immediate"), QStringLiteral("ImmediatePane"), parent),
      m_output(makeText()), m_input(new QLineEdit) {
    m_input->setObjectName(QStringLiteral("ImmediateInput"));
    m_input->setPlaceholderText(QStringLiteral("? expression prints it; any other line runs"));
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_output);
    layout->addWidget(m_input);
    setWidget(holder);
    connect(m_input, &QLineEdit::returnPressed, this, [this] {
        const QString line = m_input->text();
        if (line.trimmed().isEmpty())
            return;
        m_input->clear();
        Append(line);
        emit Entered(line);
    });
}

void ImmediatePane::Append(const QString& text) {
    m_output->appendPlainText(text);
}

// --- Debug Output -----------------------------------------------------------------------------

OutputPane::OutputPane(QWidget* parent)
    : DebugPane(QStringLiteral("Debug Output"), QStringLiteral("DebugOutputPane"), parent),
      m_text(makeText()) {
    setWidget(m_text);
}

void OutputPane::Write(const QString& text) {
    QTextCursor end(m_text->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    m_text->ensureCursorVisible();
}

} // namespace rv::app
