// SPDX-License-Identifier: GPL-3.0-or-later
// The object model browser over the sample help database: expanding a node for the first time
// and building its page (the goal: 20 ms for any node), and the member search as the user types
// (the goal: 50 ms a keystroke).

#include "apitree/api_tree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace rv::apitree;

TAPINode* nodeAt(QTreeWidget* tree, const QString& path) {
    QTreeWidgetItem* node = nullptr;
    for (const QString& caption : path.split(u'/')) {
        const int count = node ? node->childCount() : tree->topLevelItemCount();
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem* child = node ? node->child(i) : tree->topLevelItem(i);
            if (child->text(0) == caption)
                next = child;
        }
        node = next;
        if (!node)
            return nullptr;
        node->setExpanded(true);
    }
    return static_cast<TAPINode*>(node);
}

// Opens the path's parent in a fresh pane (untimed), then times the first expansion of the
// node and the page of what it selects.
void expandAndShow(benchmark::State& state, const QString& path) {
    const qsizetype cut = path.lastIndexOf(u'/');
    for (auto _ : state) {
        state.PauseTiming();
        TForm_APITree pane;
        pane.OpenDatabase(QStringLiteral(RV_SAMPLE_HELP_DATABASE));
        TAPINode* parent = nodeAt(pane.TreeView_Data(), path.left(cut));
        TAPINode* node = nullptr;
        for (int i = 0; parent && i < parent->childCount() && !node; ++i)
            if (parent->child(i)->text(0) == path.mid(cut + 1))
                node = parent->Child(i);
        if (!node) {
            state.SkipWithError("no such node");
            return;
        }
        state.ResumeTiming();
        node->setExpanded(true);
        QString page = pane.BuildPage(node);
        benchmark::DoNotOptimize(page);
    }
}

// The largest groups and members of the sample.
void BM_ExpandGlobalMethods(benchmark::State& state) {
    expandAndShow(state, QStringLiteral("VBScript/Objects/Global/Methods"));
}
void BM_ExpandGlobalProperties(benchmark::State& state) {
    expandAndShow(state, QStringLiteral("VBScript/Objects/Global/Properties"));
}
void BM_ExpandMethodWithSevenParameters(benchmark::State& state) {
    expandAndShow(state, QStringLiteral("VBScript/Objects/Global/Methods/InputBox"));
}
void BM_ExpandInheritedRegExpMethods(benchmark::State& state) {
    expandAndShow(state, QStringLiteral("VBScript/Objects/RegExp/Methods"));
}
void BM_ExpandEnumWithTwentyConstants(benchmark::State& state) {
    expandAndShow(state, QStringLiteral("VBScript/Enums/VbMsgBoxStyle"));
}
void BM_ExpandInterfaceTypedProperty(benchmark::State& state) {
    expandAndShow(state, QStringLiteral("Rivelin/Objects/Application/Properties/ActiveDocument"));
}
BENCHMARK(BM_ExpandGlobalMethods)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandGlobalProperties)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandMethodWithSevenParameters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandInheritedRegExpMethods)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandEnumWithTwentyConstants)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandInterfaceTypedProperty)->Unit(benchmark::kMillisecond);

// Every node of the tree to eight levels, breadth-first: each first expansion and its page
// timed on its own; the counter max_ms is the slowest of them.
void BM_ExpandEveryNode(benchmark::State& state) {
    double slowest = 0;
    int nodes = 0;
    for (auto _ : state) {
        TForm_APITree pane;
        pane.OpenDatabase(QStringLiteral(RV_SAMPLE_HELP_DATABASE));
        QList<QTreeWidgetItem*> queue;
        for (int i = 0; i < pane.TreeView_Data()->topLevelItemCount(); ++i)
            queue << pane.TreeView_Data()->topLevelItem(i);
        nodes = 0;
        while (!queue.isEmpty()) {
            auto* node = static_cast<TAPINode*>(queue.takeFirst());
            int depth = 0;
            for (QTreeWidgetItem* p = node; p; p = p->parent())
                ++depth;
            QElapsedTimer timer;
            timer.start();
            if (depth < 8)
                node->setExpanded(true);
            QString page = pane.BuildPage(node);
            benchmark::DoNotOptimize(page);
            slowest = std::max(slowest, timer.nsecsElapsed() / 1e6);
            ++nodes;
            for (int i = 0; i < node->childCount(); ++i)
                queue << node->child(i);
        }
    }
    state.counters["nodes"] = nodes;
    state.counters["max_ms"] = slowest;
}
BENCHMARK(BM_ExpandEveryNode)->Unit(benchmark::kMillisecond)->Iterations(3);

// Typing a name into the search field, one keystroke at a time; the first keystroke reads the
// members (timed too).
void BM_SearchWhileTyping(benchmark::State& state) {
    const QString word = QStringLiteral("FormatDateTime");
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TForm_APITree pane;
        pane.OpenDatabase(QStringLiteral(RV_SAMPLE_HELP_DATABASE));
        state.ResumeTiming();
        for (qsizetype n = 1; n <= word.size(); ++n) {
            QElapsedTimer timer;
            timer.start();
            pane.SearchField()->setText(word.left(n));
            slowest = std::max(slowest, timer.nsecsElapsed() / 1e6);
        }
    }
    state.counters["max_keystroke_ms"] = slowest;
}
BENCHMARK(BM_SearchWhileTyping)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
