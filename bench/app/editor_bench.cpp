// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's speed as a user meets it: the window's first paint beside a bare QMainWindow
// shown the same way, opening and showing a plug-in of 2,000 items, building its script
// preview, and checking its code for problems (whole, and again after one handler changed).

#include "app/item_panel.h"
#include "app/main_window.h"
#include "app/problems_checker.h"
#include "app/script_memo.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"
#include "document/send_plugin.h"
#include "scripting/host_link.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Waits until the widget has painted once.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void waitForPaint(QWidget& window, PaintWatch& watch) {
    window.show();
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 1);
}

rv::app::MainWindowOptions withoutHost() {
    rv::app::MainWindowOptions options;
    options.hostLink = [] { return std::unique_ptr<rv::scripting::HostLink>(); };
    return options;
}

void BM_BareMainWindowFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.addToolBar(QStringLiteral("Standard"));
        window.statusBar();
        window.setCentralWidget(new QWidget);
        window.resize(632, 576);
        PaintWatch watch(window.centralWidget());
        waitForPaint(window, watch);
    }
}
BENCHMARK(BM_BareMainWindowFirstPaint)->Unit(benchmark::kMillisecond);

void BM_EditorFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        rv::app::TForm_Main window(withoutHost());
        PaintWatch watch(window.centralWidget());
        waitForPaint(window, watch);
    }
}
BENCHMARK(BM_EditorFirstPaint)->Unit(benchmark::kMillisecond);

// A plug-in of 2,000 items: 200 top-level items with 9 sub items each, all with handlers.
QString writeLargePlugIn(const QTemporaryDir& folder) {
    rv::TSendPlugIn plugIn;
    plugIn.SetPlugInName(QStringLiteral("Large"));
    plugIn.SetGlobalCode(QStringLiteral("Dim counter\r\ncounter = 0"));
    for (int top = 0; top < 200; ++top) {
        rv::TSendPlugInItem* item = plugIn.Items().Add();
        item->SetCaption(QStringLiteral("Item %1").arg(top));
        for (int sub = 0; sub < 9; ++sub) {
            rv::TSendPlugInItem* child = item->Items().Add();
            child->SetCaption(QStringLiteral("Sub item %1.%2").arg(top).arg(sub));
            child->SetOnExecuteEnabled(true);
            child->SetOnExecuteCode(QStringLiteral("counter = counter + 1\r\nStatusText = \"%1\"")
                                        .arg(child->Caption()));
            child->SetOnUpdateEnabled(true);
            child->SetOnUpdateCode(QStringLiteral("AItem.Enabled = counter >= 0"));
        }
    }
    const QString path = folder.filePath(QStringLiteral("large.rvplg"));
    plugIn.SaveToFile(path, true);
    return path;
}

void BM_OpenAndShowLargePlugIn(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = writeLargePlugIn(folder);
    rv::app::TForm_Main window(withoutHost());
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        window.ClosePlugIn();
        QApplication::processEvents();
        PaintWatch watch(window.ShortcutList()->viewport());
        state.ResumeTiming();
        window.LoadPlugIn(path);
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    state.counters["items"] = window.PlugIn() ? window.PlugIn()->Items().TotalCount() : 0;
}
BENCHMARK(BM_OpenAndShowLargePlugIn)->Unit(benchmark::kMillisecond);

void BM_PreviewLargePlugIn(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = writeLargePlugIn(folder);
    rv::app::TForm_Main window(withoutHost());
    window.show();
    QApplication::processEvents();
    window.LoadPlugIn(path);
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        window.Action_ViewScriptProperties->trigger();
        QApplication::processEvents();
        state.ResumeTiming();
        window.Action_ViewScriptPreview->trigger();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PreviewLargePlugIn)->Unit(benchmark::kMillisecond);

// The window with the large plug-in open and its first check done.
struct LargePlugInWindow {
    QTemporaryDir folder;
    rv::app::TForm_Main window{withoutHost()};
    LargePlugInWindow() {
        window.show();
        QApplication::processEvents();
        window.LoadPlugIn(writeLargePlugIn(folder));
        window.ProblemsCheck->CheckNow();
    }
};

// Every handler checked anew: a change of the global code drops each handler's last result.
void BM_CheckLargePlugInWhole(benchmark::State& state) {
    LargePlugInWindow large;
    rv::app::ScriptMemo* global = large.window.Memo_ScriptGlobal;
    const QString code = global->Text();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        global->setText(code + QStringLiteral("\r\n' round %1").arg(++round));
        state.ResumeTiming();
        large.window.ProblemsCheck->CheckNow();
    }
    state.counters["problems"] = double(large.window.ProblemsCheck->Problems().size());
}
BENCHMARK(BM_CheckLargePlugInWhole)->Unit(benchmark::kMillisecond);

// One handler typed into: the others keep their results.
void BM_RecheckOneHandler(benchmark::State& state) {
    LargePlugInWindow large;
    rv::TSendPlugInItem* item = large.window.PlugIn()->Items()[100]->Items()[4];
    large.window.ShowSelectedItem(item);
    rv::app::ScriptMemo* memo = large.window.ItemControls->Memo_OnExecute;
    const QString code = memo->Text();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        memo->setText(code + QStringLiteral("\r\ncounter = %1").arg(++round));
        state.ResumeTiming();
        large.window.ProblemsCheck->CheckNow();
    }
}
BENCHMARK(BM_RecheckOneHandler)->Unit(benchmark::kMillisecond);

// From the start of a process to its window's first paint, as a user starting the program
// meets it: this program runs itself as the child ("--first-paint=bare|editor"), which ends
// right after the first paint.
void runFirstPaintChild(benchmark::State& state, const char* kind) {
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string argument = std::string("--first-paint=") + kind;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            execl(self.c_str(), self.c_str(), argument.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the child failed");
    }
}

void BM_BareMainWindowProcessFirstPaint(benchmark::State& state) {
    runFirstPaintChild(state, "bare");
}
BENCHMARK(BM_BareMainWindowProcessFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditorProcessFirstPaint(benchmark::State& state) {
    runFirstPaintChild(state, "editor");
}
BENCHMARK(BM_EditorProcessFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

int firstPaintChild(int argc, char** argv, const QString& kind) {
    QApplication application(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (kind == QLatin1String("editor")) {
        window = std::make_unique<rv::app::TForm_Main>(withoutHost());
    } else {
        window = std::make_unique<QMainWindow>();
        window->menuBar()->addMenu(QStringLiteral("&File"));
        window->addToolBar(QStringLiteral("Standard"));
        window->statusBar();
        window->setCentralWidget(new QWidget);
        window->resize(632, 576);
    }
    PaintWatch watch(window->centralWidget());
    waitForPaint(*window, watch);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::strncmp(argv[1], "--first-paint=", 14) == 0)
        return firstPaintChild(argc, argv, QString::fromLatin1(argv[1] + 14));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
