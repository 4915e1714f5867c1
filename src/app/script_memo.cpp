#include "app/script_memo.h"

#include "scripting/prompter.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>

namespace rv::app {

ScriptMemo::ScriptMemo(int leftMargin, QWidget* parent) : QsciScintilla(parent) {
    setFrameShape(QFrame::NoFrame);
    setTabWidth(3);
    setIndentationsUseTabs(true);
    setAutoIndent(true);
    setBackspaceUnindents(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMarginWidth(0, 0);
    setMarginWidth(1, leftMargin);
    setSelectionForegroundColor(Qt::white);
    setSelectionBackgroundColor(QColor(0, 0, 128));
    setEolMode(EolWindows);
}

ScriptMemo::~ScriptMemo() = default;

QString ScriptMemo::Text() const {
    QString result = text();
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    result.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return result;
}

void ScriptMemo::SetText(const QString& text) {
    setText(text);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
}

bool ScriptMemo::CanPaste() const {
    return !isReadOnly() && QApplication::clipboard()->mimeData() &&
           QApplication::clipboard()->mimeData()->hasText();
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

void ScriptMemo::ExecuteFind() {}

void ScriptMemo::ExecuteReplace() {}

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

} // namespace rv::app
