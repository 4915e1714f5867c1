// SPDX-License-Identifier: GPL-3.0-or-later
// Runs each programs/*.vbs in a fresh script host, with the object `Host` (a counter with Add
// and Value) standing for a host application's object and `MenuItem` for a menu entry as
// handlers see it. compare.sh sets these figures beside the same programs in Lua 5.4 and
// Python 3. Each program runs again with a debugger attached that has no breakpoint
// (NAME_with_debugger).
//
// text_file reads the file named by RV_BENCH_TEXT: `vbscript_bench --write-text FILE` writes
// it (10 MB of text lines, as compare.sh gives all three languages); without the variable the
// benchmark writes one into a temporary folder of its own.

#include "vbscript/debugger.h"
#include "vbscript/script_host.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <type_traits>

using namespace rv::vbs;

namespace {

// Fresh runs of each program; compare.sh takes the best, as it does for Lua and Python.
constexpr int kRuns = 5;

class Counter final : public DispatchObject {
public:
    Counter() : DispatchObject(members()) {}

private:
    static Counter& self(DispatchObject& o) { return static_cast<Counter&>(o); }
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("Counter"));
            t.method(QStringLiteral("Add"), [](DispatchObject& o, Args a) {
                self(o).value_ += a[0].toLong();
                return Variant();
            });
            t.method(QStringLiteral("Value"),
                     [](DispatchObject& o, Args) { return Variant(std::int32_t(self(o).value_)); });
            return t;
        }();
        return table;
    }
    std::int64_t value_ = 0;
};

// The properties of a "Send To" menu entry, each a plain field here.
class MenuItem final : public DispatchObject {
public:
    MenuItem() : DispatchObject(members()) {}

private:
    template <typename T, T MenuItem::*field>
    static void addProperty(MemberTable& t, const char* name) {
        t.property(
            QString::fromLatin1(name),
            [](DispatchObject& o, Args) { return Variant(static_cast<MenuItem&>(o).*field); },
            [](DispatchObject& o, Args, const Variant& v) {
                if constexpr (std::is_same_v<T, bool>)
                    static_cast<MenuItem&>(o).*field = v.toBool();
                else
                    static_cast<MenuItem&>(o).*field = v.toString();
            });
    }
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("ISendMenuItem"));
            addProperty<QString, &MenuItem::caption_>(t, "Caption");
            addProperty<bool, &MenuItem::checked_>(t, "Checked");
            addProperty<bool, &MenuItem::enabled_>(t, "Enabled");
            addProperty<QString, &MenuItem::hint_>(t, "Hint");
            addProperty<bool, &MenuItem::visible_>(t, "Visible");
            t.method(QStringLiteral("InContextMenu"),
                     [](DispatchObject&, Args) { return Variant(true); });
            return t;
        }();
        return table;
    }
    QString caption_ = QStringLiteral("Entry");
    QString hint_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
};

// Attached and never stopping: the cost of a debugger that has no breakpoint to hit.
class IdleDebugger final : public Debugger {
protected:
    void stopped(const StopEvent&) override {}
};

void runProgram(benchmark::State& state, const QString& code, bool withDebugger) {
    IdleDebugger debugger;
    for (auto _ : state) {
        ScriptHost host;
        if (withDebugger)
            host.setDebugger(&debugger);
        host.setTimeout(ScriptHost::kNoTimeout);
        host.addObject(QStringLiteral("Host"), makeRef<Counter>());
        host.addObject(QStringLiteral("MenuItem"), makeRef<MenuItem>());
        host.addCode(code);
        benchmark::DoNotOptimize(host.eval(QStringLiteral("Result")));
    }
}

// Lines of words of 1 to 12 letters, some of them from the upper half of the code page, up to
// 10 MB; the same every time.
bool writeText(const QString& path) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz\xE9\xE0\xFC\xDF";
    QRandomGenerator random(20261217);
    QByteArray text;
    while (text.size() < 10 * 1024 * 1024) {
        const int words = 1 + int(random.bounded(16));
        for (int w = 0; w < words; ++w) {
            for (int n = 1 + int(random.bounded(12)); n > 0; --n)
                text += letters[random.bounded(int(sizeof letters) - 1)];
            text += w + 1 < words ? ' ' : '\n';
        }
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--write-text") == 0)
        return writeText(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    QTemporaryDir scratch;
    if (!qEnvironmentVariableIsSet("RV_BENCH_TEXT")) {
        const QString path = scratch.filePath(QStringLiteral("text.txt"));
        if (!writeText(path))
            return 1;
        qputenv("RV_BENCH_TEXT", path.toLocal8Bit());
    }
    const QDir dir(QStringLiteral(RV_BENCH_PROGRAMS));
    for (const QString& name : dir.entryList({QStringLiteral("*.vbs")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        const QString code = QString::fromUtf8(f.readAll());
        const QString program = QFileInfo(name).completeBaseName();
        for (const bool withDebugger : {false, true}) {
            const QString title =
                withDebugger ? program + QStringLiteral("_with_debugger") : program;
            benchmark::RegisterBenchmark(
                title.toUtf8().constData(),
                [code, withDebugger](benchmark::State& s) { runProgram(s, code, withDebugger); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(kRuns)
                ->ReportAggregatesOnly(false);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
