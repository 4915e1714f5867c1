// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripting/plugin_scripts.h"

#include "document/error.h"
#include "document/send_plugin.h"
#include "scripting/held_reports.h"
#include "scripting/prompter.h"
#include "vbscript/script_host.h"

namespace rv {

namespace {

const QString kOleException = QStringLiteral("EOleException");

const QString kLoadMessage = QStringLiteral(
    "An error occurred while loading the \"Send To\" Plug In script code.\n\nPlug In Name: %s\n\n"
    "Error (%s) %s\nError Desc: %s (%d)\nScript Code: \"%s\"");
const QString kExecuteMessage =
    QStringLiteral("An error while executing a \"Send To\" Plug In menu item.\n\nPlug In Name: "
                   "%s\nMenu Item: %s\n\n"
                   "Error (%s) %s\nError Desc: %s (%d)\nScript Code: \"%s\"\n\n"
                   "Error Class: %s\nError Msg: %s");
const QString kUpdateMessage = QStringLiteral(
    "An error occurred while updating a \"Send To\" Plug In menu item state.\n\nPlug In Name: %s\n"
    "Menu Item: %s\n\nError (%s) %s\nError Desc: %s (%d)\nScript Code: \"%s\"\n\n"
    "Error Class: %s\nError Msg: %s");

// Where the host's error is in the author's code; none for a line outside every section.
std::optional<SourcePlace> sourcePlaceOf(const TSendPlugIn& plugIn,
                                         const vbs::ScriptErrorInfo& error) {
    if (error.line < 1)
        return std::nullopt;
    return ScriptLineMap(plugIn).ToSource(error.line, error.column);
}

// "in OnExecute of "Folders/Documents" on Line 2, Col 4"; the assembled script's line and
// column for a place outside every section.
QString placeText(const std::optional<SourcePlace>& place, const vbs::ScriptErrorInfo& error) {
    if (!place)
        return QStringLiteral("on Line %1, Col %2").arg(error.line).arg(error.column);
    return QStringLiteral("in %1 on Line %2, Col %3")
        .arg(SectionName(place->section))
        .arg(place->line)
        .arg(place->column);
}

// The error details of the host, as the messages list them after the names.
QStringList errorDetails(const vbs::ScriptErrorInfo& error,
                         const std::optional<SourcePlace>& place) {
    return {error.source, placeText(place, error), error.description, QString::number(error.number),
            error.text};
}

// Shows the message and then tells the plug-in where its script failed; while a menu opens,
// both wait until it has opened.
void reportFailure(const TSendPlugIn& plugIn, ScriptFailure failure, const QString& message) {
    RunReport([message, failure = std::move(failure), tell = plugIn.OnScriptFailure] {
        ShowErrorBox(message);
        if (tell)
            tell(failure);
    });
}

// Texts of the common failure codes, for a failure that brings no description of its own.
QString systemErrorText(std::int32_t number) {
    switch (std::uint32_t(number)) {
    case 0x8000FFFFu:
        return QStringLiteral("Catastrophic failure");
    case 0x80004001u:
        return QStringLiteral("Not implemented");
    case 0x80004004u:
        return QStringLiteral("Operation aborted");
    case 0x80004005u:
        return QStringLiteral("Unspecified error");
    case 0x80070057u:
        return QStringLiteral("The parameter is incorrect");
    default:
        return number > 0 && number < 0x10000
                   ? vbs::errorDescription(number)
                   : QStringLiteral("Error 0x%1")
                         .arg(std::uint32_t(number), 8, 16, QLatin1Char('0'))
                         .toUpper();
    }
}

int handlersRunning = 0;

struct RunningHandler {
    RunningHandler() { ++handlersRunning; }
    ~RunningHandler() { --handlersRunning; }
};

void callHandler(TSendPlugInItem& item, const QString& name, std::vector<vbs::Variant> args,
                 bool report, ScriptFailure::Stage stage, const QString& message, bool clearError) {
    TSendPlugIn* plugIn = item.GetPlugIn();
    if (!plugIn || !plugIn->ScriptModule || !plugIn->ScriptControl)
        return;
    const RunningHandler running;
    try {
        plugIn->ScriptModule->run(name, std::move(args));
    } catch (const vbs::ScriptQuit&) {
        // Ended on purpose (the debugger's Stop): no failure to report.
    } catch (const vbs::ScriptHostError& failure) {
        if (!report)
            return;
        vbs::ScriptErrorInfo& error = plugIn->ScriptControl->error();
        const ScriptFailure reported{stage, error, sourcePlaceOf(*plugIn, error)};
        reportFailure(
            *plugIn, reported,
            formatMessage(message,
                          QStringList{plugIn->PlugInName(), item.Caption()}
                              << errorDetails(error, reported.place) << kOleException
                              << oleExceptionMessage(failure.number(), failure.description())));
        if (clearError)
            error.clear();
    }
}

} // namespace

bool HandlerRunning() {
    return handlersRunning > 0;
}

QString oleExceptionMessage(std::int32_t number, const QString& description) {
    qsizetype end = description.size();
    while (end > 0 && (description[end - 1] == u' ' || description[end - 1] == u'.'))
        --end;
    return end > 0 ? description.left(end) : systemErrorText(number);
}

bool TSendPlugIn::LoadScriptCode(vbs::ScriptHost& host) {
    return LoadScriptCode(host, GetScriptText());
}

bool TSendPlugIn::LoadScriptCode(vbs::ScriptHost& host, const QString& scriptText) {
    ScriptControl = &host;
    try {
        const QString name = QStringLiteral("Module%1").arg(host.modules().count());
        ScriptModule = host.modules().add(name);
        ScriptModule->addCode(scriptText);
        return true;
    } catch (const vbs::ScriptQuit&) {
        return false; // ended on purpose while loading: no menu, and no failure to report
    } catch (const vbs::ScriptHostError&) {
        if (ShowErrors) {
            vbs::ScriptErrorInfo& error = host.error();
            const ScriptFailure reported{ScriptFailure::Stage::Load, error,
                                         sourcePlaceOf(*this, error)};
            reportFailure(*this, reported,
                          formatMessage(kLoadMessage, QStringList{PlugInName()}
                                                          << errorDetails(error, reported.place)));
            error.clear();
        }
        return false;
    }
}

void CallExecuteHandler(TSendPlugInItem& item) {
    callHandler(item, item.GetExecuteHandlerName(), {}, true, ScriptFailure::Stage::Execute,
                kExecuteMessage, true);
}

void CallUpdateHandler(TSendPlugInItem& item, vbs::Ref<vbs::Dispatch> menuItem) {
    const TSendPlugIn* plugIn = item.GetPlugIn();
    std::vector<vbs::Variant> args;
    args.emplace_back(std::move(menuItem));
    callHandler(item, item.GetUpdateHandlerName(), std::move(args), plugIn && plugIn->ShowErrors,
                ScriptFailure::Stage::Update, kUpdateMessage, false);
}

} // namespace rv
