// The compile checker: the first compile error of the plug-in's script, assembled with the
// memos' current texts, marked in the memo that shows its code.

#include "app/compile_checker.h"
#include "app/script_memo.h"
#include "editor_test_support.h"
#include "plugin_items.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace rv;
using namespace rv::app;

namespace {

// The three memos of the window and a checker watching them; the event memos show the
// handlers of `current`.
struct CheckerFixture {
    test::SamplePlugIn sample;
    const TSendPlugIn* open = &sample.plugIn;
    const TSendPlugInItem* current = nullptr;
    ScriptMemo global{3};
    ScriptMemo onExecute{10};
    ScriptMemo onUpdate{10};
    CompileChecker checker{[this] { return open; }};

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
    // The memos' marked lines, global, OnExecute, OnUpdate.
    std::vector<int> Marks() const {
        return {global.ErrorLine(), onExecute.ErrorLine(), onUpdate.ErrorLine()};
    }
};

} // namespace

TEST(CompileChecker, MarksTheErrorInTheMemoThatShowsIt) {
    const struct {
        const char* name;
        int memo; // 0 global, 1 OnExecute, 2 OnUpdate
        int item; // the item the event memos show: 0 A, 1 B1, 2 B1a
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"global", 0, 0, "Dim a\r\nx = = 1\r\n", 2,
         "Compilation error in the global script, line 2: Expected expression"},
        {"OnExecute", 1, 0, "a = 1\r\n\r\nb = 2 +", 3,
         "Compilation error in OnExecute of menu item #0 \"A\", line 3: Expected expression"},
        {"nested OnUpdate", 2, 1, "AItem.Visible = True\r\nAItem.Caption = (\"x\"", 2,
         "Compilation error in OnUpdate of menu item #2 \"B1\", line 2: Expected ')'"},
        {"unclosed block in a nested OnExecute", 1, 2, "If a Then\r\n\tb = 1\r\n", 2,
         "Compilation error in OnExecute of menu item #3 \"B1a\", line 2: Expected 'If'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CheckerFixture f;
        const TSendPlugInItem* items[] = {f.sample.a, f.sample.b1, f.sample.b1a};
        f.Show(items[c.item]);
        ScriptMemo* memos[] = {&f.global, &f.onExecute, &f.onUpdate};
        ScriptMemo* memo = memos[c.memo];
        const QString stored = memo->Text();
        QSignalSpy messages(&f.checker, &CompileChecker::MessageChanged);

        memo->setText(QString::fromUtf8(c.text)); // as typed: not yet in the plug-in
        EXPECT_TRUE(f.checker.IsPending());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.checker.IsPending(); }, 2000));
        std::vector<int> marks(3, 0);
        marks[std::size_t(c.memo)] = c.line;
        EXPECT_EQ(f.Marks(), marks);
        EXPECT_EQ(f.checker.Message(), QLatin1String(c.message));
        EXPECT_EQ(memo->ErrorMessage(), f.checker.Message().section(QStringLiteral(": "), 1));
        ASSERT_EQ(messages.size(), 1);

        memo->setText(stored); // fixed
        f.checker.CheckNow();
        EXPECT_EQ(f.Marks(), std::vector<int>(3, 0));
        EXPECT_TRUE(f.checker.Message().isEmpty());
        EXPECT_EQ(messages.size(), 2);
    }
}

TEST(CompileChecker, TheMarkFollowsTheItemShown) {
    CheckerFixture f;
    f.Show(f.sample.a);
    f.onExecute.setText(QStringLiteral("x = = 1"));
    f.checker.CheckNow();
    EXPECT_EQ(f.Marks(), (std::vector<int>{0, 1, 0}));

    // Written back and another item shown: the error stands, no memo shows it.
    f.sample.a->SetOnExecuteCode(f.onExecute.Text());
    f.Show(f.sample.c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.checker.IsPending(); }, 2000));
    EXPECT_EQ(f.Marks(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(f.checker.Message().startsWith(
        QStringLiteral("Compilation error in OnExecute of menu item #0 \"A\", line 1")));

    // Back at the item, the mark is back.
    f.Show(f.sample.a);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.checker.IsPending(); }, 2000));
    EXPECT_EQ(f.Marks(), (std::vector<int>{0, 1, 0}));
}

TEST(CompileChecker, ChecksWithoutRunningAndNothingWithoutAPlugIn) {
    CheckerFixture f;
    // Immediate code is compiled, never run.
    f.global.setText(QStringLiteral("Dim x\r\nx = 1 / 0\r\nDo\r\nLoop"));
    f.checker.CheckNow();
    EXPECT_TRUE(f.checker.Message().isEmpty());

    f.global.setText(QStringLiteral("x = = 1"));
    f.checker.CheckNow();
    EXPECT_EQ(f.global.ErrorLine(), 1);
    f.open = nullptr;
    f.checker.CheckNow();
    EXPECT_EQ(f.global.ErrorLine(), 0);
    EXPECT_TRUE(f.checker.Message().isEmpty());
}

TEST(CompileChecker, ABrokenCaptionIsReportedByScriptLine) {
    CheckerFixture f;
    f.sample.b->SetCaption(QStringLiteral("Two\r\nlines = ="));
    f.checker.CheckNow();
    EXPECT_EQ(f.Marks(), std::vector<int>(3, 0));
    EXPECT_TRUE(f.checker.Message().startsWith(QStringLiteral("Compilation error in line ")))
        << f.checker.Message().toStdString();
}
