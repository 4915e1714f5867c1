#include "app/script_memo.h"

#include "app/memo_find_dialog.h"
#include "app/vbscript_lexer.h"
#include "scripting/prompter.h"

#include <Qsci/qsciapis.h>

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
constexpr int kMarkerMargin = 1;
const QColor kErrorColor(220, 0, 0);
// A dark yellow: a light one is lost on the white page.
const QColor kWarningColor(200, 160, 0);
const QColor kHintColor(110, 110, 110);

} // namespace

ScriptMemo::ScriptMemo(int leftMargin, QWidget* parent) : QsciScintilla(parent) {
    ApplySettings(leftMargin);
    connect(this, &QsciScintilla::textChanged, this, [this] {
        if (!m_settingText)
            emit Edited();
    });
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
    setAutoIndent(true);
    setBackspaceUnindents(true);
    SendScintilla(SCI_SETSELECTIONMODE, SC_SEL_STREAM);
    SendScintilla(SCI_SETMULTIPLESELECTION, false);
    SendScintilla(SCI_SETHSCROLLBAR, false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionForegroundColor(Qt::white);
    setSelectionBackgroundColor(QColor(0, 0, 128));
    setCaretForegroundColor(Qt::black);
    setEolMode(EolWindows);

    // No line numbers and no folding: one white margin as wide as the memo's left margin,
    // which carries the error marker.
    setMarginWidth(0, 0);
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
    setCallTipsStyle(CallTipsNoContext);
    setCallTipsVisible(0);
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
    if (event->key() == Qt::Key_F3 && (event->modifiers() & ~Qt::ShiftModifier) == 0) {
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
        return;
    }
    // A new line and the indent the editor gives it are one step to undo.
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (newLine)
        beginUndoAction();
    QsciScintilla::keyPressEvent(event);
    if (newLine)
        endUndoAction();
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
