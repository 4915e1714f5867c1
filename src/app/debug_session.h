// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's debugger: attached to the test menus' fresh script host while "Debug Handlers"
// is on, with the author's breakpoints placed in the script as that host loaded it. A stop runs
// a nested event loop on the window's thread, so the window stays responsive while the script
// waits; the front end (DebugController) inspects the frames and then chooses how the script
// goes on. Log points write their message and let the script go on at once.
//
// The engine's Debug object (Debug.Write, Debug.Print) writes through output().

#include "app/breakpoint_store.h"
#include "scripting/debug_places.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>

class QEventLoop;

namespace rv::vbs {
class ScriptHost;
}

namespace rv::app {

class DebugSession : public QObject, public vbs::Debugger {
    Q_OBJECT
public:
    enum class Command { Continue, StepInto, StepOver, StepOut, Stop };

    explicit DebugSession(QObject* parent = nullptr);
    ~DebugSession() override;

    // Attaches to a fresh host before the plug-in's script is loaded into it, placing the
    // store's breakpoints in the script the plug-in assembles now.
    void Attach(vbs::ScriptHost& host, const TSendPlugIn& plugIn, const BreakpointStore& store);
    // The plug-in's places as the attached host loaded them; null before the first Attach.
    const PlugInDebugPlaces* Places() const { return m_places.get(); }

    bool IsStopped() const { return m_loop != nullptr; }
    const vbs::StopEvent& LastStop() const { return m_event; }
    // How the stopped script goes on; Stop ends it (as a stop request would) without a box.
    void Go(Command command);
    // Goes on to the section's line (a breakpoint there for one stop); false when the line is
    // not in the script.
    bool RunTo(const ScriptSection& section, int line);

    // The message of a log point with its {expression} parts evaluated in the frame.
    QString LogText(const QString& message, int frame);

signals:
    void Stopped();
    void Resumed();
    // Text for the Debug Output pane: a log point's line, what Debug.Write and Debug.Print
    // wrote.
    void Output(const QString& text);

protected:
    void stopped(const vbs::StopEvent& event) override;
    void output(const QString& text) override { emit Output(text); }

private:
    void ClearEngineBreakpoints();

    std::unique_ptr<PlugInDebugPlaces> m_places;
    // The engine's breakpoint ids of the log points, with their message.
    std::map<int, QString> m_logPoints;
    vbs::StopEvent m_event;
    QEventLoop* m_loop = nullptr;
    std::optional<Command> m_command;
};

} // namespace rv::app
