// SPDX-License-Identifier: GPL-3.0-or-later
// WScript.Shell: programs, environment, folders and messages for scripts. What Linux lacks
// (the registry, shortcut files, keys sent to other windows) fails with error 445 and says why.

#include "vbscript/builtins.h"
#include "vbscript/builtins_library.h"
#include "vbscript/exec_object.h"
#include "vbscript/fso_paths.h"
#include "vbscript/script_ui.h"
#include "vbscript/shell_command.h"
#include "vbscript/shell_environment.h"
#include "vbscript/shell_process.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace rv::vbs {

namespace {

using namespace shell;

// The engine that created a shell object, known for as long as it lives.
struct EngineLink {
    std::shared_ptr<Context*> context;
};

std::int32_t runProgram(const QString& command, bool wait) {
    const ProgramCall call = programCall(command);
    if (!wait) {
        if (!QProcess::startDetached(call.program, call.arguments))
            raiseProgramNotFound();
        return 0;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(call.program, call.arguments);
    if (!process.waitForStarted())
        raiseProgramNotFound();
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return process.exitCode();
}

QString standardPath(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location);
}

// SpecialFolders: the folders that have a meaning here; "" for the others, as for an unknown
// name.
QString specialFolder(const QString& name) {
    const QString key = name.toLower();
    if (key == QLatin1String("desktop"))
        return standardPath(QStandardPaths::DesktopLocation);
    if (key == QLatin1String("mydocuments"))
        return standardPath(QStandardPaths::DocumentsLocation);
    if (key == QLatin1String("templates"))
        return QDir::homePath() + QStringLiteral("/Templates");
    if (key == QLatin1String("fonts"))
        return standardPath(QStandardPaths::FontsLocation);
    if (key == QLatin1String("appdata"))
        return standardPath(QStandardPaths::GenericDataLocation);
    if (key == QLatin1String("programs") || key == QLatin1String("startmenu"))
        return standardPath(QStandardPaths::ApplicationsLocation);
    if (key == QLatin1String("startup"))
        return standardPath(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
    if (key == QLatin1String("allusersprograms") || key == QLatin1String("allusersstartmenu"))
        return QStringLiteral("/usr/share/applications");
    if (key == QLatin1String("allusersstartup"))
        return QStringLiteral("/etc/xdg/autostart");
    return {};
}

[[noreturn]] void raiseUnavailable(const QString& member, const QString& reason) {
    throw ScriptError(err::ActionNotSupported,
                      QStringLiteral("%1 is not available: %2").arg(member, reason));
}

class ShellObject final : public DispatchObject {
public:
    explicit ShellObject(std::weak_ptr<Context*> context)
        : DispatchObject(members()), context_(std::move(context)) {}

private:
    static ShellObject& self(DispatchObject& o) { return static_cast<ShellObject&>(o); }

    int popup(Args a) {
        const std::shared_ptr<Context*> context = context_.lock();
        if (!context)
            raise(err::Unexpected);
        Context& ctx = **context;
        const QString title = a.has(2) ? a[2].toString() : QStringLiteral("Windows Script Host");
        return ctx.ui().popup(a[0].toString(), lib::longArg(a, 1, 0), title, lib::longArg(a, 3, 0),
                              ctx.ownerWindow());
    }

    static void addUnavailable(MemberTable& t, const char* member, const QString& reason) {
        const QString name = QString::fromLatin1(member);
        t.method(name, [name, reason](DispatchObject&, Args) -> Variant {
            raiseUnavailable(name, reason);
        });
    }

    static void addProgramMembers(MemberTable& t) {
        t.method(QStringLiteral("Run"), [](DispatchObject&, Args a) {
            lib::requireArgs(a, 1, 3);
            return Variant(runProgram(a[0].toString(), lib::boolArg(a, 2, false)));
        });
        t.method(QStringLiteral("Exec"), [](DispatchObject&, Args a) {
            lib::requireArgs(a, 1);
            return Variant(exec(programCall(a[0].toString())));
        });
        t.method(QStringLiteral("Popup"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 1, 4);
            return Variant(static_cast<std::int32_t>(self(o).popup(a)));
        });
    }

    static void addPlaceMembers(MemberTable& t) {
        t.method(QStringLiteral("Environment"), [](DispatchObject&, Args a) {
            lib::requireArgs(a, 0, 1);
            return Variant(environment(a.has(0) ? a[0].toString() : QStringLiteral("SYSTEM")));
        });
        t.method(QStringLiteral("ExpandEnvironmentStrings"), [](DispatchObject&, Args a) {
            lib::requireArgs(a, 1);
            return Variant(expandEnvironmentStrings(a[0].toString()));
        });
        t.property(
            QStringLiteral("CurrentDirectory"),
            [](DispatchObject&, Args a) {
                lib::requireArgs(a, 0);
                return Variant(QDir::currentPath());
            },
            [](DispatchObject&, Args, const Variant& v) {
                if (!QDir::setCurrent(fso::localPath(v.toString())))
                    raise(err::PathNotFound);
            });
        t.method(QStringLiteral("SpecialFolders"), [](DispatchObject&, Args a) {
            lib::requireArgs(a, 1);
            return Variant(specialFolder(a[0].toString()));
        });
    }

    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("IWshShell3"));
            addProgramMembers(t);
            addPlaceMembers(t);
            const QString noRegistry = QStringLiteral("this system has no registry");
            addUnavailable(t, "RegRead", noRegistry);
            addUnavailable(t, "RegWrite", noRegistry);
            addUnavailable(t, "RegDelete", noRegistry);
            addUnavailable(t, "CreateShortcut",
                           QStringLiteral("this system has no shortcut (.lnk) files"));
            const QString noWindows =
                QStringLiteral("scripts cannot reach other programs' windows on this system");
            addUnavailable(t, "SendKeys", noWindows);
            addUnavailable(t, "AppActivate", noWindows);
            return t;
        }();
        return table;
    }

    std::weak_ptr<Context*> context_;
};

} // namespace

void registerShellObject(BuiltinRegistry& r) {
    r.addProgId(QStringLiteral("WScript.Shell"), [](Context& ctx) {
        EngineLink& link = ctx.state<EngineLink>();
        if (!link.context)
            link.context = std::make_shared<Context*>(&ctx);
        return Ref<Dispatch>(makeRef<ShellObject>(link.context));
    });
}

} // namespace rv::vbs
