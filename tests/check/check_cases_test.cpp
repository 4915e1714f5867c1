// SPDX-License-Identifier: GPL-3.0-or-later
// A table per check: code that triggers it, with the place and the message, and code that looks
// alike and is correct (no report at all). Handlers belong to the item "Folders/Documents".

#include "check/plugin_check.h"
#include "check_support.h"
#include "plugin_items.h"

#include <gtest/gtest.h>

namespace rv::check {
namespace {

using test::Describe;
using test::SampleModel;

struct Case {
    const char* name;
    const char* global;  // the global code
    const char* handler; // OnExecute's code (OnUpdate's with onUpdate)
    const char* correct; // looks alike, has no problem
    const char* check;
    int line; // in the handler; 0: no handler problem expected, the global code's instead
    int column;
    const char* message; // a part of the message
    bool onUpdate = false;
    const char* correctGlobal = nullptr; // the correct form's global code, when it differs
};

// Lines of handler code are joined with CR LF, as the memos store them.
QString Code(const char* text) {
    return QString::fromUtf8(text).replace(u'\n', QStringLiteral("\r\n"));
}

struct Checked {
    TSendPlugIn plugIn;
    TSendPlugInItem* item = nullptr;
    Problems problems;
};

std::unique_ptr<Checked> CheckOne(const char* global, const char* code, bool onUpdate) {
    auto checked = std::make_unique<Checked>();
    checked->plugIn.SetGlobalCode(QString::fromUtf8(global));
    TSendPlugInItem* folders =
        rv::test::addItem(checked->plugIn.Items(), QStringLiteral("Folders"));
    checked->item =
        onUpdate ? rv::test::addItem(folders->Items(), QStringLiteral("Documents"), {}, Code(code))
                 : rv::test::addItem(folders->Items(), QStringLiteral("Documents"), Code(code));
    checked->problems = CheckPlugIn(checked->plugIn, SampleModel());
    return checked;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class CheckCase : public testing::TestWithParam<Case> {};

TEST_P(CheckCase, ReportsTheFaultAndNotTheCorrectForm) {
    const Case& c = GetParam();
    const auto faulty = CheckOne(c.global, c.handler, c.onUpdate);
    ASSERT_EQ(faulty->problems.size(), 1u) << qPrintable(Describe(faulty->problems));
    const Problem& problem = faulty->problems.front();
    EXPECT_EQ(problem.check, QLatin1String(c.check));
    EXPECT_TRUE(problem.message.contains(QLatin1String(c.message))) << qPrintable(problem.message);
    if (c.line > 0) {
        EXPECT_EQ(problem.place.section.item, faulty->item);
        EXPECT_EQ(problem.place.section.part,
                  c.onUpdate ? ScriptPart::OnUpdate : ScriptPart::OnExecute);
        EXPECT_EQ(problem.place.line, c.line);
        EXPECT_EQ(problem.place.column, c.column);
    }
    const auto correct =
        CheckOne(c.correctGlobal ? c.correctGlobal : c.global, c.correct, c.onUpdate);
    EXPECT_TRUE(correct->problems.empty()) << qPrintable(Describe(correct->problems));
}

const Case kCases[] = {
    {"syntax", "", "x = (1\nMsgBox x", "x = (1)\nMsgBox x", "syntax", 1, 6, "Expected ')'"},
    {"syntax_compile", "", "Dim a\nDim a", "Dim a\na = 1\nMsgBox a", "syntax", 2, 4,
     "Name redefined"},
    {"undeclared", "Option Explicit", "count = 1\nMsgBox count",
     "Dim count\ncount = 1\nMsgBox count", "undeclared", 1, 0, "'count' is not declared"},
    {"undeclared_global_known", "Option Explicit\nDim total", "totl = 1", "total = 1", "undeclared",
     1, 0, "'totl'"},
    {"unassigned", "", "count = 1\nMsgBox cuont", "count = 1\nMsgBox count", "unassigned", 2, 7,
     "'cuont' is read but never assigned"},
    {"unknown_member", "", "Rivelin.Sned \"Mail\", \"x\"", "Rivelin.Send \"Mail\", \"x\"",
     "unknown-member", 1, 8, "Application has no member 'Sned'"},
    {"unknown_member_chain", "", "MsgBox Rivelin.ActiveDocument.SelTxt",
     "MsgBox Rivelin.ActiveDocument.SelText", "unknown-member", 1, 30,
     "Document has no member 'SelTxt'"},
    {"unknown_member_global_member", "", "MsgBox ActiveDocument.Nme", "MsgBox ActiveDocument.Name",
     "unknown-member", 1, 22, "Document has no member 'Nme'"},
    {"unknown_member_aitem", "", "AItem.Caption2 = \"x\"", "AItem.Caption = \"x\"",
     "unknown-member", 1, 6, "ISendMenuItem has no member 'Caption2'", true},
    {"unknown_member_regexp", "", "Dim re\nSet re = New RegExp\nre.Patern = \"a\"",
     "Dim re\nSet re = New RegExp\nre.Pattern = \"a\"", "unknown-member", 3, 3,
     "RegExp has no member 'Patern'"},
    {"unknown_member_released", "",
     "Dim re\nSet re = New RegExp\nre.Patern = \"a\"\nSet re = Nothing",
     "Dim re\nSet re = New RegExp\nre.Pattern = \"a\"\nSet re = Nothing", "unknown-member", 3, 3,
     "RegExp has no member 'Patern'"},
    {"unknown_member_dictionary", "",
     "Dim d\nSet d = CreateObject(\"Scripting.Dictionary\")\nd.Ad \"k\", 1",
     "Dim d\nSet d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"k\", 1", "unknown-member", 3,
     2, "Dictionary has no member 'Ad'"},
    {"unknown_member_err", "", "Err.Rase 5", "Err.Raise 5", "unknown-member", 1, 4,
     "Err has no member 'Rase'"},
    {"unknown_member_with", "", "With Rivelin.ActiveDocument\n.Activat\nEnd With",
     "With Rivelin.ActiveDocument\n.Activate\nEnd With", "unknown-member", 2, 1,
     "Document has no member 'Activat'"},
    {"arguments_member", "", "Rivelin.Send \"Mail\"", "Rivelin.Send \"Mail\", \"x\"", "arguments",
     1, 8, "Application.Send takes 2 arguments, not 1"},
    {"arguments_builtin", "", "MsgBox Len(\"a\", \"b\")", "MsgBox Len(\"a\")", "arguments", 1, 7,
     "Len takes 1 argument, not 2"},
    {"arguments_procedure", "Sub Greet(who)\nMsgBox who\nEnd Sub", "Greet", "Greet \"x\"",
     "arguments", 1, 0, "'Greet' takes 1 argument, not 0"},
    {"read_only", "", "Rivelin.Name = \"x\"", "Rivelin.StatusText = \"x\"", "read-only", 1, 8,
     "Application.Name is read-only"},
    {"read_only_global_member", "", "Version = \"2\"", "StatusText = \"2\"", "read-only", 1, 0,
     "Application.Version is read-only"},
    {"read_only_method", "", "Rivelin.Quit = True", "Rivelin.Visible = True", "read-only", 1, 8,
     "Application.Quit is a method"},
    {"read_only_aitem", "", "AItem.InContextMenu = True", "AItem.Checked = True", "read-only", 1, 6,
     "ISendMenuItem.InContextMenu is read-only", true},
    {"set_missing", "", "Dim doc\ndoc = Rivelin.ActiveDocument\nMsgBox doc.Name",
     "Dim doc\nSet doc = Rivelin.ActiveDocument\nMsgBox doc.Name", "set", 2, 0,
     "'ActiveDocument' is an object (Document): assign it with Set"},
    {"set_extra", "", "Dim t\nSet t = Rivelin.Name\nMsgBox t", "Dim t\nt = Rivelin.Name\nMsgBox t",
     "set", 2, 0, "'Name' is a String, not an object: leave out Set"},
    {"unused_variable", "", "Dim unusedOne\nMsgBox 1", "Dim usedOne\nusedOne = 1\nMsgBox usedOne",
     "unused", 1, 4, "Variable 'unusedOne' is never used"},
    {"unused_parameter", "Sub Greet(who)\nMsgBox 1\nEnd Sub", "Greet 1", "Greet 1", "unused", 0, 0,
     "Parameter 'who' is never used", false, "Sub Greet(who)\nMsgBox who\nEnd Sub"},
    {"unused_procedure", "Sub Helper()\nEnd Sub", "MsgBox 1", "Helper", "unused", 0, 0,
     "Sub 'Helper' is never called"},
};

INSTANTIATE_TEST_SUITE_P(Checks, CheckCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(CheckPlaces, GlobalProblemsNameTheGlobalCodeAndItsLine) {
    const auto checked = CheckOne("Sub Helper()\nEnd Sub", "Helper\nHelper 1", false);
    ASSERT_EQ(checked->problems.size(), 1u) << qPrintable(Describe(checked->problems));
    EXPECT_EQ(PlaceName(checked->problems[0].place),
              QStringLiteral("OnExecute of \"Folders/Documents\""));
    EXPECT_EQ(checked->problems[0].place.line, 2);
    const auto unused = CheckOne("\n\nSub Helper()\nEnd Sub", "MsgBox 1", false);
    ASSERT_EQ(unused->problems.size(), 1u);
    EXPECT_EQ(unused->problems[0].place.section.part, ScriptPart::Global);
    EXPECT_EQ(unused->problems[0].place.line, 3);
    EXPECT_EQ(PlaceName(unused->problems[0].place), QStringLiteral("global script"));
}

TEST(CheckSyntax, EveryHandlerIsCompiledOnItsOwn) {
    TSendPlugIn plugIn;
    plugIn.SetGlobalCode(QStringLiteral("x = (1"));
    rv::test::addItem(plugIn.Items(), QStringLiteral("A"), QStringLiteral("If Then"));
    rv::test::addItem(plugIn.Items(), QStringLiteral("B"), QStringLiteral("MsgBox 1"),
                      QStringLiteral("Loop"));
    const Problems problems = CheckPlugIn(plugIn, SampleModel());
    ASSERT_EQ(problems.size(), 3u) << qPrintable(Describe(problems));
    EXPECT_EQ(problems[0].place.section.part, ScriptPart::Global);
    EXPECT_EQ(problems[1].place.section.item->Caption(), QStringLiteral("A"));
    EXPECT_EQ(problems[2].place.section.part, ScriptPart::OnUpdate);
    for (const Problem& problem : problems)
        EXPECT_EQ(problem.severity, Severity::Error);
}

TEST(CheckIgnore, CommentSilencesTheNamedCheckOnItsLineOnly) {
    EXPECT_TRUE(
        CheckOne("", "Rivelin.Sned 1, 2 ' check: ignore unknown-member", false)->problems.empty());
    EXPECT_TRUE(CheckOne("", "Rivelin.Sned 1 ' Check: Ignore arguments, unknown-member", false)
                    ->problems.empty());
    EXPECT_EQ(CheckOne("", "Rivelin.Sned 1, 2 ' check: ignore arguments", false)->problems.size(),
              1u);
    EXPECT_EQ(CheckOne("", "MsgBox \"' check: ignore unknown-member\" & Rivelin.Nme", false)
                  ->problems.size(),
              1u);
}

TEST(CheckTypes, SaysNothingWhereTheTypeIsUnknown) {
    for (const char* code : {"Dim o\nSet o = CreateObject(\"Some.Thing\")\no.Whatever 1, 2",
                             "Dim o\nSet o = Rivelin.Documents(1)\no.Whatever",
                             "Dim o\nSet o = New RegExp\nSet o = CreateObject(\"X.Y\")\no.Whatever",
                             "Dim d\nSet d = Rivelin.ActiveDocument\nSwap d\nd.Whatever",
                             "On Error Resume Next\nRivelin.Whatever\nOn Error GoTo 0"}) {
        const auto checked =
            CheckOne("Sub Swap(x)\nSet x = Nothing\nEnd Sub\nSwap Nothing", code, false);
        EXPECT_TRUE(checked->problems.empty()) << code << "\n"
                                               << qPrintable(Describe(checked->problems));
    }
}

TEST(CheckShortcut, ItemsSharingAShortcutAreBothMarked) {
    TSendPlugIn plugIn;
    TSendPlugInItem* mail = rv::test::addItem(plugIn.Items(), QStringLiteral("Mail"));
    TSendPlugInItem* folders = rv::test::addItem(plugIn.Items(), QStringLiteral("Folders"));
    TSendPlugInItem* print = rv::test::addItem(folders->Items(), QStringLiteral("Print"));
    TSendPlugInItem* other = rv::test::addItem(plugIn.Items(), QStringLiteral("Other"));
    mail->SetShortCut(0x4000 | 'M');
    print->SetShortCut(0x4000 | 'M');
    other->SetShortCut(0x4000 | 'P');
    const Problems problems = CheckPlugIn(plugIn, SampleModel());
    ASSERT_EQ(problems.size(), 2u) << qPrintable(Describe(problems));
    EXPECT_EQ(problems[0].check, QStringLiteral("shortcut"));
    EXPECT_EQ(problems[0].place.section.item, mail);
    EXPECT_EQ(problems[0].place.line, 0);
    EXPECT_EQ(problems[0].message,
              QStringLiteral("The shortcut Ctrl+M is also used by \"Print\": give one of them "
                             "another"));
    EXPECT_EQ(PlaceName(problems[1].place), QStringLiteral("\"Folders/Print\""));
}

TEST(CheckHandlerApi, OneHandlerAgainstAPreparedContextFindsWhatTheWholeCheckFinds) {
    const auto whole = CheckOne("Option Explicit\nDim total", "totl = 1", false);
    const PlugInContext context(SampleModel(), PlugInHost(SampleModel()),
                                whole->plugIn.GlobalCode());
    const HandlerCheck alone =
        CheckHandler(context, {ScriptPart::OnExecute, whole->item}, whole->item->OnExecuteCode());
    ASSERT_EQ(alone.problems.size(), 1u);
    EXPECT_EQ(Describe(alone.problems[0]), Describe(whole->problems[0]));
}

TEST(CheckModel, WithoutTheHelpDatabaseNothingIsGuessed) {
    const ObjectModel empty;
    TSendPlugIn plugIn;
    plugIn.SetGlobalCode(QStringLiteral("Option Explicit"));
    rv::test::addItem(plugIn.Items(), QStringLiteral("A"),
                      QStringLiteral("StatusText = \"x\"\r\nRivelin.Sned 1"));
    EXPECT_TRUE(CheckPlugIn(plugIn, empty).empty());
}

} // namespace
} // namespace rv::check

namespace rv::check {
namespace {

TEST(CheckScriptFiles, ConsoleHostOffersWScriptAndRivelinOnlyWhenAsked) {
    ObjectModel model = test::LoadSampleModel();
    const HostProfile plain = ConsoleHost(model, {QStringLiteral("Echo")}, false);
    const HostProfile rivelin = ConsoleHost(model, {QStringLiteral("Echo")}, true);
    const QString code = QStringLiteral("Option Explicit\nWScript.Ech 1\nRivelin.Sned 1, 2\n");
    const Problems withoutRivelin = CheckScriptFile(code, model, plain);
    ASSERT_EQ(withoutRivelin.size(), 2u) << qPrintable(Describe(withoutRivelin));
    EXPECT_EQ(Describe(withoutRivelin[0]),
              QStringLiteral("unknown-member global script 2:8 WScript has no member 'Ech'"));
    EXPECT_EQ(withoutRivelin[1].check, QStringLiteral("undeclared"));
    const Problems withRivelin = CheckScriptFile(code, model, rivelin);
    ASSERT_EQ(withRivelin.size(), 2u) << qPrintable(Describe(withRivelin));
    EXPECT_EQ(Describe(withRivelin[1]),
              QStringLiteral("unknown-member global script 3:8 Application has no member 'Sned'"));
}

} // namespace
} // namespace rv::check
