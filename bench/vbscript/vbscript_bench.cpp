// Runs each programs/*.vbs in a fresh script host, with the object `Host` (a counter with Add
// and Value) standing for a host application's object. compare.sh sets these figures beside the
// same programs in Lua 5.4 and Python 3. Each program runs again with a debugger attached that
// has no breakpoint (NAME_with_debugger).

#include "vbscript/debugger.h"
#include "vbscript/script_host.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace rv::vbs;

namespace {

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
        host.addCode(code);
        benchmark::DoNotOptimize(host.eval(QStringLiteral("Result")));
    }
}

} // namespace

int main(int argc, char** argv) {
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
                ->Iterations(3);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
