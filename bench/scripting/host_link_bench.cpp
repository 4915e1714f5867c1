// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of reaching Rivelin: one property read from VBScript through the bridge
// (`Rivelin.Name` and the bare global `Name`) and through the script object alone, beside the
// same read as a plain D-Bus call from C++ (the floor: one round trip to rivelin-host). Run inside a private session bus:
//
//     QT_QPA_PLATFORM=offscreen dbus-run-session -- build/bin/host_link_bench
//
// The link starts rivelin-host from the folder of this program and the benchmark ends it.

#include "scripting/dbus_names.h"
#include "scripting/host_link.h"
#include "vbscript/script_host.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace bus = rv::scripting::bus;

rv::scripting::HostLink* theLink = nullptr;

void PlainDBusPropertyGet(benchmark::State& state) {
    QDBusConnection connection = QDBusConnection::sessionBus();
    auto call = QDBusMessage::createMethodCall(
        QString(bus::serviceName), QString(bus::applicationPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QString(bus::applicationInterface) << QStringLiteral("Name");
    for (auto _ : state) {
        const QDBusMessage reply = connection.call(call);
        benchmark::DoNotOptimize(reply.arguments().value(0).value<QDBusVariant>().variant());
    }
}
BENCHMARK(PlainDBusPropertyGet)->Unit(benchmark::kMicrosecond);

void ScriptObjectPropertyGet(benchmark::State& state) {
    const rv::vbs::Ref<rv::vbs::Dispatch> rivelin = theLink->scriptObject();
    const rv::vbs::DispId id = rivelin->memberId(QStringLiteral("Name")); // cached per call site
    for (auto _ : state)
        benchmark::DoNotOptimize(rivelin->invoke(id, rv::vbs::invoke::Get, {}));
}
BENCHMARK(ScriptObjectPropertyGet)->Unit(benchmark::kMicrosecond);

// What a plug-in handler pays: the script reads Rivelin.Name (or the bare global Name).
void VBScriptPropertyRead(benchmark::State& state, const char* expression) {
    rv::vbs::ScriptHost host;
    host.addObject(QStringLiteral("Rivelin"), theLink->scriptObject(), true);
    host.addCode(QStringLiteral("Function ReadIt()\n ReadIt = %1\nEnd Function\n")
                     .arg(QLatin1String(expression)));
    for (auto _ : state)
        benchmark::DoNotOptimize(host.run(QStringLiteral("ReadIt")));
}
BENCHMARK_CAPTURE(VBScriptPropertyRead, Qualified, "Rivelin.Name")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VBScriptPropertyRead, BareName, "Name")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto hostLink = std::make_unique<rv::scripting::HostLink>();
    theLink = hostLink.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QString(bus::serviceName), QString(bus::applicationPath),
                                       QString(bus::applicationInterface), QStringLiteral("Quit")));
    return 0;
}
