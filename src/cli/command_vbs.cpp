// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_vbs.h"

#include "cli/command.h"
#include "cli/console_channel.h"
#include "cli/console_ui.h"
#include "cli/debug_places.h"
#include "document/bounded_read.h"
#include "document/error.h"
#include "vbscript/script_host.h"
#include "vbscript/script_ui.h"
#include "vbscript/text_stream.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <limits>
#include <memory>

namespace rv::cli {

namespace {

using namespace rv::vbs;

class ArgumentsObject final : public DispatchObject {
public:
    explicit ArgumentsObject(QStringList values)
        : DispatchObject(members()), values_(std::move(values)) {}

    Ref<Enumerator> enumerate() override {
        class Values final : public Enumerator {
        public:
            explicit Values(QStringList v) : v_(std::move(v)) {}
            bool next(Variant& element) override {
                if (i_ >= v_.size())
                    return false;
                element = Variant(v_[i_++]);
                return true;
            }

        private:
            QStringList v_;
            qsizetype i_ = 0;
        };
        return makeRef<Values>(values_);
    }

private:
    static const QStringList& values(DispatchObject& self) {
        return static_cast<ArgumentsObject&>(self).values_;
    }
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("IArguments2"));
            t.method(
                QStringLiteral("Item"),
                [](DispatchObject& self, Args a) {
                    const auto& v = values(self);
                    if (a.size() != 1)
                        raise(err::WrongArgumentCount);
                    const int i = a[0].toLong();
                    if (i < 0 || i >= v.size())
                        raise(err::SubscriptOutOfRange);
                    return Variant(v[i]);
                },
                true);
            auto count = [](DispatchObject& self, Args) {
                return Variant(std::int32_t(values(self).size()));
            };
            t.method(QStringLiteral("Count"), count);
            t.method(QStringLiteral("Length"), count);
            return t;
        }();
        return table;
    }

    QStringList values_;
};

Ref<TextStream> consoleStream(QTextStream& stream, TextStream::Mode mode) {
    return makeRef<TextStream>(std::make_unique<ConsoleChannel>(stream), mode);
}

class WScriptObject final : public DispatchObject {
public:
    WScriptObject(QTextStream& out, QTextStream& err, QTextStream& in, QStringList arguments,
                  QString scriptPath)
        : DispatchObject(members()), out_(out),
          arguments_(makeRef<ArgumentsObject>(std::move(arguments))),
          stdIn_(consoleStream(in, TextStream::Mode::Read)),
          stdOut_(consoleStream(out, TextStream::Mode::Write)),
          stdErr_(consoleStream(err, TextStream::Mode::Write)), scriptPath_(std::move(scriptPath)) {
    }

private:
    static WScriptObject& self(DispatchObject& o) { return static_cast<WScriptObject&>(o); }
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("Object"));
            t.method(QStringLiteral("Echo"), [](DispatchObject& o, Args a) {
                QStringList parts;
                for (int i = 0; i < a.size(); ++i)
                    parts << (a[i].isNull() ? QStringLiteral("Null") : a[i].toString());
                self(o).out_ << parts.join(QLatin1Char(' ')) << Qt::endl;
                return Variant();
            });
            t.method(QStringLiteral("Arguments"), [](DispatchObject& o, Args a) {
                if (!a.empty())
                    raise(err::WrongArgumentCount);
                return Variant(Ref<Dispatch>(self(o).arguments_));
            });
            t.method(QStringLiteral("StdIn"), [](DispatchObject& o, Args a) {
                if (!a.empty())
                    raise(err::WrongArgumentCount);
                return Variant(Ref<Dispatch>(self(o).stdIn_));
            });
            t.method(QStringLiteral("StdOut"), [](DispatchObject& o, Args a) {
                if (!a.empty())
                    raise(err::WrongArgumentCount);
                return Variant(Ref<Dispatch>(self(o).stdOut_));
            });
            t.method(QStringLiteral("StdErr"), [](DispatchObject& o, Args a) {
                if (!a.empty())
                    raise(err::WrongArgumentCount);
                return Variant(Ref<Dispatch>(self(o).stdErr_));
            });
            t.method(QStringLiteral("Quit"), [](DispatchObject&, Args a) -> Variant {
                throw ScriptQuit(a.has(0) ? a[0].toLong() : 0);
            });
            t.method(QStringLiteral("Sleep"), [](DispatchObject&, Args a) {
                if (a.size() != 1)
                    raise(err::WrongArgumentCount);
                const std::int32_t milliseconds = a[0].toLong();
                if (milliseconds < 0)
                    raise(err::InvalidCall);
                QThread::msleep(static_cast<unsigned long>(milliseconds));
                return Variant();
            });
            t.method(QStringLiteral("ScriptFullName"), [](DispatchObject& o, Args) {
                return Variant(QFileInfo(self(o).scriptPath_).absoluteFilePath());
            });
            t.method(QStringLiteral("ScriptName"), [](DispatchObject& o, Args) {
                return Variant(QFileInfo(self(o).scriptPath_).fileName());
            });
            return t;
        }();
        return table;
    }

    QTextStream& out_;
    Ref<ArgumentsObject> arguments_;
    Ref<TextStream> stdIn_;
    Ref<TextStream> stdOut_;
    Ref<TextStream> stdErr_;
    QString scriptPath_;
};

void printError(QTextStream& err, const QString& file, const ScriptErrorInfo& e) {
    err << file << QStringLiteral(": ") << e.source << Qt::endl
        << QStringLiteral("  Line: ") << e.line << QStringLiteral(", Column: ") << e.column
        << Qt::endl
        << QStringLiteral("  Description: ") << e.description << Qt::endl
        << QStringLiteral("  Number: ") << e.number << Qt::endl
        << QStringLiteral("  Text: ") << e.text << Qt::endl;
}

// --timeout SECONDS among the options, taken out of them: the host's time-out in
// milliseconds, or none.
int takeTimeout(QStringList& options) {
    const qsizetype at = options.indexOf(QStringLiteral("--timeout"));
    if (at < 0)
        return ScriptHost::kNoTimeout;
    bool ok = false;
    const int seconds = at + 1 < options.size() ? options[at + 1].toInt(&ok) : 0;
    constexpr int kMaxSeconds = std::numeric_limits<int>::max() / 1000;
    if (!ok || seconds < 1 || seconds > kMaxSeconds)
        throw UsageError{
            QStringLiteral("--timeout takes a number of seconds from 1 to %1").arg(kMaxSeconds)};
    options.remove(at, 2);
    return seconds * 1000;
}

// The files and how to run them.
struct VbsRun {
    QStringList files;
    QStringList scriptArgs;
    int timeout = ScriptHost::kNoTimeout;
};

// Runs the files in a fresh host; a debugger, when given, sees all of their code.
int runFiles(const VbsRun& run, const RivelinConnection* rivelin, Debugger* debugger,
             QTextStream& out, QTextStream& err, QTextStream& in) {
    const QStringList& files = run.files;
    ScriptHost host;
    host.setTimeout(run.timeout);
    host.setDebugger(debugger);
    host.setUi(std::make_shared<ConsoleUi>(out, in));
    host.addObject(QStringLiteral("WScript"),
                   makeRef<WScriptObject>(out, err, in, run.scriptArgs, files.front()));
    if (rivelin) {
        try {
            host.addObject(QStringLiteral("Rivelin"), rivelin->scriptObject(), true);
        } catch (const Error& e) {
            err << "rvplg: " << e.message() << Qt::endl;
            return 1;
        }
    }
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            err << file << ": " << f.errorString() << Qt::endl;
            return 1;
        }
        const QString code = QString::fromUtf8(
            readAtMost(f, readLimits().script, QStringLiteral("file \"%1\"").arg(file)));
        try {
            host.addCode(code);
        } catch (const ScriptHostError&) {
            printError(err, file, host.error());
            return 1;
        } catch (const ScriptQuit& quit) {
            return quit.exitCode();
        }
    }
    return 0;
}

} // namespace

int runVbsCommand(const QStringList& args, QTextStream& out, QTextStream& err, QTextStream& in,
                  ConnectRivelin connect) {
    const qsizetype dashes = args.indexOf(QStringLiteral("--"));
    VbsRun run;
    QStringList& files = run.files;
    files = dashes < 0 ? args : args.mid(0, dashes);
    run.scriptArgs = dashes < 0 ? QStringList() : args.mid(dashes + 1);
    const bool withRivelin = files.removeAll(QStringLiteral("--rivelin")) > 0;
    const bool debug = files.removeAll(QStringLiteral("--debug")) > 0;
    run.timeout = takeTimeout(files);
    if (files.isEmpty())
        throw UsageError{QStringLiteral("no script file given")};
    if (withRivelin && !connect)
        throw UsageError{QStringLiteral("--rivelin is not available in this program")};
    std::unique_ptr<RivelinConnection> rivelin;
    if (withRivelin) {
        try {
            rivelin = connect();
        } catch (const Error& e) {
            err << "rvplg: " << e.message() << Qt::endl;
            return 1;
        }
    }
    if (!debug)
        return runFiles(run, rivelin.get(), nullptr, out, err, in);
    const FilePlaces places(files);
    const std::unique_ptr<LineInput> input = consoleLineInput(in);
    ConsoleDebugger debugger(places, *input, out);
    return debugger.session([&] { return runFiles(run, rivelin.get(), &debugger, out, err, in); });
}

QStringList wscriptMemberNames() {
    QTextStream none;
    return WScriptObject(none, none, none, {}, {}).memberNames();
}

} // namespace rv::cli
