// SPDX-License-Identifier: GPL-3.0-or-later
// The script host as the editor uses it: modules, AddObject, Run, the Error details, the UI
// seam and errors raised by host objects.

#include "vbscript/script_host.h"
#include "vbscript/script_ui.h"

#include <gtest/gtest.h>

using namespace rv::vbs;

namespace {

// A host object in the manner of the editor's: a property, a method, a member that fails.
class HostObject : public DispatchObject {
public:
    HostObject() : DispatchObject(members()) {}
    bool visible = false;
    QStringList log;

private:
    static HostObject& self(DispatchObject& o) { return static_cast<HostObject&>(o); }
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("IApplication"));
            t.property(
                QStringLiteral("Visible"),
                [](DispatchObject& o, Args) { return Variant(self(o).visible); },
                [](DispatchObject& o, Args, const Variant& v) { self(o).visible = v.toBool(); });
            t.method(QStringLiteral("Log"), [](DispatchObject& o, Args a) {
                self(o).log << a[0].toString();
                return Variant(std::int32_t(self(o).log.size()));
            });
            t.method(QStringLiteral("Broken"), [](DispatchObject&, Args) -> Variant {
                throw ScriptError(err::Unexpected,
                                  QStringLiteral("This object is no longer valid"));
            });
            return t;
        }();
        return table;
    }
};

class RecordingUi final : public ScriptUi {
public:
    int msgBox(const QString& prompt, int buttons, const QString& title, quintptr owner) override {
        calls << QStringLiteral("%1|%2|%3|%4").arg(prompt).arg(buttons).arg(title).arg(owner);
        return 7;
    }
    std::optional<QString> inputBox(const QString& prompt, const QString&, const QString& def,
                                    quintptr) override {
        calls << prompt;
        return def + QStringLiteral("!");
    }
    QStringList calls;
};

} // namespace

TEST(ScriptHost, LanguageAndModules) {
    ScriptHost host;
    EXPECT_EQ(host.timeout(), 10000);
    host.setLanguage(QStringLiteral("vbscript"));
    EXPECT_THROW(host.setLanguage(QStringLiteral("JScript")), ScriptHostError);
    EXPECT_EQ(host.modules().count(), 1);
    EXPECT_EQ(host.modules().item(0)->name(), QStringLiteral("Global"));
    auto m = host.modules().add(QStringLiteral("Module1"));
    EXPECT_EQ(host.modules().count(), 2);
    EXPECT_THROW(host.modules().add(QStringLiteral("module1")), ScriptHostError);
    host.reset();
    EXPECT_EQ(host.modules().count(), 1);
    EXPECT_THROW(m->addCode(QStringLiteral("x = 1")), ScriptHostError);
}

TEST(ScriptHost, TwoModulesRunTheirOwnHandlers) {
    ScriptHost host;
    host.addCode(QStringLiteral("Function Shared(): Shared = \"global\": End Function"));
    auto a = host.modules().add(QStringLiteral("Module1"));
    auto b = host.modules().add(QStringLiteral("Module2"));
    a->addCode(QStringLiteral("Dim who\nwho = \"A\"\n"
                              "Function OnExecute_Item0()\n  OnExecute_Item0 = who & Shared()\n"
                              "End Function\n"));
    b->addCode(QStringLiteral("Dim who\nwho = \"B\"\n"
                              "Function OnExecute_Item0()\n  OnExecute_Item0 = who & Shared()\n"
                              "End Function\n"));
    EXPECT_EQ(a->run(QStringLiteral("OnExecute_Item0")).toString(), QStringLiteral("Aglobal"));
    EXPECT_EQ(b->run(QStringLiteral("OnExecute_Item0")).toString(), QStringLiteral("Bglobal"));
    EXPECT_EQ(a->eval(QStringLiteral("who")).toString(), QStringLiteral("A"));
}

TEST(ScriptHost, ModulesLoadingOneTextKeepTheirOwnVariables) {
    // The text is compiled once and copied into each module: operators that read and write
    // module variables in place use the copy's module.
    ScriptHost host;
    const QString text = QStringLiteral("Dim x, y, r\n"
                                        "Sub SetUp(v)\n  x = v : y = v + 1\nEnd Sub\n"
                                        "Function Product()\n  r = x * y\n  Product = r - x\n"
                                        "End Function\n");
    auto a = host.modules().add(QStringLiteral("Module1"));
    auto b = host.modules().add(QStringLiteral("Module2"));
    a->addCode(text);
    b->addCode(text);
    a->run(QStringLiteral("SetUp"), {Variant(std::int32_t(2))});
    b->run(QStringLiteral("SetUp"), {Variant(std::int32_t(5))});
    EXPECT_EQ(a->run(QStringLiteral("Product")).toLong(), 4);
    EXPECT_EQ(b->run(QStringLiteral("Product")).toLong(), 25);
    EXPECT_EQ(a->eval(QStringLiteral("r")).toLong(), 6);
    EXPECT_EQ(b->eval(QStringLiteral("r")).toLong(), 30);
}

TEST(ScriptHost, RunPassesArgumentsByReference) {
    ScriptHost host;
    host.addCode(QStringLiteral("Sub Bump(n, ByVal m)\n  n = n + 1 : m = m + 1\nEnd Sub\n"
                                "Function Twice(x)\n  Twice = x * 2\nEnd Function\n"));
    std::vector<Variant> args{Variant(std::int32_t(1)), Variant(std::int32_t(1))};
    host.run(QStringLiteral("Bump"), args);
    EXPECT_EQ(host.run(QStringLiteral("twice"), {Variant(21.0)}).toDouble(), 42.0);
    EXPECT_THROW(host.run(QStringLiteral("Missing")), ScriptHostError);
    EXPECT_EQ(host.error().number, 35);
    EXPECT_THROW(host.run(QStringLiteral("Twice")), ScriptHostError);
    EXPECT_EQ(host.error().number, 450);
}

TEST(ScriptHost, AddObjectWithMembersAsGlobalNames) {
    ScriptHost host;
    Ref<HostObject> rivelin = makeRef<HostObject>();
    host.addObject(QStringLiteral("Rivelin"), rivelin, true);
    host.addCode(QStringLiteral("Rivelin.Visible = True\n"
                                "Log \"bare\"\n"
                                "n = Rivelin.Log(\"dotted\")\n"
                                "If Visible Then Log \"visible \" & n\n"
                                "Visible = False\n"));
    EXPECT_EQ(rivelin->log, QStringList({"bare", "dotted", "visible 2"}));
    EXPECT_FALSE(rivelin->visible);
    EXPECT_THROW(host.addObject(QStringLiteral("rivelin"), rivelin), ScriptHostError);
    host.reset();
    EXPECT_EQ(rivelin->refCount(), 1); // the host let go of it
}

TEST(ScriptHost, HostObjectErrorsAreTrappableAndReported) {
    ScriptHost host;
    host.addObject(QStringLiteral("App"), makeRef<HostObject>());
    host.addCode(QStringLiteral("On Error Resume Next\nApp.Broken\n"
                                "r = Err.Number & \" \" & Err.Description\n"));
    EXPECT_EQ(host.eval(QStringLiteral("r")).toString(),
              QStringLiteral("-2147418113 This object is no longer valid"));
    auto m = host.modules().add(QStringLiteral("Module1"));
    m->addCode(QStringLiteral("Sub OnUpdate_Item0(AItem)\n  x = 1\n  AItem.Broken\nEnd Sub\n"));
    EXPECT_THROW(
        m->run(QStringLiteral("OnUpdate_Item0"), {Variant(Ref<Dispatch>(makeRef<HostObject>()))}),
        ScriptHostError);
    const ScriptErrorInfo& e = host.error();
    EXPECT_EQ(e.number, -2147418113);
    EXPECT_EQ(e.description, QStringLiteral("This object is no longer valid"));
    EXPECT_EQ(e.line, 3);
    EXPECT_EQ(e.column, 2);
    EXPECT_EQ(e.text, QStringLiteral("  AItem.Broken"));
    host.error().clear();
    EXPECT_EQ(host.error().number, 0);
}

TEST(ScriptHost, CompileAndRuntimeErrorDetails) {
    ScriptHost host;
    auto m = host.modules().add(QStringLiteral("Module1"));
    EXPECT_THROW(m->addCode(QStringLiteral("' section\n\nx = = 1\n")), ScriptHostError);
    EXPECT_EQ(host.error().number, 1023);
    EXPECT_EQ(host.error().source, QStringLiteral("Microsoft VBScript compilation error"));
    EXPECT_EQ(host.error().description, QStringLiteral("Expected expression"));
    EXPECT_EQ(host.error().line, 3);
    EXPECT_EQ(host.error().column, 4);
    EXPECT_EQ(host.error().text, QStringLiteral("x = = 1"));
    // A failed text leaves nothing behind; a later one works.
    EXPECT_THROW(m->run(QStringLiteral("F")), ScriptHostError);
    m->addCode(QStringLiteral("Sub F()\r\n  Dim a\r\n  a = CLng(\"x\")\r\nEnd Sub\r\n"));
    EXPECT_THROW(m->run(QStringLiteral("F")), ScriptHostError);
    EXPECT_EQ(host.error().number, 13);
    EXPECT_EQ(host.error().source, QStringLiteral("Microsoft VBScript runtime error"));
    EXPECT_EQ(host.error().line, 3);
    EXPECT_EQ(host.error().column, 2);
    EXPECT_EQ(host.error().text, QStringLiteral("  a = CLng(\"x\")"));
}

TEST(ScriptHost, CheckCodeCompilesWithoutRunningOrKeeping) {
    ScriptHost host;
    auto ui = std::make_shared<RecordingUi>();
    host.setUi(ui);
    auto m = host.modules().add(QStringLiteral("Module1"));
    m->checkCode(QStringLiteral("Dim a\nMsgBox \"ran\"\nSub F()\n  a = 1 / 0\nEnd Sub\n"));
    EXPECT_TRUE(ui->calls.isEmpty());
    EXPECT_THROW(m->run(QStringLiteral("F")), ScriptHostError); // nothing was kept
    EXPECT_EQ(host.error().number, 35);                         // Sub or Function not defined

    EXPECT_THROW(m->checkCode(QStringLiteral("Sub F()\r\n\tIf x Then\r\nEnd Sub\r\n")),
                 ScriptHostError);
    EXPECT_EQ(host.error().source, QStringLiteral("Microsoft VBScript compilation error"));
    EXPECT_EQ(host.error().line, 3);
    // The same text checks the same way again: the first check left no names behind.
    m->checkCode(QStringLiteral("Dim a\nSub F()\nEnd Sub\n"));
    m->checkCode(QStringLiteral("Dim a\nSub F()\nEnd Sub\n"));
}

TEST(ScriptHost, MsgBoxAndInputBoxGoThroughTheUi) {
    ScriptHost host;
    auto ui = std::make_shared<RecordingUi>();
    host.setUi(ui);
    host.setSitehWnd(77);
    host.addCode(QStringLiteral("r = MsgBox(\"Sure?\", vbYesNo, \"Title\")\n"
                                "t = InputBox(\"Name\", , \"x\")\n"));
    EXPECT_EQ(ui->calls, QStringList({"Sure?|4|Title|77", "Name"}));
    EXPECT_EQ(host.eval(QStringLiteral("r")).toLong(), 7);
    EXPECT_EQ(host.eval(QStringLiteral("t")).toString(), QStringLiteral("x!"));
}

// WScript.Shell's Popup: a UI that closes boxes by itself is given the wait and answers -1 when
// it runs out; any other shows a MsgBox, titled as the shell titles it by default.
TEST(ScriptHost, PopupGoesThroughTheUi) {
    class TimingOutUi final : public ScriptUi {
    public:
        int msgBox(const QString&, int, const QString&, quintptr) override { return 1; }
        std::optional<QString> inputBox(const QString&, const QString&, const QString&,
                                        quintptr) override {
            return std::nullopt;
        }
        int popup(const QString& text, int seconds, const QString& title, int type,
                  quintptr owner) override {
            calls << QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(text)
                         .arg(seconds)
                         .arg(title)
                         .arg(type)
                         .arg(owner);
            return -1;
        }
        QStringList calls;
    };
    const QString code = QStringLiteral("Set sh = CreateObject(\"WScript.Shell\")\n"
                                        "r = sh.Popup(\"Saved\", 3, \"Notes\", vbOKCancel)\n"
                                        "s = sh.Popup(\"Done\")\n");

    ScriptHost timed;
    auto timing = std::make_shared<TimingOutUi>();
    timed.setUi(timing);
    timed.setSitehWnd(5);
    timed.addCode(code);
    EXPECT_EQ(timing->calls, QStringList({"Saved|3|Notes|1|5", "Done|0|Windows Script Host|0|5"}));
    EXPECT_EQ(timed.eval(QStringLiteral("r")).toLong(), -1);

    ScriptHost plain;
    auto recording = std::make_shared<RecordingUi>();
    plain.setUi(recording);
    plain.addCode(code);
    EXPECT_EQ(recording->calls, QStringList({"Saved|1|Notes|0", "Done|0|Windows Script Host|0"}));
    EXPECT_EQ(plain.eval(QStringLiteral("r")).toLong(), 7);
}

TEST(ScriptHost, ObjectsKeptByScriptsLiveUntilReset) {
    ScriptHost host;
    Ref<HostObject> item = makeRef<HostObject>();
    host.addCode(
        QStringLiteral("Dim kept\nSub OnUpdate_Item0(AItem)\n  Set kept = AItem\nEnd Sub\n"));
    host.run(QStringLiteral("OnUpdate_Item0"), {Variant(Ref<Dispatch>(item))});
    EXPECT_EQ(item->refCount(), 2);
    host.reset();
    EXPECT_EQ(item->refCount(), 1);
}
