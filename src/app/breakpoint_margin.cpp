// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/breakpoint_margin.h"

#include "app/script_memo.h"
#include "app/statement_lines.h"

#include <QContextMenuEvent>
#include <QInputDialog>
#include <QMenu>

namespace rv::app {

namespace {

// Markers clear of the memo's error marker and of the fold markers.
constexpr int kCurrentLineMarker = 15;
constexpr int kBreakMarker = 16;
constexpr int kDisabledMarker = 17;
constexpr int kLogMarker = 18;
constexpr int kArrowMarker = 19;
constexpr int kMarginMask =
    (1 << kBreakMarker) | (1 << kDisabledMarker) | (1 << kLogMarker) | (1 << kArrowMarker);
const QColor kBreakColor(200, 0, 0);
const QColor kCurrentColor(255, 238, 98);

int markerOf(const HandlerBreakpoint& b) {
    if (!b.enabled)
        return kDisabledMarker;
    return b.logMessage.isEmpty() ? kBreakMarker : kLogMarker;
}

// Shows the dot's context menu when the memo's margin is right-clicked.
class MarginMenuFilter : public QObject {
public:
    MarginMenuFilter(ScriptMemo& memo, std::function<void(int, const QPoint&)> show)
        : QObject(&memo), m_memo(memo), m_show(std::move(show)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu)
            return false;
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        int left = 0;
        for (int margin = 0; margin < BreakpointMargin::kMargin; ++margin)
            left += m_memo.marginWidth(margin);
        const int x = menuEvent->pos().x();
        if (x < left || x >= left + m_memo.marginWidth(BreakpointMargin::kMargin))
            return false;
        const long position = m_memo.SendScintilla(
            QsciScintilla::SCI_POSITIONFROMPOINT,
            left + m_memo.marginWidth(BreakpointMargin::kMargin) + 1, long(menuEvent->pos().y()));
        const int line = int(m_memo.SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, position));
        m_show(line + 1, menuEvent->globalPos());
        return true;
    }

private:
    ScriptMemo& m_memo;
    std::function<void(int, const QPoint&)> m_show;
};

} // namespace

BreakpointMargin::BreakpointMargin(ScriptMemo& memo, BreakpointStore& store, ShownSection shown)
    : QObject(&memo), m_memo(memo), m_store(store), m_shown(std::move(shown)) {
    memo.setMarginType(kMargin, QsciScintilla::SymbolMargin);
    memo.setMarginWidth(kMargin, kWidth);
    memo.setMarginSensitivity(kMargin, true);
    memo.setMarginMarkerMask(kMargin, kMarginMask);
    memo.markerDefine(QsciScintilla::Circle, kBreakMarker);
    memo.setMarkerBackgroundColor(kBreakColor, kBreakMarker);
    memo.setMarkerForegroundColor(kBreakColor, kBreakMarker);
    memo.markerDefine(QsciScintilla::Circle, kDisabledMarker);
    memo.setMarkerBackgroundColor(Qt::white, kDisabledMarker);
    memo.setMarkerForegroundColor(kBreakColor, kDisabledMarker);
    memo.markerDefine(QsciScintilla::SmallRectangle, kLogMarker);
    memo.setMarkerBackgroundColor(kBreakColor, kLogMarker);
    memo.setMarkerForegroundColor(kBreakColor, kLogMarker);
    memo.markerDefine(QsciScintilla::RightArrow, kArrowMarker);
    memo.setMarkerBackgroundColor(QColor(230, 200, 0), kArrowMarker);
    memo.setMarkerForegroundColor(Qt::black, kArrowMarker);
    memo.markerDefine(QsciScintilla::Background, kCurrentLineMarker);
    memo.setMarkerBackgroundColor(kCurrentColor, kCurrentLineMarker);

    connect(&memo, &QsciScintilla::marginClicked, this,
            [this](int margin, int line, Qt::KeyboardModifiers) {
                if (margin == kMargin)
                    Toggle(line + 1);
            });
    connect(&memo, &ScriptMemo::Loaded, this, [this] {
        m_currentLine = 0;
        Refresh();
    });
    connect(&memo, &ScriptMemo::Edited, this, &BreakpointMargin::ReadLines);
    connect(&store, &BreakpointStore::Changed, this, [this] {
        if (!m_refreshing)
            Refresh();
    });
    memo.viewport()->installEventFilter(
        new MarginMenuFilter(memo, [this](int line, const QPoint& at) { ShowMenu(line, at); }));
}

void BreakpointMargin::Toggle(int line) {
    const std::optional<ScriptSection> section = Section();
    if (!section || line < 1)
        return;
    if (m_store.At(*section, line)) {
        m_store.Toggle(*section, line);
        return;
    }
    const int placed = StatementLineFrom(*section, m_memo.Text(), line);
    if (!m_store.At(*section, placed))
        m_store.Toggle(*section, placed);
}

void BreakpointMargin::Refresh() {
    m_refreshing = true;
    for (int marker : {kBreakMarker, kDisabledMarker, kLogMarker})
        m_memo.markerDeleteAll(marker);
    m_handles.clear();
    if (const std::optional<ScriptSection> section = Section()) {
        for (const HandlerBreakpoint* b : m_store.Of(*section))
            m_handles[b->id] = m_memo.markerAdd(b->line - 1, markerOf(*b));
    }
    m_refreshing = false;
}

void BreakpointMargin::ReadLines() {
    std::vector<std::pair<int, int>> lines;
    for (const auto& [id, handle] : m_handles) {
        const int line = m_memo.markerLine(handle);
        if (line >= 0)
            lines.emplace_back(id, line + 1);
    }
    m_refreshing = true;
    m_store.MoveLines(lines);
    m_refreshing = false;
    // Two dots that came onto one line are one now.
    if (m_handles.size() != m_store.Of(Section().value_or(ScriptSection{})).size())
        Refresh();
}

void BreakpointMargin::SetCurrentLine(int line) {
    m_memo.markerDeleteAll(kArrowMarker);
    m_memo.markerDeleteAll(kCurrentLineMarker);
    m_currentLine = line;
    if (line < 1)
        return;
    m_memo.markerAdd(line - 1, kArrowMarker);
    m_memo.markerAdd(line - 1, kCurrentLineMarker);
    m_memo.ensureLineVisible(line - 1);
}

namespace {

template <typename Change> void changeBreakpoint(BreakpointStore& store, int id, Change change) {
    if (const HandlerBreakpoint* found = store.Find(id)) {
        HandlerBreakpoint b = *found;
        change(b);
        store.Change(b);
    }
}

} // namespace

void BreakpointMargin::SetCondition(int id, const QString& condition) {
    changeBreakpoint(m_store, id, [&](HandlerBreakpoint& b) { b.condition = condition.trimmed(); });
}

void BreakpointMargin::SetHitCount(int id, int count) {
    changeBreakpoint(m_store, id, [&](HandlerBreakpoint& b) { b.hitCount = std::max(count, 0); });
}

void BreakpointMargin::SetLogMessage(int id, const QString& message) {
    changeBreakpoint(m_store, id, [&](HandlerBreakpoint& b) { b.logMessage = message; });
}

void BreakpointMargin::SetEnabled(int id, bool enabled) {
    changeBreakpoint(m_store, id, [&](HandlerBreakpoint& b) { b.enabled = enabled; });
}

void BreakpointMargin::ShowMenu(int line, const QPoint& globalPos) {
    const std::optional<ScriptSection> section = Section();
    if (!section)
        return;
    const HandlerBreakpoint* found = m_store.At(*section, line);
    QMenu menu(&m_memo);
    if (!found) {
        menu.addAction(QStringLiteral("&Add Breakpoint"), this, [this, line] { Toggle(line); });
        menu.exec(globalPos);
        return;
    }
    const HandlerBreakpoint b = *found;
    auto ask = [this](const QString& title, const QString& label, const QString& value) {
        bool ok = false;
        const QString text =
            QInputDialog::getText(&m_memo, title, label, QLineEdit::Normal, value, &ok);
        return ok ? std::optional<QString>(text) : std::nullopt;
    };
    menu.addAction(QStringLiteral("&Condition..."), this, [&] {
        if (auto text = ask(QStringLiteral("Breakpoint Condition"),
                            QStringLiteral("Stop when this &expression is true (empty: always):"),
                            b.condition))
            SetCondition(b.id, *text);
    });
    menu.addAction(QStringLiteral("&Hit Count..."), this, [&] {
        bool ok = false;
        const int count = QInputDialog::getInt(&m_memo, QStringLiteral("Breakpoint Hit Count"),
                                               QStringLiteral("Stop from this &hit on:"),
                                               std::max(b.hitCount, 1), 1, 1000000, 1, &ok);
        if (ok)
            SetHitCount(b.id, count);
    });
    menu.addAction(QStringLiteral("&Log Message..."), this, [&] {
        if (auto text = ask(QStringLiteral("Log Point"),
                            QStringLiteral("&Message to write instead of stopping ({expression} "
                                           "parts are evaluated; empty: stop):"),
                            b.logMessage))
            SetLogMessage(b.id, *text);
    });
    menu.addAction(b.enabled ? QStringLiteral("&Disable") : QStringLiteral("&Enable"), this,
                   [&] { SetEnabled(b.id, !b.enabled); });
    menu.addAction(QStringLiteral("De&lete"), this, [&] { m_store.Remove(b.id); });
    menu.exec(globalPos);
}

} // namespace rv::app
