// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/debug_controller.h"

#include "app/breakpoint_margin.h"
#include "app/debug_panes.h"
#include "app/item_panel.h"
#include "app/main_window.h"
#include "app/script_memo.h"
#include "menus/bar_items.h"
#include "scripting/prompter.h"
#include "vbscript/script_host.h"

#include <QActionGroup>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QUndoStack>

namespace rv::app {

namespace {

const QString kStoppedSuffix = QStringLiteral(" [Stopped]");
const QString kDebuggingSuffix = QStringLiteral(" [Debugging]");

// Data tips while stopped: the value of the name or member chain under the mouse.
class DataTipFilter : public QObject {
public:
    DataTipFilter(ScriptMemo& memo, DebugController& controller)
        : QObject(&memo), m_memo(memo), m_controller(controller) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !m_controller.IsStopped())
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const long position = m_memo.SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINTCLOSE,
                                                   long(help->pos().x()), long(help->pos().y()));
        const QString tip = position < 0 ? QString() : m_controller.DataTip(m_memo, int(position));
        if (tip.isEmpty())
            return false;
        QToolTip::showText(help->globalPos(), tip, &m_memo);
        return true;
    }

private:
    ScriptMemo& m_memo;
    DebugController& m_controller;
};

// What "? expression" prints: text as it is, other values as the panes show them.
QString printed(const vbs::DebugValue& value) {
    return value.value.isString() ? value.value.toString() : value.shown;
}

// A stop while a menu opens (an OnUpdate handler) must not let that menu close under Qt's own
// code that is still opening it, and the menu has the keyboard and the mouse. Until the script
// goes on, the debugger's keys run their commands and no other input reaches the menus; the
// menu then opens as usual.
class MenuStopFilter : public QObject {
public:
    MenuStopFilter(QObject* parent, std::vector<QAction*> actions)
        : QObject(parent), m_actions(std::move(actions)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QKeySequence pressed(key->keyCombination());
            for (QAction* action : m_actions) {
                if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                    action->trigger();
                    break;
                }
            }
            return true;
        }
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }

private:
    std::vector<QAction*> m_actions;
};

bool isChainChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'.';
}

} // namespace

DebugController::DebugController(TForm_Main& window, QMenu* testMenu, DebugControllerHooks hooks)
    : QObject(&window), m_window(window), m_hooks(std::move(hooks)),
      m_store(new BreakpointStore(this)), m_session(new DebugSession(this)) {
    CreateActions(testMenu);
    CreatePanes();
    CreateMargins();
    WireDocument();
    connect(m_session, &DebugSession::Stopped, this, &DebugController::Stopped);
    connect(m_session, &DebugSession::Resumed, this, &DebugController::Resumed);
    connect(m_session, &DebugSession::Output, Pane_Output, &OutputPane::Write);
    UpdateState();
}

DebugController::~DebugController() = default;

// --- actions ------------------------------------------------------------------------------------

QAction* DebugController::MakeAction(const QString& caption, const QList<QKeySequence>& keys,
                                     void (DebugController::*handler)()) {
    auto* action = new QAction(caption, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    if (!keys.isEmpty())
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            QString(caption).remove(u'&'), keys.front().toString(QKeySequence::NativeText)));
    connect(action, &QAction::triggered, this,
            [this, handler] { menus::runGuarded([this, handler] { (this->*handler)(); }); });
    m_window.addAction(action);
    return action;
}

void DebugController::CreateActions(QMenu* testMenu) {
    Action_DebugHandlers = new QAction(QStringLiteral("&Debug Handlers"), this);
    Action_DebugHandlers->setCheckable(true);
    Action_DebugHandlers->setStatusTip(
        QStringLiteral("Stop the test menus' handlers at breakpoints, errors and Stop statements"));
    connect(Action_DebugHandlers, &QAction::toggled, this, &DebugController::DebugHandlersToggled);
    // At the end: the entries above keep their places (and their keyboard paths).
    testMenu->addSeparator();
    testMenu->addAction(Action_DebugHandlers);

    Action_DebugContinue =
        MakeAction(QStringLiteral("&Continue"), {Qt::Key_F5}, &DebugController::Continue);
    Action_DebugStepInto = MakeAction(QStringLiteral("Step &Into"), {Qt::Key_F11, Qt::Key_F8},
                                      &DebugController::StepInto);
    Action_DebugStepOver =
        MakeAction(QStringLiteral("Step &Over"), {Qt::Key_F10, Qt::SHIFT | Qt::Key_F8},
                   &DebugController::StepOver);
    Action_DebugStepOut = MakeAction(QStringLiteral("Step O&ut"),
                                     {Qt::SHIFT | Qt::Key_F11, Qt::CTRL | Qt::SHIFT | Qt::Key_F8},
                                     &DebugController::StepOut);
    Action_DebugRunToCursor = MakeAction(QStringLiteral("Run to C&ursor"), {Qt::CTRL | Qt::Key_F10},
                                         &DebugController::RunToCursor);
    Action_DebugStop =
        MakeAction(QStringLiteral("&Stop"), {Qt::SHIFT | Qt::Key_F5}, &DebugController::Stop);
    Action_DebugToggleBreakpoint = MakeAction(QStringLiteral("Toggle &Breakpoint"), {Qt::Key_F9},
                                              &DebugController::ToggleBreakpoint);

    m_debugMenu = new QMenu(QStringLiteral("&Debug"), &m_window);
    m_debugMenu->addActions({Action_DebugContinue, Action_DebugStepInto, Action_DebugStepOver,
                             Action_DebugStepOut, Action_DebugRunToCursor, Action_DebugStop});
    m_debugMenu->addSeparator();
    m_debugMenu->addAction(Action_DebugToggleBreakpoint);
    QMenu* errors = m_debugMenu->addMenu(QStringLiteral("Break on &Errors"));
    auto* group = new QActionGroup(this);
    for (const QString& caption :
         {QStringLiteral("&Never"), QStringLiteral("&Uncaught"), QStringLiteral("&Always")}) {
        QAction* mode = errors->addAction(caption);
        mode->setCheckable(true);
        group->addAction(mode);
        Action_BreakOnErrors.push_back(mode);
    }
    Action_BreakOnErrors[1]->setChecked(true);
    m_debugMenu->addSeparator();
    const QList<QAction*> bar = m_window.menuBar()->actions();
    m_window.menuBar()->insertMenu(bar.isEmpty() ? nullptr : bar.back(), m_debugMenu);

    Bar_Debug = new QToolBar(QStringLiteral("Debug"), &m_window);
    Bar_Debug->setObjectName(QStringLiteral("Debug"));
    Bar_Debug->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Bar_Debug->addActions({Action_DebugContinue, Action_DebugStepInto, Action_DebugStepOver,
                           Action_DebugStepOut, Action_DebugStop});
    m_window.addToolBar(Bar_Debug);

    m_status = new QLabel(m_window.statusBar());
    m_status->setObjectName(QStringLiteral("DebugStatus"));
    m_window.statusBar()->addPermanentWidget(m_status);
}

void DebugController::CreatePanes() {
    Pane_CallStack = new CallStackPane(&m_window);
    Pane_Locals = new LocalsPane(&m_window);
    Pane_Watch = new WatchPane(&m_window);
    Pane_Immediate = new ImmediatePane(&m_window);
    Pane_Output = new OutputPane(&m_window);
    for (DebugPane* pane : std::initializer_list<DebugPane*>{
             Pane_CallStack, Pane_Locals, Pane_Watch, Pane_Immediate, Pane_Output}) {
        m_window.addDockWidget(Qt::BottomDockWidgetArea, pane);
        pane->hide();
        m_debugMenu->addAction(pane->toggleViewAction());
    }
    // Side by side, not tabbed: the window keeps a tab bar for tabbed docks even while they are
    // hidden, an empty one that assistive technologies would meet without a name.

    connect(Pane_CallStack, &CallStackPane::FrameChosen, this, &DebugController::SelectFrame);
    connect(Pane_Locals, &LocalsPane::AssignRequested, this,
            [this](const QString& name, const QString& value) {
                RunImmediate(QStringLiteral("%1 = %2").arg(name, value));
            });
    connect(Pane_Watch, &WatchPane::ExpressionsChanged, this,
            [this] { m_store->SetWatches(Pane_Watch->Expressions()); });
    connect(Pane_Immediate, &ImmediatePane::Entered, this, &DebugController::RunImmediate);
}

void DebugController::CreateMargins() {
    ItemPanel* items = m_window.ItemControls;
    const auto itemSection = [items](ScriptPart part) {
        return [items, part]() -> std::optional<ScriptSection> {
            if (!items->Item())
                return std::nullopt;
            return ScriptSection{part, items->Item()};
        };
    };
    m_margins = {
        new BreakpointMargin(*m_window.Memo_ScriptGlobal, *m_store,
                             [this]() -> std::optional<ScriptSection> {
                                 if (!m_window.PlugIn())
                                     return std::nullopt;
                                 return ScriptSection{};
                             }),
        new BreakpointMargin(*items->Memo_OnExecute, *m_store, itemSection(ScriptPart::OnExecute)),
        new BreakpointMargin(*items->Memo_OnUpdate, *m_store, itemSection(ScriptPart::OnUpdate)),
    };
    for (BreakpointMargin* margin : m_margins)
        margin->Memo().viewport()->installEventFilter(new DataTipFilter(margin->Memo(), *this));
    m_readOnlyNote =
        new QLabel(QStringLiteral("The script is stopped: the code is read-only until it goes on."),
                   m_window.statusBar());
    m_readOnlyNote->setObjectName(QStringLiteral("ReadOnlyNote"));
    m_readOnlyNote->hide();
    m_window.statusBar()->addWidget(m_readOnlyNote);
}

// Breakpoints are the file's: they come with it and are kept when it is saved or they change.
void DebugController::WireDocument() {
    PlugInDocument& document = m_window.Document();
    connect(&document, &PlugInDocument::aboutToReplace, this, [this] {
        SaveBreakpoints();
        m_beforeReplace = m_window.PlugIn() ? m_store->ToMap(*m_window.PlugIn()) : QVariantMap();
        m_fileBeforeReplace = m_window.FileName();
        m_immediateModule.reset();
        m_immediateHost.reset();
    });
    connect(&document, &PlugInDocument::replaced, this, &DebugController::LoadBreakpoints);
    connect(&document, &PlugInDocument::fileNameChanged, this, [this](const QString& name) {
        m_savedFile = name;
        SaveBreakpoints();
    });
    connect(&document, &PlugInDocument::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            SaveBreakpoints(); // saved: the items' places are the file's now
    });
    connect(&document, &PlugInDocument::contentChanged, this, [this] {
        if (TSendPlugIn* plugIn = m_window.PlugIn())
            m_store->DropMissing(*plugIn);
        m_immediateModule.reset();
        m_immediateHost.reset();
    });
    connect(m_store, &BreakpointStore::Changed, this, [this] {
        Pane_Watch->SetExpressions(m_store->Watches());
        if (!m_window.Document().IsModified())
            SaveBreakpoints();
    });
}

void DebugController::SaveBreakpoints() {
    if (!m_window.PlugIn() || m_savedFile.isEmpty())
        return;
    QSettings settings;
    m_store->Save(settings, *m_window.PlugIn(), m_savedFile);
}

// A plug-in put back by an undo step (the same file, with a history) keeps the breakpoints by
// the items' places; another file brings its own.
void DebugController::LoadBreakpoints() {
    TSendPlugIn* plugIn = m_window.PlugIn();
    m_savedFile = m_window.FileName();
    if (plugIn && m_savedFile == m_fileBeforeReplace &&
        m_window.Document().UndoStack().count() > 0) {
        m_store->FromMap(m_beforeReplace, *plugIn);
    } else if (plugIn && !m_savedFile.isEmpty()) {
        QSettings settings;
        m_store->Load(settings, *plugIn, m_savedFile);
    } else {
        m_store->Clear();
    }
}

// --- the window's hooks -------------------------------------------------------------------------

bool DebugController::IsDebugging() const {
    return Action_DebugHandlers->isChecked();
}

void DebugController::AttachTo(vbs::ScriptHost& host, const TSendPlugIn& plugIn) {
    if (!IsDebugging())
        return;
    for (std::size_t i = 0; i < Action_BreakOnErrors.size(); ++i)
        if (Action_BreakOnErrors[i]->isChecked())
            m_session->setErrorBreak(vbs::ErrorBreak(i));
    m_session->Attach(host, plugIn, *m_store);
}

void DebugController::RestrictActions() {
    const bool stopped = IsStopped();
    const bool open = m_window.PlugIn() != nullptr;
    Action_DebugContinue->setText(stopped ? QStringLiteral("&Continue")
                                          : QStringLiteral("Start &Debugging Handlers"));
    Action_DebugStop->setText(stopped ? QStringLiteral("&Stop")
                                      : QStringLiteral("Stop Debugging Handlers"));
    Action_DebugContinue->setEnabled(stopped || (open && !IsDebugging()));
    Action_DebugStop->setEnabled(stopped || IsDebugging());
    for (QAction* step :
         {Action_DebugStepInto, Action_DebugStepOver, Action_DebugStepOut, Action_DebugRunToCursor})
        step->setEnabled(stopped);
    Action_DebugToggleBreakpoint->setEnabled(open);
    Action_DebugHandlers->setEnabled(!stopped);
    if (!stopped)
        return;
    for (QAction* change : BlockedWhileStopped())
        change->setEnabled(false);
    for (menus::BarSubItem* test :
         {m_window.dxBarSubItem_SendToTestMain, m_window.dxBarSubItem_SendToTestContext})
        test->SetEnabled(false);
}

std::vector<QAction*> DebugController::BlockedWhileStopped() const {
    return {m_window.Action_FileNew,           m_window.Action_FileOpen,
            m_window.Action_FileClose,         m_window.Action_EditUndo,
            m_window.Action_EditRedo,          m_window.Action_EditCut,
            m_window.Action_EditPaste,         m_window.Action_EditReplace,
            m_window.Action_MenuItemsNew,      m_window.Action_MenuItemsNewSub,
            m_window.Action_MenuItemsDelete,   m_window.Action_MenuItemsMoveUp,
            m_window.Action_MenuItemsMoveDown, m_window.Action_MenuItemsPromote,
            m_window.Action_MenuItemsDemote};
}

// What the stop disabled comes back as it was; the window's own updates take over from there.
void DebugController::KeepEnabledStates() {
    m_enabledBefore.clear();
    for (QAction* action : BlockedWhileStopped())
        m_enabledBefore.emplace_back(action, action->isEnabled());
    m_testMenusEnabled = m_window.dxBarSubItem_SendToTestMain->Enabled();
}

void DebugController::RestoreEnabledStates() {
    for (const auto& [action, enabled] : m_enabledBefore)
        action->setEnabled(enabled);
    m_enabledBefore.clear();
    for (menus::BarSubItem* test :
         {m_window.dxBarSubItem_SendToTestMain, m_window.dxBarSubItem_SendToTestContext})
        test->SetEnabled(m_testMenusEnabled);
}

bool DebugController::MayClose() {
    if (!IsStopped())
        return true;
    const int answer = prompter().MessageBox(
        QStringLiteral("A handler is stopped in the debugger. Stop it and close the window?"),
        MessageKind::Question, MessageButtons::YesNo, 1);
    if (answer == IdYes) {
        m_closeAfterStop = true;
        m_session->Go(DebugSession::Command::Stop);
    }
    return false;
}

QString DebugController::TitleSuffix() const {
    if (IsStopped())
        return kStoppedSuffix;
    return IsDebugging() ? kDebuggingSuffix : QString();
}

// --- going on ------------------------------------------------------------------------------------

void DebugController::DebugHandlersToggled(bool on) {
    if (on && !m_panesShown) {
        m_panesShown = true;
        for (DebugPane* pane : std::initializer_list<DebugPane*>{
                 Pane_CallStack, Pane_Locals, Pane_Watch, Pane_Immediate, Pane_Output})
            pane->show();
        Pane_Locals->raise();
        Pane_Immediate->raise();
        const int width = m_window.width();
        m_window.resizeDocks({Pane_CallStack, Pane_Locals, Pane_Immediate},
                             {width / 4, width * 2 / 5, width / 3}, Qt::Horizontal);
    }
    UpdateState();
}

void DebugController::Continue() {
    if (IsStopped())
        m_session->Go(DebugSession::Command::Continue);
    else
        Action_DebugHandlers->setChecked(true);
}

void DebugController::Stop() {
    if (IsStopped())
        m_session->Go(DebugSession::Command::Stop);
    else
        Action_DebugHandlers->setChecked(false);
}

void DebugController::StepInto() {
    m_session->Go(DebugSession::Command::StepInto);
}

void DebugController::StepOver() {
    m_session->Go(DebugSession::Command::StepOver);
}

void DebugController::StepOut() {
    m_session->Go(DebugSession::Command::StepOut);
}

ScriptMemo* DebugController::FocusedMemo() const {
    for (BreakpointMargin* margin : m_margins)
        if (margin->Memo().hasFocus() && margin->Section())
            return &margin->Memo();
    // The memo the last stop showed, when the focus is elsewhere (a pane, the toolbar).
    for (BreakpointMargin* margin : m_margins)
        if (margin->CurrentLine() > 0)
            return &margin->Memo();
    return nullptr;
}

void DebugController::RunToCursor() {
    ScriptMemo* memo = FocusedMemo();
    BreakpointMargin* margin = MarginOf(memo);
    if (margin && margin->Section())
        m_session->RunTo(*margin->Section(), memo->CaretLine());
}

void DebugController::ToggleBreakpoint() {
    ScriptMemo* memo = FocusedMemo();
    if (BreakpointMargin* margin = MarginOf(memo))
        margin->Toggle(memo->CaretLine());
}

BreakpointMargin* DebugController::MarginOf(const ScriptMemo* memo) const {
    for (BreakpointMargin* margin : m_margins)
        if (&margin->Memo() == memo)
            return margin;
    return nullptr;
}

// --- stopped ---------------------------------------------------------------------------------

void DebugController::Stopped() {
    // The indicator of a long run would take the input the author needs now.
    m_hooks.scriptPaused();
    if (QApplication::activePopupWidget()) {
        m_menuStop =
            new MenuStopFilter(this, {Action_DebugContinue, Action_DebugStepInto,
                                      Action_DebugStepOver, Action_DebugStepOut, Action_DebugStop});
        qApp->installEventFilter(m_menuStop);
    }
    m_frame = 0;
    KeepEnabledStates();
    SetMemosReadOnly(true);
    ShowFrame();
    Pane_Watch->Refresh(
        [this](const QString& expression) { return m_session->evaluate(m_frame, expression); });
    UpdateState();
    m_window.activateWindow();
}

void DebugController::Resumed() {
    delete m_menuStop; // removes itself from the application's filters
    m_menuStop = nullptr;
    ClearCurrentLines();
    SetMemosReadOnly(false);
    RestoreEnabledStates();
    Pane_CallStack->Clear();
    Pane_Locals->Clear();
    Pane_Watch->Refresh({});
    UpdateState();
    if (m_closeAfterStop)
        QTimer::singleShot(0, &m_window, &QWidget::close);
}

void DebugController::SelectFrame(int frame) {
    if (!IsStopped() || frame < 0 || frame >= int(m_session->callStack().size()))
        return;
    m_frame = frame;
    ShowFrame();
    Pane_Watch->Refresh(
        [this](const QString& expression) { return m_session->evaluate(m_frame, expression); });
}

QString DebugController::StopText() const {
    const std::vector<vbs::StackFrame> stack = m_session->callStack();
    if (stack.empty() || !m_session->Places())
        return QStringLiteral("Stopped");
    const vbs::StackFrame& f = stack.front();
    QString text = QStringLiteral("Stopped at ") + m_session->Places()->Place(f.text, f.line);
    const vbs::StopEvent& e = m_session->LastStop();
    if (e.reason == vbs::StopReason::Error)
        text +=
            QStringLiteral(": run-time error %1, %2").arg(e.errorNumber).arg(e.errorDescription);
    if (!e.conditionError.isEmpty())
        text += QStringLiteral(" (the breakpoint's condition failed: %1)").arg(e.conditionError);
    return text;
}

void DebugController::ShowFrame() {
    const std::vector<vbs::StackFrame> stack = m_session->callStack();
    const PlugInDebugPlaces* places = m_session->Places();
    QStringList titles;
    for (const vbs::StackFrame& f : stack) {
        const std::optional<SourcePlace> at = places->SourceOf(f.text, f.line);
        // A handler's own frame reads as the place alone; the Sub of a handler is not the
        // author's name for it.
        const bool handler = at && at->section.item;
        titles << (handler
                       ? places->Place(f.text, f.line)
                       : QStringLiteral("%1 (%2)").arg(f.procedure, places->Place(f.text, f.line)));
    }
    Pane_CallStack->Show(titles, m_frame);

    std::vector<vbs::DebugValue> values = m_session->locals(m_frame);
    for (vbs::DebugValue& v : m_session->moduleVariables(m_frame))
        values.push_back(std::move(v));
    // Rivelin's object is the host's, not a variable: it is shown all the same, to be opened.
    try {
        vbs::DebugValue rivelin = m_session->evaluate(m_frame, QStringLiteral("Rivelin"));
        rivelin.name = QStringLiteral("Rivelin");
        values.push_back(std::move(rivelin));
    } catch (const vbs::ScriptHostError&) {
        // a host without Rivelin
    }
    Pane_Locals->Show(values);

    ClearCurrentLines();
    const vbs::StackFrame& f = stack.at(std::size_t(m_frame));
    const std::optional<SourcePlace> at = places->SourceOf(f.text, f.line, f.column);
    if (!at)
        return;
    ScriptMemo* memo = m_window.ShowProblemSection(at->section);
    if (BreakpointMargin* margin = MarginOf(memo)) {
        margin->SetCurrentLine(at->line);
        memo->setCursorPosition(at->line - 1, at->exact ? at->column : 0);
    }
}

void DebugController::ClearCurrentLines() {
    for (BreakpointMargin* margin : m_margins)
        margin->SetCurrentLine(0);
}

void DebugController::SetMemosReadOnly(bool readOnly) {
    for (BreakpointMargin* margin : m_margins)
        margin->Memo().setReadOnly(readOnly);
    m_readOnlyNote->setVisible(readOnly);
}

void DebugController::UpdateState() {
    m_status->setText(IsStopped()     ? StopText()
                      : IsDebugging() ? QStringLiteral("Debugging")
                                      : QString());
    // The title is the window's own; the suffix is ours.
    m_window.SetTitleSuffix(TitleSuffix().trimmed());
    RestrictActions();
}

// --- Immediate and data tips --------------------------------------------------------------------

vbs::ScriptModule& DebugController::ImmediateModule() {
    if (!m_immediateModule) {
        // A script that does not load is reported each time, not half kept.
        auto host = std::make_unique<vbs::ScriptHost>();
        host->setUi(m_hooks.scriptUi());
        host->setSitehWnd(quintptr(m_window.winId()));
        if (vbs::Ref<vbs::Dispatch> rivelin = m_hooks.rivelin())
            host->addObject(QStringLiteral("Rivelin"), rivelin, true);
        std::shared_ptr<vbs::ScriptModule> module =
            host->modules().add(QStringLiteral("Immediate"));
        if (TSendPlugIn* plugIn = m_window.PlugIn())
            module->addCode(plugIn->GetScriptText());
        m_immediateHost = std::move(host);
        m_immediateModule = std::move(module);
    }
    return *m_immediateModule;
}

void DebugController::RunImmediate(const QString& line) {
    const QString trimmed = line.trimmed();
    const bool print = trimmed.startsWith(u'?');
    const QString code = print ? trimmed.mid(1).trimmed() : trimmed;
    try {
        if (IsStopped()) {
            if (print)
                Pane_Immediate->Append(printed(m_session->evaluate(m_frame, code)));
            else
                m_session->execute(m_frame, code);
            ShowFrame();
            Pane_Watch->Refresh([this](const QString& expression) {
                return m_session->evaluate(m_frame, expression);
            });
            return;
        }
        vbs::ScriptModule& module = ImmediateModule();
        if (print)
            Pane_Immediate->Append(printed(vbs::Debugger::describe({}, module.eval(code))));
        else
            module.executeStatement(code);
    } catch (const vbs::ScriptHostError& e) {
        Pane_Immediate->Append(QStringLiteral("Error %1: %2").arg(e.number()).arg(e.description()));
    }
}

QString DebugController::DataTip(ScriptMemo& memo, int position) {
    const QString text = memo.text();
    // Scintilla's positions count UTF-8 bytes; the memo's text is searched in characters.
    const int at = int(QString::fromUtf8(memo.text().toUtf8().left(position)).size());
    int start = at;
    int end = at;
    while (start > 0 && isChainChar(text[start - 1]))
        --start;
    while (end < text.size() && isChainChar(text[end]))
        ++end;
    const QString chain = text.mid(start, end - start).trimmed();
    if (chain.isEmpty() || chain.startsWith(u'.') || chain.endsWith(u'.') ||
        chain.front().isDigit() || (end < text.size() && text[end] == u'('))
        return {};
    try {
        vbs::DebugValue value = m_session->evaluate(m_frame, chain);
        value.name = chain;
        return DebugValueText(value);
    } catch (const vbs::ScriptHostError&) {
        return {};
    }
}

} // namespace rv::app
