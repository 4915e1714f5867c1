// SPDX-License-Identifier: GPL-3.0-or-later
// `rvplg check FILE... [--format text|json|sarif] [--werror] [--rivelin] [--db FILE]`: the
// static checks of plug-ins and of plain VBScript files, for scripts and CI.

#include "apitree/help_database.h"
#include "apitree/help_location.h"
#include "check/object_model.h"
#include "check/plugin_check.h"
#include "cli/check_report.h"
#include "cli/command.h"
#include "cli/command_vbs.h"
#include "document/bounded_read.h"
#include "document/error.h"
#include "document/send_plugin.h"

#include <QFile>

namespace rv::cli {

namespace {

struct CheckOptions {
    QStringList files;
    QString format = QStringLiteral("text");
    bool werror = false;
    bool rivelin = false;
    QString database;
};

CheckOptions parseCheckOptions(const QStringList& arguments) {
    CheckOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--format" && i + 1 < arguments.size())
            options.format = arguments[++i];
        else if (argument == u"--db" && i + 1 < arguments.size())
            options.database = arguments[++i];
        else if (argument == u"--werror")
            options.werror = true;
        else if (argument == u"--rivelin")
            options.rivelin = true;
        else if (argument.startsWith(u"--"))
            throw UsageError{QStringLiteral("unexpected argument \"%1\"").arg(argument)};
        else
            options.files << argument;
    }
    if (options.files.isEmpty())
        throw UsageError{QStringLiteral("no file given")};
    if (options.format != u"text" && options.format != u"json" && options.format != u"sarif")
        throw UsageError{QStringLiteral("unknown format \"%1\"").arg(options.format)};
    if (options.database.isEmpty())
        options.database = apitree::HelpDatabaseLocation();
    return options;
}

// Without the help database the checks go on, saying nothing about members and types.
check::ObjectModel loadModel(const QString& path) {
    try {
        apitree::HelpDatabase database;
        database.Open(path);
        return check::ObjectModel::Load(database);
    } catch (const rv::Error& error) {
        printError(
            QStringLiteral("rvplg: %1 (members and types are not checked)").arg(error.message()));
    }
    return {};
}

bool isScriptFile(const QString& path) {
    return path.endsWith(QStringLiteral(".vbs"), Qt::CaseInsensitive);
}

check::Problems checkScriptFile(const QString& path, check::ObjectModel& model, bool rivelin) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw rv::Error(QStringLiteral("EFOpenError"),
                        QStringLiteral("%1: %2").arg(path, file.errorString()));
    const QString text = QString::fromUtf8(
        readAtMost(file, readLimits().script, QStringLiteral("file \"%1\"").arg(path)));
    return check::CheckScriptFile(text, model,
                                  check::ConsoleHost(model, wscriptMemberNames(), rivelin));
}

} // namespace

int runCheck(const QStringList& arguments) {
    const CheckOptions options = parseCheckOptions(arguments);
    check::ObjectModel model = loadModel(options.database);
    std::vector<CheckedFile> checked;
    std::vector<std::unique_ptr<TSendPlugIn>> plugIns; // the problems point at their items
    bool unreadable = false;
    for (const QString& path : options.files) {
        try {
            if (isScriptFile(path)) {
                checked.push_back({path, false, checkScriptFile(path, model, options.rivelin)});
                continue;
            }
            auto plugIn = std::make_unique<TSendPlugIn>();
            plugIn->LoadFromFile(path);
            checked.push_back({path, true, check::CheckPlugIn(*plugIn, model)});
            plugIns.push_back(std::move(plugIn));
        } catch (const rv::Error& error) {
            printError(error.message());
            unreadable = true;
        }
    }
    if (options.format == u"json")
        writeOut(JsonReport(checked));
    else if (options.format == u"sarif")
        writeOut(SarifReport(checked, QStringLiteral(RV_VERSION)));
    else
        writeOut(TextReport(checked));
    const bool failed = std::any_of(checked.begin(), checked.end(), [&](const CheckedFile& file) {
        return check::HasFailures(file.problems, options.werror);
    });
    return unreadable || failed ? 1 : 0;
}

} // namespace rv::cli
