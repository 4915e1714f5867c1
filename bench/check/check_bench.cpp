// SPDX-License-Identifier: GPL-3.0-or-later
// The static checks as the editor runs them: a 2,000-item plug-in checked whole (goal: under
// 200 ms), and one handler against a prepared context while the user types (under 5 ms).

#include "apitree/help_database.h"
#include "check/object_model.h"
#include "check/plugin_check.h"
#include "document/send_plugin.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rv;

const check::ObjectModel& model() {
    static const check::ObjectModel loaded = [] {
        apitree::HelpDatabase database;
        database.Open(QStringLiteral(RV_SAMPLE_HELP_DATABASE));
        return check::ObjectModel::Load(database);
    }();
    return loaded;
}

// Handlers that use what the checks look at: declared and implicit names, members of Rivelin
// and of AItem, a RegExp, a global procedure and a built-in.
void addHandlers(TSendPlugInItem& item, int number) {
    item.SetCaption(QStringLiteral("Item number %1").arg(number));
    item.SetOnExecuteEnabled(true);
    item.SetOnExecuteCode(
        QStringLiteral("Dim target, re\r\ntarget = \"%1\"\r\nSet re = New RegExp\r\n"
                       "re.Pattern = \"^t\"\r\nIf re.Test(target) Then\r\n"
                       "\tRivelin.StatusText = Describe(target)\r\nElse\r\n"
                       "\tSend \"Mail\", Rivelin.ActiveDocument.SelText\r\nEnd If\r\n"
                       "MsgBox Len(target)")
            .arg(number));
    item.SetOnUpdateEnabled(number % 2 == 0);
    item.SetOnUpdateCode(QStringLiteral("AItem.Enabled = Not ActiveDocument Is Nothing\r\n"
                                        "AItem.Caption = \"Item \" & Counter"));
}

// 400 top-level items with four sub items each: 2,000 items, 3,000 handlers.
std::unique_ptr<TSendPlugIn> largePlugIn() {
    auto plugIn = std::make_unique<TSendPlugIn>();
    plugIn->SetGlobalCode(
        QStringLiteral("Option Explicit\r\nDim Counter\r\nCounter = 0\r\n"
                       "Function Describe(what)\r\n"
                       "\tCounter = Counter + 1\r\n"
                       "\tDescribe = \"Sent \" & what & \" (\" & Counter & \")\"\r\n"
                       "End Function\r\n"));
    int number = 0;
    for (int top = 0; top < 400; ++top) {
        TSendPlugInItem* item = plugIn->Items().Add();
        addHandlers(*item, number++);
        for (int sub = 0; sub < 4; ++sub)
            addHandlers(*item->Items().Add(), number++);
    }
    return plugIn;
}

void CheckLargePlugInWhole(benchmark::State& state) {
    const auto plugIn = largePlugIn();
    std::size_t problems = 0;
    for (auto _ : state)
        problems = check::CheckPlugIn(*plugIn, model()).size();
    if (problems != 0)
        state.SkipWithError("the benchmark's plug-in should check clean");
}
BENCHMARK(CheckLargePlugInWhole)->Unit(benchmark::kMillisecond);

void CheckOneHandler(benchmark::State& state) {
    const auto plugIn = largePlugIn();
    const check::PlugInContext context(model(), check::PlugInHost(model()), plugIn->GlobalCode());
    const TSendPlugInItem* item = plugIn->Items().Items(200);
    const rv::ScriptSection section{ScriptPart::OnExecute, item};
    for (auto _ : state)
        benchmark::DoNotOptimize(check::CheckHandler(context, section, item->OnExecuteCode()));
}
BENCHMARK(CheckOneHandler)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
