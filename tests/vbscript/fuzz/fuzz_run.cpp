// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_run.h"

#include "vbscript/script_host.h"

namespace rv::vbs::fuzz {

namespace {

class SteppingClock final : public ScriptClock {
public:
    std::int64_t milliseconds() override { return ++now_; }

private:
    std::int64_t now_ = 0;
};

class QuietWScript final : public DispatchObject {
public:
    QuietWScript() : DispatchObject(members()) {}

private:
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("WScript"));
            const auto nothing = [](DispatchObject&, Args) { return Variant(); };
            t.method(QStringLiteral("Echo"), nothing);
            t.method(QStringLiteral("Sleep"), nothing);
            return t;
        }();
        return table;
    }
};

} // namespace

void runScript(const QString& text) {
    ScriptHost host;
    host.setClock(std::make_shared<SteppingClock>());
    host.setTimeout(10); // readings of the stepping clock: about 40,000 loop steps
    host.addObject(QStringLiteral("WScript"), makeRef<QuietWScript>());
    // Generated programs must not reach the disk or start programs.
    for (const char* progId : {"Scripting.FileSystemObject", "WScript.Shell"})
        host.addProgId(QString::fromLatin1(progId),
                       [](Context&) -> Ref<Dispatch> { raise(err::CantCreateObject); });
    try {
        host.addCode(text);
        host.eval(QStringLiteral("1"));
    } catch (const ScriptHostError&) {
    } catch (const ScriptQuit&) {
    }
}

} // namespace rv::vbs::fuzz
