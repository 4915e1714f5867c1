// SPDX-License-Identifier: GPL-3.0-or-later
// Reloading the installed plug-ins: a folder of 500 plug-ins, each with a few items whose
// handlers have 20 to 50 lines, into the two "Send To" submenus; and the parts of a reload
// (reading the files, compiling the scripts, binding the entries) on their own; and a first
// load, which has no earlier parse trees to reuse.

#include "menus/bar_items.h"
#include "menus/plugins_control.h"
#include "menus/send_plugin_menus.h"
#include "vbscript/script_host.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace rv;

constexpr int kPlugIns = 500;

QString handlerBody(int lines, int seed) {
    QStringList body;
    body << QStringLiteral("Dim total, i, text");
    for (int i = 0; i < lines - 4; ++i)
        body << QStringLiteral("If total > %1 Then text = text & \"%2\" Else total = total + %3")
                    .arg(i)
                    .arg(seed)
                    .arg(i % 7);
    body << QStringLiteral("For i = 1 To 3") << QStringLiteral("  total = total + i")
         << QStringLiteral("Next");
    return body.join(QStringLiteral("\r\n"));
}

// The folder, written once for all benchmarks.
const QString& folder() {
    static QTemporaryDir dir;
    static const bool written = [] {
        for (int p = 0; p < kPlugIns; ++p) {
            TSendPlugIn plugIn;
            plugIn.SetPlugInName(QStringLiteral("Plug-in %1").arg(p));
            plugIn.SetGlobalCode(QStringLiteral("Dim Shared%1\r\nShared%1 = %1").arg(p));
            for (int i = 0; i < 3; ++i) {
                TSendPlugInItem* item = plugIn.Items().Add();
                item->SetCaption(QStringLiteral("Entry %1.%2").arg(p).arg(i));
                item->SetOnExecuteEnabled(true);
                item->SetOnExecuteCode(handlerBody(20 + (p + i) % 31, p));
                item->SetOnUpdateEnabled(i == 0);
                item->SetOnUpdateCode(handlerBody(20, i));
            }
            plugIn.SaveToFile(
                dir.filePath(QStringLiteral("p%1.rvplg").arg(p, 3, 10, QLatin1Char('0'))), true);
        }
        return true;
    }();
    static const QString path = (void(written), dir.path());
    return path;
}

std::vector<std::unique_ptr<TSendPlugIn>> readAll() {
    std::vector<std::unique_ptr<TSendPlugIn>> plugIns;
    TSendPlugInsControlLoadParams params; // an empty folder: ScanFolder is used on its own
    QTemporaryDir empty;
    params.Folder = empty.path();
    TSendPlugInsControl control(params);
    control.ScanFolder(folder(), QStringLiteral(".rvplg"), false, plugIns);
    return plugIns;
}

std::unique_ptr<vbs::ScriptHost> newHost() {
    auto host = std::make_unique<vbs::ScriptHost>();
    host->setLanguage(QStringLiteral("VBScript"));
    host->reset();
    return host;
}

void Reload(benchmark::State& state) {
    menus::BarSubItem mainMenu, contextMenu;
    TSendPlugInsControlLoadParams params;
    params.Folder = folder();
    params.SubItems = {{&mainMenu, false}, {&contextMenu, true}};
    TSendPlugInsControl control(params);
    for (auto _ : state)
        control.Reload();
    state.counters["per_plugin_us"] = benchmark::Counter(
        kPlugIns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Reload)->Unit(benchmark::kMillisecond);

// The first load: a new host with no parse trees of an earlier load to reuse.
void FirstLoad(benchmark::State& state) {
    menus::BarSubItem mainMenu, contextMenu;
    TSendPlugInsControlLoadParams params;
    params.Folder = folder();
    params.SubItems = {{&mainMenu, false}, {&contextMenu, true}};
    for (auto _ : state)
        TSendPlugInsControl control(params);
    state.counters["per_plugin_us"] = benchmark::Counter(
        kPlugIns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FirstLoad)->Unit(benchmark::kMillisecond);

void ReadFiles(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll());
    state.counters["per_plugin_us"] = benchmark::Counter(
        kPlugIns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ReadFiles)->Unit(benchmark::kMillisecond);

// Two submenus: every plug-in is compiled twice, into one shared host.
void CompileScripts(benchmark::State& state) {
    const auto plugIns = readAll();
    for (auto _ : state) {
        auto host = newHost();
        for (int copy = 0; copy < 2; ++copy)
            for (const auto& plugIn : plugIns)
                plugIn->LoadScriptCode(*host);
    }
    state.counters["per_plugin_us"] = benchmark::Counter(
        kPlugIns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CompileScripts)->Unit(benchmark::kMillisecond);

void BindEntries(benchmark::State& state) {
    const auto plugIns = readAll();
    menus::BarSubItem mainMenu, contextMenu;
    for (auto _ : state) {
        for (menus::BarSubItem* menu : {&mainMenu, &contextMenu})
            for (const auto& plugIn : plugIns) {
                plugIn->Items().FreeBarItems();
                plugIn->Items().BindTo(menu->ItemLinks());
            }
    }
    state.counters["per_plugin_us"] = benchmark::Counter(
        kPlugIns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BindEntries)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
