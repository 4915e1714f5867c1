// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/script_memo.h"

#include "app/memo_find_dialog.h"
#include "app/vbscript_lexer.h"
#include "scripting/prompter.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscicommandset.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>

#include <algorithm>

namespace rv::app {

namespace {

// A marker number clear of the fold markers.
constexpr int kErrorMarker = 20;
constexpr int kLineNumberMargin = 0;
constexpr int kMarkerMargin = 1;
const QColor kCaretLineColor(232, 240, 254);
const QColor kLineNumberColor(128, 128, 128);
const QColor kErrorColor(220, 0, 0);
// A dark yellow: a light one is lost on the white page.
const QColor kWarningColor(200, 160, 0);
const QColor kHintColor(110, 110, 110);

} // namespace

ScriptMemo::ScriptMemo(int leftMargin, QWidget* parent) : QsciScintilla(parent) {
    ApplySettings(leftMargin);
    connect(this, &QsciScintilla::textChanged, this, [this] {
        FitLineNumbers();
        if (!m_settingText)
            emit Edited();
    });
    connect(this, &QsciScintilla::SCN_CHARADDED, this, [this](int) { UpdateCallTip(); });
}

// The completion entries go before the lexer does: QScintilla prepares them in a thread that
// calls the lexer's virtual functions, and a lexer half destroyed (its children, the entries,
// are deleted from QObject's destructor) crashes that thread.
ScriptMemo::~ScriptMemo() {
    lexer()->setAPIs(nullptr);
    delete m_apis;
}

void ScriptMemo::ApplySettings(int leftMargin) {
    setLexer(new VBScriptLexer(this));
    setFrameShape(QFrame::NoFrame);
    setUtf8(true);
    setTabWidth(3);
    setIndentationWidth(0); // indent levels follow the tab stops
    setIndentationsUseTabs(true);
    setTabIndents(true);
    // New lines and Backspace in an indentation are handled here: Scintilla's own rebuild the
    // indentation from tabs, turning four spaces into a tab and a space.
    setAutoIndent(false);
    setBackspaceUnindents(false);
    setCaretLineVisible(true);
    setCaretLineBackgroundColor(kCaretLineColor);
    SendScintilla(SCI_SETSELECTIONMODE, SC_SEL_STREAM);
    SendScintilla(SCI_SETMULTIPLESELECTION, false);
    SendScintilla(SCI_SETHSCROLLBAR, false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionForegroundColor(Qt::white);
    setSelectionBackgroundColor(QColor(0, 0, 128));
    setCaretForegroundColor(Qt::black);
    setEolMode(EolWindows);

    // Line numbers, counted from 1 as the status bar counts, then no folding and one white
    // margin as wide as the memo's left margin, which carries the error marker.
    setMarginType(kLineNumberMargin, NumberMargin);
    setMarginsFont(VBScriptLexer::TextFont());
    setMarginsForegroundColor(kLineNumberColor);
    setMarginsBackgroundColor(QColor(255, 255, 255));
    FitLineNumbers();
    setMarginWidth(2, 0);
    setMarginType(kMarkerMargin, SymbolMarginDefaultBackgroundColor);
    setMarginWidth(kMarkerMargin, leftMargin);
    setMarginMarkerMask(kMarkerMargin, 1 << kErrorMarker);
    SendScintilla(SCI_SETMARGINLEFT, 0, 0L);
    // A dot where the margin has room for one, else a bar the margin's width.
    markerDefine(leftMargin >= 8 ? Circle : FullRectangle, kErrorMarker);
    setMarkerBackgroundColor(kErrorColor, kErrorMarker);
    setMarkerForegroundColor(kErrorColor, kErrorMarker);

    indicatorDefine(SquiggleIndicator, kErrorIndicator);
    setIndicatorForegroundColor(kErrorColor, kErrorIndicator);
    indicatorDefine(SquiggleIndicator, kWarningIndicator);
    setIndicatorForegroundColor(kWarningColor, kWarningIndicator);
    indicatorDefine(DotsIndicator, kHintIndicator);
    setIndicatorForegroundColor(kHintColor, kHintIndicator);
}

QString ScriptMemo::Text() const {
    QString result = text();
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    result.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return result;
}

void ScriptMemo::SetText(const QString& text) {
    ClearMarks();
    m_settingText = true;
    setText(text);
    m_settingText = false;
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    emit Loaded();
}

bool ScriptMemo::CanPaste() const {
    return !isReadOnly() && QApplication::clipboard()->mimeData() &&
           QApplication::clipboard()->mimeData()->hasText();
}

void ScriptMemo::SetApiEntries(const QStringList& entries) {
    delete m_apis;
    m_apis = new QsciAPIs(lexer());
    for (const QString& entry : entries)
        m_apis->add(entry);
    m_apis->prepare();
    setAutoCompletionSource(AcsAll);
    setAutoCompletionThreshold(3);
    setAutoCompletionCaseSensitivity(false);
    // Call tips are ours (UpdateCallTip): QScintilla's show names in capitals and only after
    // a parenthesis.
    setCallTipsStyle(CallTipsNone);
    m_callTips.Set(entries);
}

void ScriptMemo::FitLineNumbers() {
    // Room for the digits of the last line, at least two, and a blank on each side.
    const QString widest = QString(std::max(2, int(QString::number(lines()).size())), u'9');
    setMarginWidth(kLineNumberMargin, QStringLiteral(" %1 ").arg(widest));
}

void ScriptMemo::UpdateCallTip() {
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    const QString before = text(line).left(index);
    const std::optional<CallContext> call = FindCallContext(before);
    const QString tip = call ? m_callTips.TipFor(call->name) : QString();
    if (tip.isEmpty()) {
        SendScintilla(SCI_CALLTIPCANCEL);
        return;
    }
    const long at = positionFromLineIndex(line, call->nameStart);
    const QByteArray shown = tip.toUtf8();
    SendScintilla(SCI_CALLTIPSHOW, at, shown.constData());
    if (const auto span = ArgumentSpan(tip, call->argument))
        SendScintilla(SCI_CALLTIPSETHLT, tip.left(span->first).toUtf8().size(),
                      tip.left(span->second).toUtf8().size());
}

int ScriptMemo::CaretLine() const {
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    return line + 1;
}

int ScriptMemo::CaretColumn() const {
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    return index;
}

// --- dialogs ---------------------------------------------------------------------------------

void ScriptMemo::ExecuteFind() {
    ShowFindDialog(false);
}

void ScriptMemo::ExecuteReplace() {
    ShowFindDialog(true);
}

void ScriptMemo::ShowFindDialog(bool replace) {
    if (!m_findDialog)
        m_findDialog = new MemoFindDialog(this);
    // A single-line selection is what the user most likely looks for.
    QString proposal = m_lastSearch.text;
    if (hasSelectedText() && !selectedText().contains(u'\n') && !selectedText().contains(u'\r'))
        proposal = selectedText();
    m_findDialog->Open(replace && !isReadOnly(), proposal);
}

void ScriptMemo::ExecuteGoTo() {
    const auto line = prompter().AskInteger(QStringLiteral("Go to line Number"),
                                            QStringLiteral("&Enter new line number:"), CaretLine());
    if (!line)
        return;
    const int target = std::clamp(*line, 1, std::max(1, lines())) - 1;
    setCursorPosition(target, 0);
    ensureLineVisible(target);
    viewport()->update();
}

// --- searching -------------------------------------------------------------------------------

bool ScriptMemo::SearchFrom(const SearchOptions& options, long from, long& start, long& end) {
    if (options.text.isEmpty())
        return false;
    const QByteArray pattern = options.text.toUtf8();
    const long length = SendScintilla(SCI_GETLENGTH);
    // A target that ends before it starts is searched backwards.
    SendScintilla(SCI_SETTARGETSTART, from);
    SendScintilla(SCI_SETTARGETEND, options.forward ? length : 0L);
    SendScintilla(SCI_SETSEARCHFLAGS, (options.matchCase ? SCFIND_MATCHCASE : 0) |
                                          (options.wholeWord ? SCFIND_WHOLEWORD : 0));
    start = SendScintilla(SCI_SEARCHINTARGET, pattern.size(), pattern.constData());
    if (start < 0)
        return false;
    end = SendScintilla(SCI_GETTARGETEND);
    return true;
}

bool ScriptMemo::FindNext(const SearchOptions& options) {
    m_lastSearch = options;
    const long from = SendScintilla(options.forward ? SCI_GETSELECTIONEND : SCI_GETSELECTIONSTART);
    long start = 0, end = 0;
    if (!SearchFrom(options, from, start, end)) {
        ReportNotFound(options.text);
        return false;
    }
    SendScintilla(SCI_SETSEL, start, end);
    SendScintilla(SCI_SCROLLCARET);
    return true;
}

bool ScriptMemo::SelectionMatches(const SearchOptions& options) {
    const long selectionStart = SendScintilla(SCI_GETSELECTIONSTART);
    const long selectionEnd = SendScintilla(SCI_GETSELECTIONEND);
    if (selectionStart == selectionEnd)
        return false;
    SearchOptions forward = options;
    forward.forward = true;
    long start = 0, end = 0;
    return SearchFrom(forward, selectionStart, start, end) && start == selectionStart &&
           end == selectionEnd;
}

bool ScriptMemo::ReplaceNext(const SearchOptions& options, const QString& replacement) {
    if (isReadOnly())
        return false;
    if (SelectionMatches(options)) {
        replaceSelectedText(replacement);
        if (!options.forward) // the next match backwards starts before the replacement
            SendScintilla(SCI_SETEMPTYSELECTION,
                          SendScintilla(SCI_GETSELECTIONSTART) - long(replacement.toUtf8().size()));
    }
    return FindNext(options);
}

int ScriptMemo::ReplaceAll(const SearchOptions& options, const QString& replacement) {
    m_lastSearch = options;
    if (isReadOnly())
        return 0;
    SearchOptions forward = options;
    forward.forward = true;
    const QByteArray text = replacement.toUtf8();
    int count = 0;
    long from = 0, start = 0, end = 0;
    beginUndoAction();
    while (SearchFrom(forward, from, start, end)) {
        SendScintilla(SCI_SETTARGETRANGE, start, end);
        from = start + SendScintilla(SCI_REPLACETARGET, text.size(), text.constData());
        ++count;
    }
    endUndoAction();
    if (count == 0)
        ReportNotFound(options.text);
    return count;
}

void ScriptMemo::ReportNotFound(const QString& text) {
    ShowMessageBox(QStringLiteral("Cannot find \"%1\"").arg(text), MessageKind::Information,
                   MessageButtons::Ok, 1);
}

// --- keys and menu ---------------------------------------------------------------------------

void ScriptMemo::keyPressEvent(QKeyEvent* event) {
    // Tab is text here: Ctrl+Tab and Ctrl+Shift+Tab move the focus on, as they leave every
    // control that takes Tab (rather than switch the event tab around the editor).
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        // The editor's own focusNextPrevChild keeps the focus for Scintilla's Tab.
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab &&
                                    !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    if (FindAgain(event))
        return;
    const Qt::KeyboardModifiers chord =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // A combination no command uses is no text: it goes on to the window.
    if (chord && !IsBoundKey(event)) {
        event->ignore();
        return;
    }
    const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
    if (plain && !isReadOnly() && !isListActive() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        NewLineKeepingIndent(event);
        return;
    }
    if (plain && !isReadOnly() && event->key() == Qt::Key_Backspace && BackspaceInIndent()) {
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        UpdateCallTip();
}

// Key combinations QScintilla takes before the window's shortcuts: only those it has a
// command for.
bool ScriptMemo::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
            !IsBoundKey(key)) {
            key->ignore();
            return false;
        }
    }
    return QsciScintilla::event(event);
}

bool ScriptMemo::IsBoundKey(const QKeyEvent* event) const {
    const QKeyCombination combination(event->modifiers() & ~Qt::KeypadModifier,
                                      Qt::Key(event->key()));
    return const_cast<ScriptMemo*>(this)->standardCommands()->boundTo(combination.toCombined()) !=
           nullptr;
}

bool ScriptMemo::FindAgain(QKeyEvent* event) {
    if (event->key() != Qt::Key_F3 || (event->modifiers() & ~Qt::ShiftModifier) != 0)
        return false;
    if (m_lastSearch.text.isEmpty()) {
        ExecuteFind();
    } else {
        // Shift+F3 searches the other way this once.
        const bool forward = m_lastSearch.forward;
        SearchOptions again = m_lastSearch;
        if (event->modifiers() & Qt::ShiftModifier)
            again.forward = !forward;
        FindNext(again);
        m_lastSearch.forward = forward;
    }
    event->accept();
    return true;
}

// The new line starts with the same blanks and tabs as the line the caret was on (as far as
// the caret); the line break and the indentation are one step to undo.
void ScriptMemo::NewLineKeepingIndent(QKeyEvent* event) {
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    const QString current = text(line);
    int length = 0;
    while (length < index && length < current.size() &&
           (current[length] == u' ' || current[length] == u'\t'))
        ++length;
    beginUndoAction();
    QsciScintilla::keyPressEvent(event);
    const QByteArray indent = current.left(length).toUtf8();
    SendScintilla(SCI_ADDTEXT, indent.size(), indent.constData());
    endUndoAction();
}

// With only blanks and tabs before the caret, Backspace goes back one level: to the
// indentation of the nearest line above that is indented less, or else to the tab stop before;
// never past the line's start.
bool ScriptMemo::BackspaceInIndent() {
    if (hasSelectedText())
        return false;
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, caret));
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
    if (caret == lineStart || caret > SendScintilla(SCI_GETLINEINDENTPOSITION, line))
        return false;
    const long column = SendScintilla(SCI_GETCOLUMN, caret);
    long target = (column - 1) / tabWidth() * tabWidth();
    for (int above = line - 1; above >= 0; --above) {
        const long indent = SendScintilla(SCI_GETLINEINDENTATION, above);
        const bool blank = SendScintilla(SCI_GETLINEINDENTPOSITION, above) ==
                           SendScintilla(SCI_GETLINEENDPOSITION, above);
        if (!blank && indent < column) {
            target = indent;
            break;
        }
    }
    long from = SendScintilla(SCI_POSITIONBEFORE, caret);
    while (from > lineStart && SendScintilla(SCI_GETCOLUMN, from) > target)
        from = SendScintilla(SCI_POSITIONBEFORE, from);
    SendScintilla(SCI_DELETERANGE, from, caret - from);
    return true;
}

void ScriptMemo::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Find..."), this, &ScriptMemo::ExecuteFind);
    menu->addAction(QStringLiteral("Replace..."), this, &ScriptMemo::ExecuteReplace)
        ->setEnabled(!isReadOnly());
    menu->addAction(QStringLiteral("Go To..."), this, &ScriptMemo::ExecuteGoTo);
    menu->popup(event->globalPos());
    event->accept();
}

// --- problem marks ---------------------------------------------------------------------------

int ScriptMemo::IndicatorOf(check::Severity severity) {
    switch (severity) {
    case check::Severity::Error:
        return kErrorIndicator;
    case check::Severity::Warning:
        return kWarningIndicator;
    case check::Severity::Hint:
        break;
    }
    return kHintIndicator;
}

void ScriptMemo::SetMarks(std::vector<MemoMark> marks) {
    markerDeleteAll(kErrorMarker);
    for (int indicator : {kErrorIndicator, kWarningIndicator, kHintIndicator}) {
        SendScintilla(SCI_SETINDICATORCURRENT, indicator);
        SendScintilla(SCI_INDICATORCLEARRANGE, 0L, SendScintilla(SCI_GETLENGTH));
    }
    std::erase_if(marks,
                  [this](const MemoMark& mark) { return mark.line < 1 || mark.line > lines(); });
    m_marks = std::move(marks);
    // Each fill carries its mark's number (from 1), so a tooltip finds the message under it.
    for (std::size_t i = 0; i < m_marks.size(); ++i)
        FillMark(m_marks[i], int(i) + 1);
}

void ScriptMemo::FillMark(const MemoMark& mark, int value) {
    const int lineIndex = mark.line - 1;
    if (mark.severity == check::Severity::Error)
        markerAdd(lineIndex, kErrorMarker);
    const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, lineIndex);
    long start = SendScintilla(SCI_GETLINEINDENTPOSITION, lineIndex);
    long end = lineEnd;
    if (mark.column >= 0) {
        const long at = std::min<long>(positionFromLineIndex(lineIndex, mark.column), lineEnd);
        if (at < lineEnd) {
            start = at;
            end = SendScintilla(SCI_WORDENDPOSITION, at, true);
            if (end <= start)
                end = SendScintilla(SCI_POSITIONAFTER, at);
        }
    }
    if (start >= end)
        return;
    SendScintilla(SCI_SETINDICATORCURRENT, IndicatorOf(mark.severity));
    SendScintilla(SCI_SETINDICATORVALUE, value);
    SendScintilla(SCI_INDICATORFILLRANGE, start, end - start);
}

int ScriptMemo::ErrorLine() const {
    const int line = markerFindNext(0, 1 << kErrorMarker);
    return line < 0 ? 0 : line + 1;
}

QString ScriptMemo::MarkMessagesAt(const QPoint& viewportPos) const {
    QStringList messages;
    if (viewportPos.x() < marginWidth(kMarkerMargin)) {
        const long position =
            SendScintilla(SCI_POSITIONFROMPOINT, viewportPos.x(), viewportPos.y());
        const int line = int(SendScintilla(SCI_LINEFROMPOSITION, position)) + 1;
        for (const MemoMark& mark : m_marks)
            if (mark.line == line)
                messages << mark.message;
        return messages.join(u'\n');
    }
    const long position =
        SendScintilla(SCI_POSITIONFROMPOINTCLOSE, viewportPos.x(), viewportPos.y());
    if (position < 0)
        return {};
    for (int indicator : {kErrorIndicator, kWarningIndicator, kHintIndicator}) {
        const long value = SendScintilla(SCI_INDICATORVALUEAT, indicator, position);
        if (value > 0 && std::size_t(value) <= m_marks.size())
            messages << m_marks[std::size_t(value) - 1].message;
    }
    return messages.join(u'\n');
}

bool ScriptMemo::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const QString messages = MarkMessagesAt(help->pos()); !messages.isEmpty())
            QToolTip::showText(help->globalPos(), messages, viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QsciScintilla::viewportEvent(event);
}

} // namespace rv::app
