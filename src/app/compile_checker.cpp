#include "app/compile_checker.h"

#include "app/plugin_document.h"
#include "app/script_memo.h"
#include "document/send_plugin.h"
#include "vbscript/script_host.h"

namespace rv::app {

std::optional<ScriptSection> CompileChecker::Watched::Current() const {
    std::optional<ScriptSection> current = section();
    if (current && current->part != ScriptPart::Global && !current->item)
        return std::nullopt;
    return current;
}

CompileChecker::CompileChecker(PlugInSource plugIn, QObject* parent)
    : QObject(parent), m_plugIn(std::move(plugIn)), m_host(std::make_unique<vbs::ScriptHost>()) {
    // Checking only compiles: the host gets no objects, and nothing it compiles is kept.
    m_module = m_host->modules().add(QStringLiteral("PlugIn"));
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMilliseconds);
    connect(&m_pause, &QTimer::timeout, this, &CompileChecker::CheckNow);
}

CompileChecker::CompileChecker(const PlugInDocument& document, QObject* parent)
    : CompileChecker([&document] { return document.PlugIn(); }, parent) {
    connect(&document, &PlugInDocument::replaced, this, [this, &document] {
        if (!document.IsOpen())
            CheckNow();
    });
}

CompileChecker::~CompileChecker() = default;

void CompileChecker::Watch(ScriptMemo* memo, SectionSource section) {
    m_watched.push_back(Watched{memo, std::move(section)});
    connect(memo, &ScriptMemo::Edited, &m_pause, qOverload<>(&QTimer::start));
    connect(memo, &ScriptMemo::Loaded, this, &CompileChecker::MemoReloaded);
}

void CompileChecker::MemoReloaded() {
    // A memo that now shows other code lost its mark; while an error stands, the next check
    // puts the mark back where that error is.
    if (!m_message.isEmpty())
        m_pause.start();
}

void CompileChecker::CheckNow() {
    m_pause.stop();
    for (const Watched& watched : m_watched)
        if (watched.memo)
            watched.memo->ClearError();
    const TSendPlugIn* plugIn = m_plugIn();
    if (!plugIn) {
        SetMessage({});
        return;
    }
    const ScriptLineMap map(*plugIn,
                            [this](const ScriptSection& section) -> std::optional<QString> {
                                if (ScriptMemo* memo = MemoShowing(section))
                                    return memo->Text();
                                return std::nullopt;
                            });
    try {
        m_module->checkCode(map.Script());
        SetMessage({});
    } catch (const vbs::ScriptHostError&) {
        ShowError(map);
    }
}

void CompileChecker::ShowError(const ScriptLineMap& map) {
    const vbs::ScriptErrorInfo& error = m_host->error();
    const std::optional<SourcePlace> place = map.ToSource(error.line, error.column);
    if (!place) {
        SetMessage(QStringLiteral("Compilation error in line %1 of the script: %2")
                       .arg(error.line)
                       .arg(error.description));
        return;
    }
    if (ScriptMemo* memo = MemoShowing(place->section))
        memo->MarkError(place->line, place->exact ? place->column : -1, error.description);
    SetMessage(QStringLiteral("Compilation error in %1, line %2: %3")
                   .arg(DescribeSection(place->section))
                   .arg(place->line)
                   .arg(error.description));
}

void CompileChecker::SetMessage(const QString& message) {
    if (message == m_message)
        return;
    m_message = message;
    emit MessageChanged(m_message);
}

ScriptMemo* CompileChecker::MemoShowing(const ScriptSection& section) const {
    for (const Watched& watched : m_watched)
        if (watched.memo && watched.Current() == section)
            return watched.memo;
    return nullptr;
}

QString DescribeSection(const ScriptSection& section) {
    if (section.part == ScriptPart::Global)
        return QStringLiteral("the global script");
    return QStringLiteral("%1 of menu item #%2 \"%3\"")
        .arg(section.part == ScriptPart::OnExecute ? QStringLiteral("OnExecute")
                                                   : QStringLiteral("OnUpdate"))
        .arg(section.item->HandlerNumber())
        .arg(section.item->Caption());
}

} // namespace rv::app
