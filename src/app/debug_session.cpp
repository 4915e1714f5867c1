// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/debug_session.h"

#include "document/send_plugin.h"
#include "vbscript/script_host.h"

#include <QEventLoop>
#include <QRegularExpression>

namespace rv::app {

DebugSession::DebugSession(QObject* parent) : QObject(parent) {}

DebugSession::~DebugSession() = default;

void DebugSession::ClearEngineBreakpoints() {
    while (!breakpoints().empty())
        removeBreakpoint(breakpoints().front().id);
    m_logPoints.clear();
}

void DebugSession::Attach(vbs::ScriptHost& host, const TSendPlugIn& plugIn,
                          const BreakpointStore& store) {
    ClearEngineBreakpoints();
    m_places = std::make_unique<PlugInDebugPlaces>(plugIn);
    for (const HandlerBreakpoint& b : store.All()) {
        std::optional<vbs::Breakpoint> placed = m_places->BreakpointAt(b.section, b.line);
        if (!b.enabled || !placed)
            continue;
        placed->condition = b.condition;
        placed->hitTarget = b.hitCount;
        const int id = addBreakpoint(*placed);
        if (!b.logMessage.isEmpty())
            m_logPoints.emplace(id, b.logMessage);
    }
    host.setDebugger(this);
}

bool DebugSession::RunTo(const ScriptSection& section, int line) {
    if (!m_places || !IsStopped())
        return false;
    std::optional<vbs::Breakpoint> placed = m_places->BreakpointAt(section, line);
    if (!placed)
        return false;
    placed->temporary = true;
    addBreakpoint(*placed);
    Go(Command::Continue);
    return true;
}

void DebugSession::Go(Command command) {
    if (!m_loop)
        return;
    m_command = command;
    m_loop->quit();
}

QString DebugSession::LogText(const QString& message, int frame) {
    static const QRegularExpression part(QStringLiteral("\\{([^{}]*)\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = part.globalMatch(message); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += message.mid(from, m.capturedStart() - from);
        try {
            out += evaluate(frame, m.captured(1)).shown;
        } catch (const vbs::ScriptHostError& e) {
            out += QStringLiteral("<%1>").arg(e.description());
        }
        from = m.capturedEnd();
    }
    return out + message.mid(from);
}

void DebugSession::stopped(const vbs::StopEvent& event) {
    if (event.reason == vbs::StopReason::Breakpoint && event.conditionError.isEmpty()) {
        if (const auto log = m_logPoints.find(event.breakpoint); log != m_logPoints.end()) {
            emit Output(LogText(log->second, 0) + QLatin1Char('\n'));
            return;
        }
    }
    m_event = event;
    m_command.reset();
    QEventLoop loop;
    m_loop = &loop;
    emit Stopped();
    // Ends when the author chooses how to go on, or when the application quits under it.
    if (!m_command)
        loop.exec();
    m_loop = nullptr;
    const Command command = m_command.value_or(Command::Stop);
    emit Resumed();
    switch (command) {
    case Command::Continue:
        resume();
        break;
    case Command::StepInto:
        stepInto();
        break;
    case Command::StepOver:
        stepOver();
        break;
    case Command::StepOut:
        stepOut();
        break;
    case Command::Stop:
        // What runs after it in this host (the other entries' updates) runs without stops.
        ClearEngineBreakpoints();
        setErrorBreak(vbs::ErrorBreak::Never);
        throw vbs::ScriptQuit(0);
    }
}

} // namespace rv::app
