// SPDX-License-Identifier: GPL-3.0-or-later
// rivelin-host under load: a plug-in handler sends 100,000 texts of 1 KB from VBScript through
// the bridge, then reads a property 10,000 times. The host's window is shown (offscreen), as a
// user sees it. Compare the per-call time of the first and the last 10,000 sends, the property
// read on the fresh host and after the run, and the host's resident memory at the end. Run
// inside a private session bus:
//
//     QT_QPA_PLATFORM=offscreen dbus-run-session -- build/bin/host_history_bench
//
// The link starts rivelin-host from the folder of this program and the benchmark ends it.

#include "scripting/dbus_names.h"
#include "scripting/host_link.h"
#include "vbscript/script_host.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>

#include <unistd.h>

namespace {

namespace bus = rv::scripting::bus;

rv::vbs::ScriptHost* theScript = nullptr;

const QString kHandlers = QStringLiteral("Dim text : text = String(1024, \"a\")\n"
                                         "Sub SendOne()\n Rivelin.Send \"Mail\", text\nEnd Sub\n"
                                         "Function ReadName()\n ReadName = Rivelin.Name\n"
                                         "End Function\n");

uint hostPid() {
    auto call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
    call << QString(bus::serviceName);
    return QDBusConnection::sessionBus().call(call).arguments().value(0).toUInt();
}

QByteArray hostProcFile(const char* name) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(hostPid()).arg(QLatin1StringView(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The processor time the host has used, in microseconds: on a busy machine a steadier
// measure of the host's own work than the time a call takes.
double hostCpuMicroseconds() {
    const QByteArray stat = hostProcFile("stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble(); // utime, stime
    return ticks * 1e6 / double(sysconf(_SC_CLK_TCK));
}

// The host's resident set in megabytes.
double hostResidentMegabytes() {
    for (const QByteArray& line : hostProcFile("status").split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

void Run(benchmark::State& state, const QString& procedure) {
    const double cpuBefore = hostCpuMicroseconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(theScript->run(procedure));
    QThread::msleep(200); // the window takes its last batch of this run
    state.counters["host_cpu_us_per_call"] =
        (hostCpuMicroseconds() - cpuBefore) / double(state.iterations());
}

void HostMemory(benchmark::State& state) {
    for (auto _ : state)
        state.counters["host_rss_MB"] = hostResidentMegabytes();
}

void registerRun(const char* name, const QString& procedure, int calls) {
    benchmark::RegisterBenchmark(name, Run, procedure)
        ->Iterations(calls)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto link = std::make_unique<rv::scripting::HostLink>();
    link->setVisible(true);
    rv::vbs::ScriptHost script;
    script.addObject(QStringLiteral("Rivelin"), link->scriptObject(), true);
    script.addCode(kHandlers);
    theScript = &script;

    registerRun("PropertyRead/FreshHost", QStringLiteral("ReadName"), 10'000);
    registerRun("Send1KB/First10000", QStringLiteral("SendOne"), 10'000);
    registerRun("Send1KB/Next80000", QStringLiteral("SendOne"), 80'000);
    registerRun("Send1KB/Last10000", QStringLiteral("SendOne"), 10'000);
    registerRun("PropertyRead/After100000Sends", QStringLiteral("ReadName"), 10'000);
    benchmark::RegisterBenchmark("HostMemory/After100000Sends", HostMemory)->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QString(bus::serviceName), QString(bus::applicationPath),
                                       QString(bus::applicationInterface), QStringLiteral("Quit")));
    return 0;
}
