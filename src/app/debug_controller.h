// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Debugging handlers in the editor: the breakpoints in the script memos, "Debug Handlers" in the
// Test menu (the test menus' script host gets the debugger), the Debug menu and toolbar, the
// panes, data tips, the status bar and the title's "[Stopped]" / "[Debugging]". While a script
// is stopped the window stays responsive, but the memos are read-only and the commands that
// would change the plug-in or run another script are disabled.
//
// The window calls it at four moments: a test menu's fresh host (AttachTo), the action lists'
// update (RestrictActions), a close (MayClose) and the title (TitleSuffix).

#include "app/breakpoint_store.h"
#include "app/debug_session.h"
#include "vbscript/dispatch.h"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace rv::vbs {
class ScriptHost;
class ScriptModule;
class ScriptUi;
} // namespace rv::vbs

namespace rv::app {

class BreakpointMargin;
class CallStackPane;
class ImmediatePane;
class LocalsPane;
class OutputPane;
class ScriptMemo;
class TForm_Main;
class WatchPane;

struct DebugControllerHooks {
    // The object scripts see as "Rivelin", and the UI of a script host of the window.
    std::function<vbs::Ref<vbs::Dispatch>()> rivelin;
    std::function<std::shared_ptr<vbs::ScriptUi>()> scriptUi;
    // Hides the indicator of a long-running script: a stopped one takes no time.
    std::function<void()> scriptPaused;
};

class DebugController : public QObject {
    Q_OBJECT
public:
    DebugController(TForm_Main& window, QMenu* testMenu, DebugControllerHooks hooks);
    ~DebugController() override;

    // A test menu's fresh host, before the plug-in's script goes into it: attached to the
    // debugger while "Debug Handlers" is on.
    void AttachTo(vbs::ScriptHost& host, const TSendPlugIn& plugIn);
    // Disables what must wait while a script is stopped.
    void RestrictActions();
    // Asks whether to stop a stopped script; then stops it and closes the window once it has
    // ended. False: the close waits.
    bool MayClose();
    QString TitleSuffix() const;

    bool IsDebugging() const;
    bool IsStopped() const { return m_session->IsStopped(); }
    BreakpointStore& Breakpoints() { return *m_store; }
    DebugSession& Session() { return *m_session; }
    BreakpointMargin* MarginOf(const ScriptMemo* memo) const;
    int SelectedFrame() const { return m_frame; }
    void SelectFrame(int frame);
    // Runs an Immediate line: "? expression" prints its value, another line runs.
    void RunImmediate(const QString& line);
    // A data tip's text for the memo's word or member chain at the position; empty: none.
    QString DataTip(ScriptMemo& memo, int position);

    QAction* Action_DebugHandlers = nullptr;
    QAction* Action_DebugContinue = nullptr;
    QAction* Action_DebugStepInto = nullptr;
    QAction* Action_DebugStepOver = nullptr;
    QAction* Action_DebugStepOut = nullptr;
    QAction* Action_DebugRunToCursor = nullptr;
    QAction* Action_DebugStop = nullptr;
    QAction* Action_DebugToggleBreakpoint = nullptr;
    std::vector<QAction*> Action_BreakOnErrors; // Never, Uncaught, Always
    CallStackPane* Pane_CallStack = nullptr;
    LocalsPane* Pane_Locals = nullptr;
    WatchPane* Pane_Watch = nullptr;
    ImmediatePane* Pane_Immediate = nullptr;
    OutputPane* Pane_Output = nullptr;
    QToolBar* Bar_Debug = nullptr;

private:
    QAction* MakeAction(const QString& caption, const QList<QKeySequence>& keys,
                        void (DebugController::*handler)());
    void CreateActions(QMenu* testMenu);
    void CreatePanes();
    void CreateMargins();
    void WireDocument();
    void Continue();
    void StepInto();
    void StepOver();
    void StepOut();
    void RunToCursor();
    void Stop();
    void ToggleBreakpoint();
    void DebugHandlersToggled(bool on);

    void Stopped();
    void Resumed();
    void ShowFrame();
    void SetMemosReadOnly(bool readOnly);
    std::vector<QAction*> BlockedWhileStopped() const;
    void KeepEnabledStates();
    void RestoreEnabledStates();
    void ClearCurrentLines();
    void UpdateState();
    void SaveBreakpoints();
    void LoadBreakpoints();
    ScriptMemo* FocusedMemo() const;
    vbs::ScriptModule& ImmediateModule();
    QString StopText() const;

    TForm_Main& m_window;
    DebugControllerHooks m_hooks;
    BreakpointStore* m_store;
    DebugSession* m_session;
    std::vector<BreakpointMargin*> m_margins;
    QMenu* m_debugMenu = nullptr;
    QLabel* m_readOnlyNote = nullptr;
    QLabel* m_status = nullptr;
    int m_frame = 0;
    bool m_closeAfterStop = false;
    QObject* m_menuStop = nullptr; // while stopped in a menu's opening
    std::vector<std::pair<QAction*, bool>> m_enabledBefore;
    bool m_testMenusEnabled = true;
    bool m_panesShown = false;
    QString m_savedFile; // the file the store's breakpoints belong to
    // The breakpoints by the items' places as the plug-in was before it was replaced.
    QVariantMap m_beforeReplace;
    QString m_fileBeforeReplace;
    std::unique_ptr<vbs::ScriptHost> m_immediateHost;
    std::shared_ptr<vbs::ScriptModule> m_immediateModule;
};

} // namespace rv::app
