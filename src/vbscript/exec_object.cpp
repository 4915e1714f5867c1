// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/exec_object.h"

#include "vbscript/builtins_library.h"
#include "vbscript/text_stream.h"

#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>

#include <memory>

namespace rv::vbs::shell {

namespace {

// Ends the program, if it still runs, when the last holder lets go.
struct ProcessDeleter {
    void operator()(QProcess* process) const {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
        delete process;
    }
};
using SharedProcess = std::shared_ptr<QProcess>;

class ProcessOutput final : public TextChannel {
public:
    ProcessOutput(SharedProcess process, QProcess::ProcessChannel channel)
        : process_(std::move(process)), channel_(channel) {}
    bool read(QString& text) override {
        process_->setReadChannel(channel_);
        while (process_->bytesAvailable() == 0 && process_->state() != QProcess::NotRunning)
            process_->waitForReadyRead(-1);
        const QByteArray bytes = process_->readAll();
        if (bytes.isEmpty())
            return false;
        text += decoder_(bytes);
        return true;
    }
    void write(QStringView) override { raise(err::BadFileMode); }
    void close() override {}
    QStringView lineBreak() const override { return u"\n"; }

private:
    SharedProcess process_;
    QProcess::ProcessChannel channel_;
    QStringDecoder decoder_{QStringDecoder::System};
};

class ProcessInput final : public TextChannel {
public:
    explicit ProcessInput(SharedProcess process) : process_(std::move(process)) {}
    bool read(QString&) override { raise(err::BadFileMode); }
    void write(QStringView text) override {
        if (process_->write(encoder_(text)) < 0)
            raise(err::DeviceIoError);
    }
    void close() override { process_->closeWriteChannel(); }
    QStringView lineBreak() const override { return u"\n"; }

private:
    SharedProcess process_;
    QStringEncoder encoder_{QStringEncoder::System};
};

class ExecObject final : public DispatchObject {
public:
    explicit ExecObject(const SharedProcess& process)
        : DispatchObject(members()), process_(process), processId_(process->processId()),
          stdOut_(makeRef<TextStream>(
              std::make_unique<ProcessOutput>(process, QProcess::StandardOutput),
              TextStream::Mode::Read)),
          stdErr_(
              makeRef<TextStream>(std::make_unique<ProcessOutput>(process, QProcess::StandardError),
                                  TextStream::Mode::Read)),
          stdIn_(makeRef<TextStream>(std::make_unique<ProcessInput>(process),
                                     TextStream::Mode::Write)) {}

private:
    static ExecObject& self(DispatchObject& o) { return static_cast<ExecObject&>(o); }
    // Whether the program has ended, looking without waiting.
    bool finished() {
        if (process_->state() != QProcess::NotRunning)
            process_->waitForFinished(0);
        return process_->state() == QProcess::NotRunning;
    }
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("IWshExec"));
            t.method(QStringLiteral("Status"), [](DispatchObject& o, Args a) {
                lib::requireArgs(a, 0);
                return Variant(std::int32_t(self(o).finished() ? 1 : 0));
            });
            t.method(QStringLiteral("ExitCode"), [](DispatchObject& o, Args a) {
                lib::requireArgs(a, 0);
                return Variant(std::int32_t(self(o).finished() ? self(o).process_->exitCode() : 0));
            });
            t.method(QStringLiteral("ProcessID"), [](DispatchObject& o, Args a) {
                lib::requireArgs(a, 0);
                return Variant(static_cast<std::int32_t>(self(o).processId_));
            });
            t.method(QStringLiteral("StdOut"), [](DispatchObject& o, Args a) {
                lib::requireArgs(a, 0);
                return Variant(Ref<Dispatch>(self(o).stdOut_));
            });
            t.method(QStringLiteral("StdErr"), [](DispatchObject& o, Args a) {
                lib::requireArgs(a, 0);
                return Variant(Ref<Dispatch>(self(o).stdErr_));
            });
            t.method(QStringLiteral("StdIn"), [](DispatchObject& o, Args a) {
                lib::requireArgs(a, 0);
                return Variant(Ref<Dispatch>(self(o).stdIn_));
            });
            t.method(QStringLiteral("Terminate"), [](DispatchObject& o, Args a) {
                lib::requireArgs(a, 0);
                if (!self(o).finished()) {
                    self(o).process_->kill();
                    self(o).process_->waitForFinished();
                }
                return Variant();
            });
            return t;
        }();
        return table;
    }

    SharedProcess process_;
    qint64 processId_;
    Ref<TextStream> stdOut_;
    Ref<TextStream> stdErr_;
    Ref<TextStream> stdIn_;
};

} // namespace

Ref<Dispatch> exec(const ProgramCall& call) {
    SharedProcess process(new QProcess, ProcessDeleter());
    process->start(call.program, call.arguments);
    if (!process->waitForStarted())
        raiseProgramNotFound();
    return makeRef<ExecObject>(process);
}

} // namespace rv::vbs::shell
