// SPDX-License-Identifier: GPL-3.0-or-later
// The problems checker: every problem of the plug-in, checked with the memos' current texts,
// marked in the memo that shows its code and counted for the status bar.

#include "app/problems_checker.h"
#include "app/script_memo.h"
#include "editor_test_support.h"
#include "plugin_items.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace rv;
using namespace rv::app;
using check::Severity;

namespace {

// The three memos of the window and a checker watching them; the event memos show the
// handlers of `current`. No help database: the checks that need none still run.
struct CheckerFixture {
    test::SamplePlugIn sample;
    const TSendPlugIn* open = &sample.plugIn;
    const TSendPlugInItem* current = nullptr;
    ScriptMemo global{3};
    ScriptMemo onExecute{10};
    ScriptMemo onUpdate{10};
    ProblemsChecker checker{[this] { return open; }};

    CheckerFixture() {
        sample.b->SetCaption(
            QStringLiteral("B")); // a caption that breaks the line breaks the script
        checker.Watch(&global, [] { return ScriptSection{ScriptPart::Global}; });
        checker.Watch(&onExecute, [this] { return ScriptSection{ScriptPart::OnExecute, current}; });
        checker.Watch(&onUpdate, [this] { return ScriptSection{ScriptPart::OnUpdate, current}; });
        global.SetText(sample.plugIn.GlobalCode());
    }
    // Loads the item's handlers into the event memos, as showing an item does.
    void Show(const TSendPlugInItem* item) {
        current = item;
        onExecute.SetText(item->OnExecuteCode());
        onUpdate.SetText(item->OnUpdateCode());
    }
    // The memos' error lines, global, OnExecute, OnUpdate.
    std::vector<int> ErrorLines() const {
        return {global.ErrorLine(), onExecute.ErrorLine(), onUpdate.ErrorLine()};
    }
    // The problems, as "check@place".
    QStringList Found() const {
        QStringList found;
        for (const check::Problem& p : checker.Problems())
            found << QStringLiteral("%1@%2:%3")
                         .arg(p.check, check::PlaceName(p.place))
                         .arg(p.place.line);
        return found;
    }
};

} // namespace

TEST(ProblemsChecker, MarksEachProblemInTheMemoThatShowsIt) {
    const struct {
        const char* name;
        int memo; // 0 global, 1 OnExecute, 2 OnUpdate
        int item; // the item the event memos show: 0 A, 1 B1, 2 B1a
        const char* text;
        Severity severity;
        int line;
        int column; // -1: the line
        const char* found;
        const char* counts;
    } cases[] = {
        {"syntax in the global code", 0, 0, "Dim a\r\nx = = 1\r\n", Severity::Error, 2, 4,
         "syntax@global script:2", "1 error"},
        {"syntax in an OnExecute", 1, 0, "a = 1\r\n\r\nb = 2 +", Severity::Error, 3, -1,
         "syntax@OnExecute of \"A\":3", "1 error"},
        {"syntax in a nested OnUpdate", 2, 1, "AItem.Visible = True\r\nAItem.Caption = (\"x\"",
         Severity::Error, 2, -1, "syntax@OnUpdate of \"B/B1\":2", "1 error"},
        {"a wrong argument count", 1, 2, "x = 1\r\nHelper x", Severity::Warning, 2, 0,
         "arguments@OnExecute of \"B/B1/B1a\":2", "1 warning"},
        {"a local variable never used", 1, 0, "x = 1\r\nDim v", Severity::Hint, 2, -1,
         "unused@OnExecute of \"A\":2", "1 hint"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CheckerFixture f;
        f.checker.CheckNow();
        ASSERT_TRUE(f.checker.Problems().empty()) << f.Found().join(u' ').toStdString();
        const TSendPlugInItem* items[] = {f.sample.a, f.sample.b1, f.sample.b1a};
        f.Show(items[c.item]);
        ScriptMemo* memos[] = {&f.global, &f.onExecute, &f.onUpdate};
        ScriptMemo* memo = memos[c.memo];
        const QString stored = memo->Text();
        QSignalSpy messages(&f.checker, &ProblemsChecker::MessageChanged);

        memo->setText(QString::fromUtf8(c.text)); // as typed: not yet in the plug-in
        EXPECT_TRUE(f.checker.IsPending());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.checker.IsPending(); }, 2000));
        EXPECT_TRUE(f.Found().contains(QString::fromUtf8(c.found)))
            << f.Found().join(u' ').toStdString();
        EXPECT_EQ(f.checker.Message(), QLatin1String(c.counts));
        ASSERT_EQ(messages.size(), 1);
        const auto mark = std::find_if(memo->Marks().begin(), memo->Marks().end(),
                                       [&](const MemoMark& m) { return m.line == c.line; });
        ASSERT_NE(mark, memo->Marks().end());
        EXPECT_EQ(mark->severity, c.severity);
        if (c.column >= 0) {
            EXPECT_EQ(mark->column, c.column);
        }
        std::vector<int> errorLines(3, 0);
        if (c.severity == Severity::Error)
            errorLines[std::size_t(c.memo)] = c.line;
        EXPECT_EQ(f.ErrorLines(), errorLines);
        for (ScriptMemo* other : memos)
            if (other != memo) {
                EXPECT_TRUE(other->Marks().empty());
            }

        memo->setText(stored); // fixed
        f.checker.CheckNow();
        EXPECT_TRUE(memo->Marks().empty());
        EXPECT_TRUE(f.checker.Message().isEmpty());
        EXPECT_EQ(messages.size(), 2);
    }
}

TEST(ProblemsChecker, TheMarksFollowTheItemShown) {
    CheckerFixture f;
    f.Show(f.sample.a);
    f.onExecute.setText(QStringLiteral("x = = 1"));
    f.checker.CheckNow();
    EXPECT_EQ(f.ErrorLines(), (std::vector<int>{0, 1, 0}));

    // Written back and another item shown: the problem stands, no memo shows it.
    f.sample.a->SetOnExecuteCode(f.onExecute.Text());
    f.Show(f.sample.c);
    EXPECT_EQ(f.ErrorLines(), (std::vector<int>{0, 0, 0})) << "at once, before any check";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.checker.IsPending(); }, 2000));
    EXPECT_EQ(f.Found(), QStringList{QStringLiteral("syntax@OnExecute of \"A\":1")});

    // Back at the item, the mark is back at once.
    f.Show(f.sample.a);
    EXPECT_EQ(f.ErrorLines(), (std::vector<int>{0, 1, 0}));
}

// A change of the global code may declare or remove what every handler uses; each handler's
// result is kept only while the global code and its own code stay the same.
TEST(ProblemsChecker, AGlobalChangeChecksEveryHandlerAgain) {
    CheckerFixture f;
    f.sample.a->SetOnExecuteCode(QStringLiteral("Helper\r\nHelper2 1"));
    f.checker.CheckNow();
    EXPECT_EQ(f.Found(), QStringList{}) << "Helper2 is no procedure of the plug-in";

    f.global.setText(f.global.Text() + QStringLiteral("\r\nSub Helper2()\r\nEnd Sub"));
    f.checker.CheckNow();
    EXPECT_EQ(f.Found(), QStringList{QStringLiteral("arguments@OnExecute of \"A\":2")});

    f.sample.a->SetOnExecuteCode(QStringLiteral("Helper"));
    f.checker.CheckNow();
    EXPECT_EQ(f.Found(), QStringList{QStringLiteral("unused@global script:9")});
}

TEST(ProblemsChecker, ChecksWithoutRunningAndNothingWithoutAPlugIn) {
    CheckerFixture f;
    // Immediate code is compiled, never run.
    f.global.setText(QStringLiteral("Dim x\r\nx = 1 / 0\r\nDo\r\nLoop"));
    f.checker.CheckNow();
    EXPECT_TRUE(f.checker.Message().isEmpty()) << f.Found().join(u' ').toStdString();

    f.global.setText(QStringLiteral("x = = 1"));
    f.checker.CheckNow();
    EXPECT_EQ(f.global.ErrorLine(), 1);
    f.open = nullptr;
    f.checker.CheckNow();
    EXPECT_EQ(f.global.ErrorLine(), 0);
    EXPECT_TRUE(f.checker.Problems().empty());
    EXPECT_TRUE(f.checker.Message().isEmpty());
}

// The captions stand in the lines around the handlers: one with a line break breaks the
// script there, though every handler compiles.
TEST(ProblemsChecker, ABrokenCaptionIsAnErrorOfTheScript) {
    CheckerFixture f;
    f.sample.b->SetCaption(QStringLiteral("Two\r\nlines = ="));
    f.checker.CheckNow();
    EXPECT_EQ(f.ErrorLines(), std::vector<int>(3, 0));
    ASSERT_EQ(f.checker.Problems().size(), 1u);
    EXPECT_TRUE(f.checker.Problems()[0].message.contains(QStringLiteral("caption")))
        << f.checker.Problems()[0].message.toStdString();
    EXPECT_EQ(f.checker.Message(), QStringLiteral("1 error"));

    f.sample.b->SetCaption(QStringLiteral("B"));
    f.checker.CheckNow();
    EXPECT_TRUE(f.checker.Problems().empty());
}

// An edit while a check is under way drops the rest of it; the check after the next pause
// sees the new text.
TEST(ProblemsChecker, AnEditRestartsThePause) {
    CheckerFixture f;
    f.Show(f.sample.a);
    f.onExecute.setText(QStringLiteral("x = = 1"));
    EXPECT_TRUE(f.checker.IsPending());
    f.onExecute.setText(QStringLiteral("x = 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.checker.IsPending(); }, 2000));
    EXPECT_TRUE(f.checker.Problems().empty());
}
