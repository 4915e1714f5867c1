// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/plugin_check.h"

#include "check/code_checker.h"
#include "check/ignore_comments.h"
#include "check/object_model.h"
#include "document/send_plugin.h"
#include "document/shortcut_keys.h"
#include "vbscript/errors.h"
#include "vbscript/parser.h"
#include "vbscript/script_host.h"

#include <algorithm>
#include <functional>
#include <map>

namespace rv::check {

using namespace rv::vbs;

namespace {

using PlaceOf = std::function<SourcePlace(int line, int column)>;

// A piece of code as the engine compiles it, with the way back to where the author wrote it.
struct Piece {
    QString text;
    PlaceOf place;
};

// The map must outlive the places function.
PlaceOf PlacesOf(const ScriptLineMap& map) {
    return
        [&map](int line, int column) { return map.ToSource(line, column).value_or(SourcePlace{}); };
}

SourcePlace FilePlace(int line, int column) {
    return SourcePlace{ScriptSection{}, line, column, true};
}

Problem SyntaxProblem(const Piece& piece, int number, const QString& description, int line,
                      int column) {
    return Problem{QStringLiteral("syntax"), Severity::Error,
                   QStringLiteral("%1 (compile error %2)").arg(description).arg(number),
                   piece.place(line, column)};
}

// What the engine's compiler finds beyond the grammar (a name declared twice, ...). Each
// thread compiles with a host of its own; nothing compiled is kept.
std::optional<Problem> CompileProblem(const Piece& piece) {
    thread_local ScriptHost host;
    thread_local std::shared_ptr<ScriptModule> module = host.modules().add(QStringLiteral("Check"));
    try {
        module->checkCode(piece.text);
    } catch (const ScriptHostError&) {
        const ScriptErrorInfo& error = host.error();
        return SyntaxProblem(piece, error.number, error.description, error.line, error.column);
    }
    return std::nullopt;
}

// Parses the piece; a text that does not parse or compile gives its syntax problem instead.
std::optional<ast::Unit> Parse(const Piece& piece, Problems& problems) {
    try {
        ast::Unit unit = Parser(piece.text).parseProgram();
        if (std::optional<Problem> compile = CompileProblem(piece)) {
            problems.push_back(*compile);
            return std::nullopt;
        }
        return unit;
    } catch (const CompileError& error) {
        problems.push_back(SyntaxProblem(piece, error.number, errorDescription(error.number),
                                         error.line, error.column));
    }
    return std::nullopt;
}

void AddFindings(const Piece& piece, const PieceResult& result, Problems& problems) {
    std::vector<const Finding*> ordered;
    for (const Finding& finding : result.findings)
        if (!LineIgnores(LineOfText(piece.text, finding.pos.line), finding.check))
            ordered.push_back(&finding);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Finding* a, const Finding* b) {
        return std::pair(a->pos.line, a->pos.column) < std::pair(b->pos.line, b->pos.column);
    });
    for (const Finding* finding : ordered)
        problems.push_back(Problem{finding->check, finding->severity, finding->message,
                                   piece.place(finding->pos.line, finding->pos.column)});
}

HandlerCheck CheckModulePiece(const Piece& piece, const CheckEnvironment& environment,
                              const ast::Unit& unit) {
    HandlerCheck checked;
    const PieceResult result = CheckModuleCode(environment, unit);
    AddFindings(piece, result, checked.problems);
    checked.calledProcedures = result.calledProcedures;
    return checked;
}

Problems UnusedProcedures(const ModuleNames& module, const PlaceOf& place,
                          const std::vector<const HandlerCheck*>& pieces) {
    Problems problems;
    std::vector<const ProcedureInfo*> unused;
    for (const ProcedureInfo& procedure : module.procedures) {
        const QString key = procedure.name.toLower();
        if (std::none_of(pieces.begin(), pieces.end(), [&](const HandlerCheck* piece) {
                return piece->calledProcedures.contains(key);
            }))
            unused.push_back(&procedure);
    }
    std::sort(unused.begin(), unused.end(), [](const ProcedureInfo* a, const ProcedureInfo* b) {
        return std::pair(a->pos.line, a->pos.column) < std::pair(b->pos.line, b->pos.column);
    });
    for (const ProcedureInfo* procedure : unused)
        problems.push_back(Problem{
            QStringLiteral("unused"), Severity::Hint,
            QStringLiteral("%1 '%2' is never called: remove it or call it")
                .arg(procedure->isFunction ? QStringLiteral("Function") : QStringLiteral("Sub"),
                     procedure->name),
            place(procedure->pos.line, procedure->pos.column)});
    return problems;
}

void CollectShortCuts(const TSendPlugInItems& items,
                      std::map<TShortCut, std::vector<const TSendPlugInItem*>>& users) {
    for (const auto& item : items) {
        if (item->ShortCut() != 0)
            users[item->ShortCut()].push_back(item.get());
        CollectShortCuts(item->Items(), users);
    }
}

Problems SharedShortCuts(const TSendPlugIn& plugIn) {
    std::map<TShortCut, std::vector<const TSendPlugInItem*>> users;
    CollectShortCuts(plugIn.Items(), users);
    Problems problems;
    for (const auto& [shortCut, items] : users) {
        if (items.size() < 2)
            continue;
        for (const TSendPlugInItem* item : items) {
            QStringList others;
            for (const TSendPlugInItem* other : items)
                if (other != item)
                    others << QStringLiteral("\"%1\"").arg(other->Caption());
            problems.push_back(Problem{
                QStringLiteral("shortcut"), Severity::Warning,
                QStringLiteral("The shortcut %1 is also used by %2: give one of them another")
                    .arg(shortCutText(shortCut), others.join(QStringLiteral(", "))),
                SourcePlace{ScriptSection{ScriptPart::OnExecute, item}, 0, 0, true}});
        }
    }
    return problems;
}

void CheckHandlersOf(const TSendPlugInItems& items, const PlugInContext& context,
                     std::vector<HandlerCheck>& checked) {
    for (const auto& item : items) {
        if (item->OnExecuteEnabled())
            checked.push_back(
                CheckHandler(context, {ScriptPart::OnExecute, item.get()}, item->OnExecuteCode()));
        if (item->OnUpdateEnabled())
            checked.push_back(
                CheckHandler(context, {ScriptPart::OnUpdate, item.get()}, item->OnUpdateCode()));
        CheckHandlersOf(item->Items(), context, checked);
    }
}

} // namespace

PlugInContext::PlugInContext(const ObjectModel& model, HostProfile host, const QString& globalCode)
    : m_model(model), m_host(std::move(host)),
      m_globalMap(ScriptLineMap::OfSection(ScriptSection{}, globalCode)) {
    const Piece piece{m_globalMap.Script(), PlacesOf(m_globalMap)};
    const std::optional<ast::Unit> unit = Parse(piece, m_global.problems);
    if (!unit) {
        m_module.complete = false;
        return;
    }
    m_module = CollectModuleNames(*unit);
    const CheckEnvironment environment{m_model, m_host, m_module};
    m_global = CheckModulePiece(piece, environment, *unit);
}

PlugInContext::~PlugInContext() = default;

HandlerCheck CheckHandler(const PlugInContext& context, const ScriptSection& section,
                          const QString& code) {
    HandlerCheck checked;
    checked.section = section;
    const ScriptLineMap map = ScriptLineMap::OfSection(section, code);
    const Piece piece{map.Script(), PlacesOf(map)};
    const std::optional<ast::Unit> unit = Parse(piece, checked.problems);
    if (!unit)
        return checked;
    const CheckEnvironment environment{context.Model(), context.Host(), context.Module()};
    const PieceResult result = CheckHandlerCode(environment, *unit);
    AddFindings(piece, result, checked.problems);
    checked.calledProcedures = result.calledProcedures;
    return checked;
}

Problems PlugInWideProblems(const TSendPlugIn& plugIn, const PlugInContext& context,
                            const std::vector<const HandlerCheck*>& handlers) {
    std::vector<const HandlerCheck*> pieces = handlers;
    pieces.push_back(&context.Global());
    Problems problems =
        context.Module().complete
            ? UnusedProcedures(context.Module(), PlacesOf(context.GlobalMap()), pieces)
            : Problems{};
    for (Problem& problem : SharedShortCuts(plugIn))
        problems.push_back(std::move(problem));
    return problems;
}

Problems CheckPlugIn(const TSendPlugIn& plugIn, const ObjectModel& model) {
    const PlugInContext context(model, PlugInHost(model), plugIn.GlobalCode());
    std::vector<HandlerCheck> handlers;
    CheckHandlersOf(plugIn.Items(), context, handlers);
    Problems problems = context.GlobalProblems();
    std::vector<const HandlerCheck*> pieces;
    for (const HandlerCheck& handler : handlers) {
        problems.insert(problems.end(), handler.problems.begin(), handler.problems.end());
        pieces.push_back(&handler);
    }
    for (Problem& problem : PlugInWideProblems(plugIn, context, pieces))
        problems.push_back(std::move(problem));
    return problems;
}

Problems CheckScriptFile(const QString& text, const ObjectModel& model, const HostProfile& host) {
    const Piece piece{text, FilePlace};
    Problems problems;
    const std::optional<ast::Unit> unit = Parse(piece, problems);
    if (!unit)
        return problems;
    const ModuleNames module = CollectModuleNames(*unit);
    const CheckEnvironment environment{model, host, module};
    const HandlerCheck checked = CheckModulePiece(piece, environment, *unit);
    problems = checked.problems;
    for (Problem& problem : UnusedProcedures(module, FilePlace, {&checked}))
        problems.push_back(std::move(problem));
    return problems;
}

} // namespace rv::check
