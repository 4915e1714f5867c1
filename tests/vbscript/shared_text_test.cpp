// SPDX-License-Identifier: GPL-3.0-or-later
// One text loaded into several modules (a plug-in into each of its submenus): each module
// keeps its own variables, objects and late-bound names, and errors come out for each.

#include "vbscript/script_host.h"

#include <gtest/gtest.h>

using namespace rv::vbs;

namespace {

const QString kPlugIn =
    QStringLiteral("Dim count, slots(2), at\r\n"
                   "Const Step = 2\r\n"
                   "Class Counter\r\n"
                   "  Public n\r\n"
                   "  Function Total(): Total = n + count: End Function\r\n"
                   "End Class\r\n"
                   "Set box = New Counter\r\n"
                   "box.n = 0\r\n"
                   "Sub Bump()\r\n"
                   "  count = count + Step\r\n"
                   "  at = count \\ Step: slots(at) = \"s\" & at\r\n"
                   "  box.n = box.n + 1\r\n"
                   "End Sub\r\n"
                   "Sub Remember(v): ExecuteGlobal \"kept = \" & v: End Sub\r\n"
                   "Function Recall(): Recall = kept: End Function\r\n"
                   "Function State()\r\n"
                   "  State = count & \"/\" & box.Total() & \"/\" & Late() & \"/\" & slots(at)\r\n"
                   "End Function\r\n");

std::shared_ptr<ScriptModule> load(ScriptHost& host, const QString& text) {
    auto module = host.modules().add(QStringLiteral("Module%1").arg(host.modules().count()));
    module->addCode(text);
    return module;
}

} // namespace

TEST(SharedText, EachModuleKeepsItsOwnState) {
    ScriptHost host;
    struct Use {
        int bumps;
        QString remembered;
        QString late;
        QString state;
    };
    const std::vector<Use> uses{
        {2, "1", "A", "4/6/A/s2"}, {1, "2", "B", "2/3/B/s1"}, {0, "3", "C", "/0/C/"}};
    std::vector<std::shared_ptr<ScriptModule>> modules;
    for (const Use& use : uses) {
        modules.push_back(load(host, kPlugIn));
        ScriptModule& m = *modules.back();
        for (int i = 0; i < use.bumps; ++i)
            m.run(QStringLiteral("Bump"));
        m.run(QStringLiteral("Remember"), {Variant(use.remembered)});
        m.executeStatement(
            QStringLiteral("Function Late(): Late = \"%1\": End Function").arg(use.late));
    }
    for (std::size_t i = 0; i < uses.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(modules[i]->run(QStringLiteral("State")).toString(), uses[i].state);
        EXPECT_EQ(modules[i]->run(QStringLiteral("Recall")).toString(), uses[i].remembered);
    }
    EXPECT_TRUE(host.eval(QStringLiteral("IsEmpty(kept)")).toBool()); // none reached Global
}

TEST(SharedText, CompileErrorReportedForEveryModule) {
    ScriptHost host;
    const QString broken = QStringLiteral("Sub OnExecute_Item0()\r\n  x = = 1\r\nEnd Sub\r\n");
    for (int copy = 0; copy < 2; ++copy) {
        SCOPED_TRACE(copy);
        EXPECT_THROW(load(host, broken), ScriptHostError);
        EXPECT_EQ(host.error().number, 1023);
        EXPECT_EQ(host.error().line, 2);
        EXPECT_EQ(host.error().column, 6);
        EXPECT_EQ(host.error().text, QStringLiteral("  x = = 1"));
        host.error().clear();
    }
}

TEST(SharedText, GlobalNamesAddedBetweenLoadsAreSeen) {
    ScriptHost host;
    const QString text = QStringLiteral(
        "Greeting = Greeting & \"!\"\r\nFunction Said(): Said = Greeting: End Function\r\n");
    auto first = load(host, text);
    host.addCode(QStringLiteral("Dim Greeting\r\nGreeting = \"hi\""));
    auto second = load(host, text);
    EXPECT_EQ(first->run(QStringLiteral("Said")).toString(), QStringLiteral("!"));
    EXPECT_EQ(second->run(QStringLiteral("Said")).toString(), QStringLiteral("hi!"));
    EXPECT_EQ(host.eval(QStringLiteral("Greeting")).toString(), QStringLiteral("hi!"));
}

TEST(SharedText, ModulesOutliveReset) {
    ScriptHost host;
    auto before = load(host, kPlugIn);
    host.reset();
    EXPECT_THROW(before->run(QStringLiteral("Bump")), ScriptHostError);
    auto after = load(host, kPlugIn);
    after->run(QStringLiteral("Bump"));
    after->executeStatement(QStringLiteral("Function Late(): Late = 0: End Function"));
    EXPECT_EQ(after->run(QStringLiteral("State")).toString(), QStringLiteral("2/3/0/s1"));
}
