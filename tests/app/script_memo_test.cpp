// SPDX-License-Identifier: GPL-3.0-or-later
// The script memo: its text, the editing settings, undo, the find, replace and go-to dialogs
// and the compile-error mark.

#include "app/memo_find_dialog.h"
#include "app/script_memo.h"
#include "editor_test_support.h"
#include "plugin_items.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <Qsci/qscilexer.h>

#include <gtest/gtest.h>

using namespace rv;
using namespace rv::app;

namespace {

// A shown, focused memo holding the text, the caret at line and index (from 0).
struct MemoFixture {
    ScriptMemo memo{10};
    explicit MemoFixture(const QString& text, int line = 0, int index = 0) {
        memo.resize(400, 200);
        memo.show();
        memo.activateWindow();
        memo.setFocus();
        memo.SetText(text);
        memo.setCursorPosition(line, index);
    }
    // The selection as "line:index-line:index", or the caret as "line:index".
    QString Selection() const {
        int lineFrom, indexFrom, lineTo, indexTo;
        memo.getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
        if (lineFrom < 0)
            return QStringLiteral("%1:%2").arg(memo.CaretLine()).arg(memo.CaretColumn());
        return QStringLiteral("%1:%2-%3:%4")
            .arg(lineFrom + 1)
            .arg(indexFrom)
            .arg(lineTo + 1)
            .arg(indexTo);
    }
};

} // namespace

TEST(ScriptMemo, TextJoinsLinesByCrLf) {
    const struct {
        const char* given;
        const char* text;
    } cases[] = {
        {"", ""},
        {"Dim a", "Dim a"},
        {"a\r\nb", "a\r\nb"},
        {"a\nb\rc", "a\r\nb\r\nc"},
        {"a\r\n", "a\r\n"}, // an empty last line is a line
        {"\r\n\r\n", "\r\n\r\n"},
        {"\tx = \"\xc3\xa9t\xc3\xa9\"", "\tx = \"\xc3\xa9t\xc3\xa9\""},
    };
    ScriptMemo memo(3);
    for (const auto& c : cases) {
        memo.SetText(QString::fromUtf8(c.given));
        EXPECT_EQ(memo.Text(), QString::fromUtf8(c.text)) << c.given;
        EXPECT_FALSE(memo.CanUndo());
    }
}

TEST(ScriptMemo, NewLinesAreCrLfAndKeepTheIndentationCharacters) {
    const struct {
        const char* line;
        int index;
        const char* after;
    } cases[] = {
        {"\tIf x Then", 10, "\tIf x Then\r\n\ty"},
        {"    If x Then", 13, "    If x Then\r\n    y"}, // four spaces stay four spaces
        {" \t x", 4, " \t x\r\n \t y"},
        {"    ab", 2, "  \r\n  y  ab"}, // only the indentation before the caret
    };
    for (const auto& c : cases) {
        MemoFixture f(QString::fromLatin1(c.line), 0, c.index);
        QTest::keyClick(&f.memo, Qt::Key_Return);
        QTest::keyClicks(&f.memo, QStringLiteral("y"));
        EXPECT_EQ(f.memo.Text(), QString::fromLatin1(c.after)) << c.line;
        // The line break and its indentation are one step to undo.
        f.memo.undo();
        f.memo.undo();
        EXPECT_EQ(f.memo.Text(), QString::fromLatin1(c.line)) << c.line;
    }
}

TEST(ScriptMemo, TabInsertsATabWithStopsEveryThreeColumns) {
    MemoFixture f(QStringLiteral("x"));
    EXPECT_EQ(f.memo.tabWidth(), 3);
    QTest::keyClick(&f.memo, Qt::Key_Tab);
    EXPECT_EQ(f.memo.Text(), QStringLiteral("\tx"));
    const long position = f.memo.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    EXPECT_EQ(f.memo.SendScintilla(QsciScintilla::SCI_GETCOLUMN, position), 3);
}

TEST(ScriptMemo, BackspaceInAnIndentationGoesBackOneLevel) {
    const struct {
        const char* text;
        int line;
        int index;
        const char* after;
    } cases[] = {
        // To the indentation of the nearest line above indented less.
        {"If a Then\r\n    If b Then\r\n        x", 2, 8, "If a Then\r\n    If b Then\r\n    x"},
        {"If a Then\r\n\r\n    x", 2, 4, "If a Then\r\n\r\nx"}, // blank lines do not count
        {"If a Then\r\n    x", 1, 2, "If a Then\r\n  x"},       // inside the indentation
        // No such line: to the tab stop before.
        {"      x", 0, 6, "   x"},
        {"\t\tx", 0, 2, "\tx"},
        // Elsewhere as always: one character, or the line break at a line's start.
        {"ab", 0, 2, "a"},
        {"a\r\n    b", 1, 0, "a    b"},
    };
    for (const auto& c : cases) {
        MemoFixture f(QString::fromLatin1(c.text), c.line, c.index);
        QTest::keyClick(&f.memo, Qt::Key_Backspace);
        EXPECT_EQ(f.memo.Text(), QString::fromLatin1(c.after)) << c.text;
    }
}

TEST(ScriptMemo, UndoTakesBackOneCommandAtATime) {
    MemoFixture f(QStringLiteral("\ta a"), 0, 4);
    QTest::keyClicks(&f.memo, QStringLiteral(" Dim counter"));
    ASSERT_TRUE(f.memo.CanUndo());
    f.memo.undo(); // the typing is one step
    EXPECT_EQ(f.memo.Text(), QStringLiteral("\ta a"));

    QTest::keyClick(&f.memo, Qt::Key_Return); // the new line and its indent are one step
    ASSERT_EQ(f.memo.Text(), QStringLiteral("\ta a\r\n\t"));
    f.memo.undo();
    EXPECT_EQ(f.memo.Text(), QStringLiteral("\ta a"));

    test::PrompterScope prompter;
    EXPECT_EQ(f.memo.ReplaceAll({QStringLiteral("a")}, QStringLiteral("bb")), 2);
    EXPECT_EQ(f.memo.Text(), QStringLiteral("\tbb bb"));
    f.memo.undo();
    EXPECT_EQ(f.memo.Text(), QStringLiteral("\ta a"));
    EXPECT_FALSE(f.memo.CanUndo());
}

TEST(ScriptMemo, CaretLineFromOneAndColumnFromZero) {
    MemoFixture f(QStringLiteral("Dim a\r\n\tb = 1"));
    EXPECT_EQ(f.memo.CaretLine(), 1);
    EXPECT_EQ(f.memo.CaretColumn(), 0);
    f.memo.setCursorPosition(1, 3);
    EXPECT_EQ(f.memo.CaretLine(), 2);
    EXPECT_EQ(f.memo.CaretColumn(), 3);
}

TEST(ScriptMemo, FindNext) {
    const QString text = QStringLiteral("Dim Foo\r\nfoo = 1\r\nfoobar = foo\r\n");
    const struct {
        SearchOptions options;
        int line, index;
        const char* selection; // empty: not found
    } cases[] = {
        {{QStringLiteral("foo")}, 0, 0, "1:4-1:7"},
        {{QStringLiteral("foo"), true}, 0, 0, "2:0-2:3"},
        {{QStringLiteral("foo"), false, true}, 1, 1, "3:9-3:12"},
        {{QStringLiteral("foo"), false, false, false}, 2, 12, "3:9-3:12"},
        {{QStringLiteral("foo"), false, true, false}, 2, 8, "2:0-2:3"},
        {{QStringLiteral("FOO"), true}, 0, 0, ""},
        {{QStringLiteral("foo")}, 2, 12, ""}, // no wrapping round the end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        test::PrompterScope prompter;
        MemoFixture f(text, c.line, c.index);
        const bool found = f.memo.FindNext(c.options);
        EXPECT_EQ(found, *c.selection != 0);
        if (found) {
            EXPECT_EQ(f.Selection(), QLatin1String(c.selection));
            EXPECT_TRUE(prompter->boxes.isEmpty());
        } else {
            EXPECT_EQ(f.Selection(), QStringLiteral("%1:%2").arg(c.line + 1).arg(c.index));
            EXPECT_EQ(prompter->boxes, QStringList{"Cannot find \"" + c.options.text + "\""});
        }
    }
}

TEST(ScriptMemo, FindDialogAndF3) {
    test::PrompterScope prompter;
    MemoFixture f(QStringLiteral("x = 1\r\ny = x\r\nz = X"));
    f.memo.ExecuteFind();
    MemoFindDialog* dialog = f.memo.FindDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Find"));
    EXPECT_FALSE(dialog->ReplaceButton()->isVisible());
    EXPECT_FALSE(dialog->FindNextButton()->isEnabled());
    dialog->FindEdit()->setText(QStringLiteral("x"));
    dialog->MatchCaseBox()->setChecked(true);
    dialog->FindNextButton()->click();
    EXPECT_EQ(f.Selection(), QStringLiteral("1:0-1:1"));
    QTest::keyClick(&f.memo, Qt::Key_F3);
    EXPECT_EQ(f.Selection(), QStringLiteral("2:4-2:5"));
    QTest::keyClick(&f.memo, Qt::Key_F3, Qt::ShiftModifier); // the other way, once
    EXPECT_EQ(f.Selection(), QStringLiteral("1:0-1:1"));
    QTest::keyClick(&f.memo, Qt::Key_F3);
    QTest::keyClick(&f.memo, Qt::Key_F3); // "X" does not match the case
    EXPECT_EQ(prompter->boxes, QStringList{"Cannot find \"x\""});
    EXPECT_EQ(f.Selection(), QStringLiteral("2:4-2:5"));

    // The dialog proposes a selected word the next time.
    f.memo.setSelection(2, 0, 2, 1);
    f.memo.ExecuteFind();
    EXPECT_EQ(dialog->FindEdit()->text(), QStringLiteral("z"));
}

TEST(ScriptMemo, ReplaceAndReplaceAll) {
    test::PrompterScope prompter;
    MemoFixture f(QStringLiteral("a = a + 1\r\nab = a"));
    f.memo.ExecuteReplace();
    MemoFindDialog* dialog = f.memo.FindDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Replace"));
    dialog->FindEdit()->setText(QStringLiteral("a"));
    dialog->ReplaceEdit()->setText(QStringLiteral("count"));
    dialog->WholeWordBox()->setChecked(true);
    dialog->ReplaceButton()->click(); // nothing selected yet: finds the first
    EXPECT_EQ(f.memo.Text(), QStringLiteral("a = a + 1\r\nab = a"));
    EXPECT_EQ(f.Selection(), QStringLiteral("1:0-1:1"));
    dialog->ReplaceButton()->click(); // replaces it and finds the next
    EXPECT_EQ(f.memo.Text(), QStringLiteral("count = a + 1\r\nab = a"));
    EXPECT_EQ(f.Selection(), QStringLiteral("1:8-1:9"));
    dialog->ReplaceAllButton()->click();
    EXPECT_EQ(f.memo.Text(), QStringLiteral("count = count + 1\r\nab = count"));
    EXPECT_TRUE(prompter->boxes.isEmpty());
    dialog->ReplaceAllButton()->click();
    EXPECT_EQ(prompter->boxes, QStringList{"Cannot find \"a\""});
}

TEST(ScriptMemo, ReadOnlyMemoFindsButDoesNotReplace) {
    test::PrompterScope prompter;
    MemoFixture f(QStringLiteral("Sub OnExecute_Item0()\n\tx = 1\r\nEnd Sub\n"));
    f.memo.setReadOnly(true);
    EXPECT_TRUE(f.memo.FindNext({QStringLiteral("x"), false, true}));
    EXPECT_EQ(f.Selection(), QStringLiteral("2:1-2:2"));
    EXPECT_EQ(f.memo.ReplaceAll({QStringLiteral("x")}, QStringLiteral("y")), 0);
    EXPECT_FALSE(f.memo.ReplaceNext({QStringLiteral("x")}, QStringLiteral("y")));
    f.memo.ExecuteReplace(); // the dialog comes up as the find dialog
    EXPECT_FALSE(f.memo.FindDialog()->IsReplace());
    EXPECT_EQ(f.memo.Text(), QStringLiteral("Sub OnExecute_Item0()\r\n\tx = 1\r\nEnd Sub\r\n"));

    prompter->numbers = {3};
    f.memo.ExecuteGoTo();
    EXPECT_EQ(f.Selection(), QStringLiteral("3:0"));
}

TEST(ScriptMemo, GoTo) {
    const struct {
        std::optional<int> answer;
        const char* caret;
    } cases[] = {
        {3, "3:0"},
        {std::nullopt, "2:2"},
        {99, "4:0"},
        {0, "1:0"},
    };
    for (const auto& c : cases) {
        test::PrompterScope prompter;
        if (c.answer)
            prompter->numbers = {*c.answer};
        MemoFixture f(QStringLiteral("a\r\nbbb\r\ncc\r\nd"), 1, 2);
        f.memo.ExecuteGoTo();
        EXPECT_EQ(prompter->prompts,
                  QStringList{QStringLiteral("Go to line Number|&Enter new line number:|2")});
        EXPECT_EQ(f.Selection(), QLatin1String(c.caret));
    }
}

TEST(ScriptMemo, ProblemMarksUnderTheWordWithTheirMessages) {
    using check::Severity;
    MemoFixture f(QStringLiteral("a = 1\r\nb = = 2\r\nc = d"));
    f.memo.SetMarks({{Severity::Error, 2, 4, QStringLiteral("Expected expression")},
                     {Severity::Warning, 3, 4, QStringLiteral("'d' is not declared")},
                     {Severity::Hint, 3, 0, QStringLiteral("'c' is never used")},
                     {Severity::Error, 9, 0, QStringLiteral("past the end")}});
    EXPECT_EQ(f.memo.Marks().size(), 3u) << "the mark past the last line is left out";
    EXPECT_EQ(f.memo.ErrorLine(), 2) << "only errors get the margin marker";
    const auto marked = [&](int indicator, int line, int index) {
        const long position = f.memo.positionFromLineIndex(line - 1, index);
        return f.memo.SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, indicator, position) != 0;
    };
    EXPECT_FALSE(marked(ScriptMemo::kErrorIndicator, 2, 3));
    EXPECT_TRUE(marked(ScriptMemo::kErrorIndicator, 2, 4));
    EXPECT_FALSE(marked(ScriptMemo::kErrorIndicator, 2, 5));
    EXPECT_TRUE(marked(ScriptMemo::kWarningIndicator, 3, 4));
    EXPECT_FALSE(marked(ScriptMemo::kErrorIndicator, 3, 4));
    EXPECT_TRUE(marked(ScriptMemo::kHintIndicator, 3, 0));
    EXPECT_FALSE(marked(ScriptMemo::kHintIndicator, 3, 4));

    // Hovering over a squiggle shows its message.
    const auto hover = [&](int line, int index) {
        const long position = f.memo.positionFromLineIndex(line - 1, index);
        const QPoint at(
            int(f.memo.SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0L, position)) + 1,
            int(f.memo.SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0L, position)) + 2);
        QHelpEvent help(QEvent::ToolTip, at, f.memo.viewport()->mapToGlobal(at));
        QApplication::sendEvent(f.memo.viewport(), &help);
        return QToolTip::text();
    };
    EXPECT_EQ(hover(2, 4), QStringLiteral("Expected expression"));
    EXPECT_EQ(hover(3, 4), QStringLiteral("'d' is not declared"));
    EXPECT_EQ(hover(3, 0), QStringLiteral("'c' is never used"));

    // Without a column the whole line's text is marked; a new text loses the marks.
    f.memo.SetMarks({{Severity::Error, 1, -1, QStringLiteral("Expected statement")}});
    EXPECT_EQ(f.memo.ErrorLine(), 1);
    EXPECT_TRUE(marked(ScriptMemo::kErrorIndicator, 1, 0));
    EXPECT_TRUE(marked(ScriptMemo::kErrorIndicator, 1, 4));
    EXPECT_FALSE(marked(ScriptMemo::kErrorIndicator, 2, 4));
    EXPECT_FALSE(marked(ScriptMemo::kWarningIndicator, 3, 4));
    f.memo.SetText(QStringLiteral("a = 1"));
    EXPECT_EQ(f.memo.ErrorLine(), 0);
    EXPECT_TRUE(f.memo.Marks().empty());
}

TEST(CallTips, TheCallTheCaretIsIn) {
    const struct {
        const char* before;
        const char* name; // null: no call
        int argument;
    } cases[] = {
        {"MsgBox(", "MsgBox", 0},
        {"x = MsgBox(\"a, b\", ", "MsgBox", 1}, // commas in strings do not count
        {"MsgBox \"Hi\", ", "MsgBox", 1},       // the statement form
        {"\tRivelin.Send \"To\", ", "Send", 1},
        {"Call Remember(Len(a), ", "Remember", 1}, // the inner call is closed
        {"a = Left(Mid(s, ", "Mid", 1},
        {"x = 1: MsgBox ", "MsgBox", 0},
        {"If x Then", "If", 0}, // a name the table does not know shows nothing
        {"x = 1", nullptr, 0},
        {"' MsgBox(", nullptr, 0},
        {"MsgBox", nullptr, 0},
    };
    for (const auto& c : cases) {
        const auto call = FindCallContext(QString::fromLatin1(c.before));
        ASSERT_EQ(call.has_value(), c.name != nullptr) << c.before;
        if (call) {
            EXPECT_EQ(call->name, QString::fromLatin1(c.name)) << c.before;
            EXPECT_EQ(call->argument, c.argument) << c.before;
        }
    }
}

TEST(CallTips, DeclarationsAsDeclaredWithTheArgumentMarked) {
    CallTipTable table;
    table.Set({QStringLiteral("Rivelin.Send(Destination, Text)"),
               QStringLiteral("Send(Destination, Text)"),
               QStringLiteral("MsgBox(Prompt, [Buttons], [Title])"), QStringLiteral("Caption")});
    EXPECT_EQ(table.TipFor(QStringLiteral("SEND")), QStringLiteral("Send(Destination, Text)"));
    EXPECT_EQ(table.TipFor(QStringLiteral("msgbox")),
              QStringLiteral("MsgBox(Prompt, [Buttons], [Title])"));
    EXPECT_TRUE(table.TipFor(QStringLiteral("Caption")).isEmpty());

    const QString tip = table.TipFor(QStringLiteral("MsgBox"));
    const auto span = ArgumentSpan(tip, 1);
    ASSERT_TRUE(span);
    EXPECT_EQ(tip.mid(span->first, span->second - span->first), QStringLiteral("[Buttons]"));
    EXPECT_FALSE(ArgumentSpan(tip, 3));
}

TEST(ScriptMemo, FixedWidthTextWithLineNumbers) {
    MemoFixture f(QStringLiteral("a\r\nb"));
    const QFontMetrics metrics(f.memo.lexer()->defaultFont(0));
    EXPECT_EQ(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'));
    EXPECT_EQ(f.memo.marginType(0), QsciScintilla::NumberMargin);
    EXPECT_GT(f.memo.marginWidth(0), 0);
    EXPECT_TRUE(f.memo.SendScintilla(QsciScintilla::SCI_GETCARETLINEVISIBLE));

    // Typing the statement form of a known call shows its tip.
    f.memo.SetApiEntries({QStringLiteral("MsgBox(Prompt, [Buttons], [Title])")});
    f.memo.setCursorPosition(1, 1);
    QTest::keyClick(&f.memo, Qt::Key_Return);
    QTest::keyClicks(&f.memo, QStringLiteral("MsgBox \"Hi\", "));
    EXPECT_TRUE(f.memo.SendScintilla(QsciScintilla::SCI_CALLTIPACTIVE));
    QTest::keyClick(&f.memo, Qt::Key_Return);
    QTest::keyClicks(&f.memo, QStringLiteral("x = 1 "));
    EXPECT_FALSE(f.memo.SendScintilla(QsciScintilla::SCI_CALLTIPACTIVE));
}
