// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/problems_checker.h"

#include "app/plugin_document.h"
#include "app/script_memo.h"
#include "check/plugin_check.h"
#include "document/send_plugin.h"
#include "vbscript/script_host.h"

#include <QElapsedTimer>

#include <algorithm>

namespace rv::app {

namespace {

std::pair<quintptr, int> KeyOf(const ScriptSection& section) {
    return {quintptr(section.item), int(section.part)};
}

bool SameProblems(const check::Problems& a, const check::Problems& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const check::Problem& x, const check::Problem& y) {
                          return x.check == y.check && x.severity == y.severity &&
                                 x.message == y.message && x.place.section == y.place.section &&
                                 x.place.line == y.place.line && x.place.column == y.place.column &&
                                 x.place.exact == y.place.exact;
                      });
}

QString CountsMessage(const check::Problems& problems) {
    const auto count = [&](check::Severity severity) {
        return std::count_if(problems.begin(), problems.end(),
                             [&](const check::Problem& p) { return p.severity == severity; });
    };
    QStringList parts;
    const std::pair<check::Severity, const char*> kinds[] = {{check::Severity::Error, "error"},
                                                             {check::Severity::Warning, "warning"},
                                                             {check::Severity::Hint, "hint"}};
    for (const auto& [severity, name] : kinds)
        if (const auto n = count(severity); n > 0)
            parts << QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(name),
                                                          n == 1 ? QString() : QStringLiteral("s"));
    return parts.join(QStringLiteral(", "));
}

} // namespace

std::optional<ScriptSection> ProblemsChecker::Watched::Current() const {
    std::optional<ScriptSection> current = section();
    if (current && current->part != ScriptPart::Global && !current->item)
        return std::nullopt;
    return current;
}

ProblemsChecker::ProblemsChecker(PlugInSource plugIn, QObject* parent)
    : QObject(parent), m_plugIn(std::move(plugIn)) {
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMilliseconds);
    connect(&m_pause, &QTimer::timeout, this, &ProblemsChecker::StartPass);
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, &ProblemsChecker::RunSlice);
}

ProblemsChecker::ProblemsChecker(const PlugInDocument& document, QObject* parent)
    : ProblemsChecker([&document] { return document.PlugIn(); }, parent) {
    // The items the results point at go with the plug-in.
    connect(&document, &PlugInDocument::aboutToReplace, this, &ProblemsChecker::Forget);
    connect(&document, &PlugInDocument::replaced, this, &ProblemsChecker::StartPass);
    // A change may remove an item that a pass still has to check.
    connect(&document, &PlugInDocument::contentChanged, this, &ProblemsChecker::Schedule);
}

ProblemsChecker::~ProblemsChecker() = default;

void ProblemsChecker::SetModel(check::ObjectModel model) {
    StopPass();
    m_context.reset();
    m_handlers.clear();
    m_model = std::move(model);
    Schedule();
}

void ProblemsChecker::Watch(ScriptMemo* memo, SectionSource section) {
    m_watched.push_back(Watched{memo, std::move(section)});
    connect(memo, &ScriptMemo::Edited, this, [this, watched = m_watched.back()] {
        if (m_failure && watched.Current() == m_failure->place.section)
            m_failure.reset();
        Schedule();
    });
    // A memo that now shows other code shows that code's marks at once; the check after the
    // pause follows its text from then on.
    connect(memo, &ScriptMemo::Loaded, this, [this, watched = m_watched.back()] {
        MarkMemo(watched.memo, watched.Current());
        Schedule();
    });
}

void ProblemsChecker::Schedule() {
    StopPass();
    m_pause.start();
}

void ProblemsChecker::CheckNow() {
    StartPass();
    while (m_pass.running && m_pass.next < m_pass.todo.size())
        CheckNext();
    if (m_pass.running)
        FinishPass();
}

void ProblemsChecker::StartPass() {
    StopPass();
    const TSendPlugIn* plugIn = m_plugIn();
    if (!plugIn) {
        Forget();
        m_context.reset();
        Publish({});
        return;
    }
    const QString globalCode = CodeOf(ScriptSection{}, plugIn->GlobalCode());
    if (!m_context || globalCode != m_contextCode) {
        m_handlers.clear(); // what a handler may use comes from the global code
        m_context =
            std::make_unique<check::PlugInContext>(m_model, check::PlugInHost(m_model), globalCode);
        m_contextCode = globalCode;
    }
    m_pass.running = true;
    CollectHandlers(plugIn->Items());
    RunSlice();
}

void ProblemsChecker::CollectHandlers(const TSendPlugInItems& items) {
    for (const auto& item : items) {
        const std::pair<ScriptPart, bool> parts[] = {
            {ScriptPart::OnExecute, item->OnExecuteEnabled()},
            {ScriptPart::OnUpdate, item->OnUpdateEnabled()}};
        for (const auto& [part, enabled] : parts) {
            if (!enabled)
                continue;
            const ScriptSection section{part, item.get()};
            QString code = CodeOf(section, part == ScriptPart::OnExecute ? item->OnExecuteCode()
                                                                         : item->OnUpdateCode());
            const HandlerKey key = KeyOf(section);
            m_pass.order.push_back(key);
            const auto cached = m_handlers.constFind(key);
            if (cached == m_handlers.cend() || cached->code != code)
                m_pass.todo.push_back(Pending{section, std::move(code)});
        }
        CollectHandlers(item->Items());
    }
}

void ProblemsChecker::RunSlice() {
    QElapsedTimer slice;
    slice.start();
    while (m_pass.next < m_pass.todo.size() && slice.elapsed() < kSliceMilliseconds)
        CheckNext();
    if (m_pass.next < m_pass.todo.size())
        m_slice.start();
    else
        FinishPass();
}

void ProblemsChecker::CheckNext() {
    const Pending& pending = m_pass.todo[m_pass.next++];
    m_handlers.insert(
        KeyOf(pending.section),
        Cached{pending.code, std::make_shared<const check::HandlerCheck>(
                                 check::CheckHandler(*m_context, pending.section, pending.code))});
}

void ProblemsChecker::FinishPass() {
    const TSendPlugIn& plugIn = *m_plugIn();
    check::Problems problems = m_context->GlobalProblems();
    for (check::Problem& problem : FrameProblems(plugIn))
        problems.push_back(std::move(problem));
    QHash<HandlerKey, Cached> kept;
    std::vector<const check::HandlerCheck*> handlers;
    for (const HandlerKey& key : m_pass.order) {
        const Cached& cached = m_handlers[key];
        problems.insert(problems.end(), cached.result->problems.begin(),
                        cached.result->problems.end());
        handlers.push_back(cached.result.get());
        kept.insert(key, cached);
    }
    for (check::Problem& problem : check::PlugInWideProblems(plugIn, *m_context, handlers))
        problems.push_back(std::move(problem));
    m_handlers = std::move(kept); // results of handlers gone or switched off go
    StopPass();
    Publish(std::move(problems));
}

void ProblemsChecker::StopPass() {
    m_slice.stop();
    m_pass = Pass{};
}

void ProblemsChecker::Forget() {
    StopPass();
    m_pause.stop();
    m_handlers.clear();
    m_frame.clear();
    m_frameProblems.clear();
    m_failure.reset(); // its item may be gone
}

void ProblemsChecker::Publish(check::Problems problems) {
    const bool changed = !SameProblems(problems, m_problems);
    m_problems = std::move(problems);
    MarkMemos();
    if (changed)
        emit ProblemsChanged();
    if (const QString message = CountsMessage(m_problems); message != m_message) {
        m_message = message;
        emit MessageChanged(m_message);
    }
}

// The lines the assembly writes around the code name each item by its caption; a caption with
// a line break breaks them, which no section's own check sees. Compiling the script with every
// section empty finds that, and is repeated only when those lines change.
check::Problems ProblemsChecker::FrameProblems(const TSendPlugIn& plugIn) {
    const ScriptLineMap frame(plugIn, [](const ScriptSection&) { return QString(); });
    if (frame.Script() == m_frame)
        return m_frameProblems;
    m_frame = frame.Script();
    m_frameProblems.clear();
    vbs::ScriptHost host;
    const std::shared_ptr<vbs::ScriptModule> module = host.modules().add(QStringLiteral("Frame"));
    try {
        module->checkCode(m_frame);
    } catch (const vbs::ScriptHostError&) {
        const vbs::ScriptErrorInfo& error = host.error();
        m_frameProblems.push_back(check::Problem{
            QStringLiteral("syntax"), check::Severity::Error,
            QStringLiteral("%1 in line %2 of the assembled script: a menu item's caption "
                           "breaks the script (remove its line break)")
                .arg(error.description)
                .arg(error.line),
            SourcePlace{ScriptSection{}, 0, 0, false}});
    }
    return m_frameProblems;
}

void ProblemsChecker::MarkMemo(ScriptMemo* memo,
                               const std::optional<ScriptSection>& section) const {
    if (!memo)
        return;
    std::vector<MemoMark> marks;
    if (section)
        for (const check::Problem& problem : m_problems)
            if (problem.place.section == *section && problem.place.line > 0)
                marks.push_back(MemoMark{problem.severity, problem.place.line,
                                         problem.place.exact ? problem.place.column : -1,
                                         problem.message});
    if (section && m_failure && m_failure->place.section == *section)
        marks.push_back(MemoMark{check::Severity::Error, m_failure->place.line,
                                 m_failure->place.exact ? m_failure->place.column : -1,
                                 m_failure->message});
    memo->SetMarks(std::move(marks));
}

void ProblemsChecker::MarkFailure(const SourcePlace& place, const QString& message) {
    m_failure = Failure{place, message};
    MarkMemos();
}

void ProblemsChecker::MarkMemos() const {
    for (const Watched& watched : m_watched)
        MarkMemo(watched.memo, watched.Current());
}

QString ProblemsChecker::CodeOf(const ScriptSection& section, const QString& stored) const {
    if (ScriptMemo* memo = MemoShowing(section))
        return memo->Text();
    return stored;
}

ScriptMemo* ProblemsChecker::MemoShowing(const ScriptSection& section) const {
    for (const Watched& watched : m_watched)
        if (watched.memo && watched.Current() == section)
            return watched.memo;
    return nullptr;
}

} // namespace rv::app
