// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that read and write plug-in files.

#include "cli/command.h"
#include "cli/terminal_text.h"
#include "document/bounded_read.h"
#include "document/error.h"
#include "document/plugin_json.h"
#include "document/send_plugin.h"

#include <QFile>

#include <cstdio>

namespace rv::cli {

namespace {

void expectArguments(const QStringList& arguments, qsizetype count) {
    if (arguments.size() != count)
        throw UsageError{
            QStringLiteral("expected %1 argument(s), got %2").arg(count).arg(arguments.size())};
}

std::unique_ptr<TSendPlugIn> loadPlugIn(const QString& path) {
    auto plugIn = std::make_unique<TSendPlugIn>();
    plugIn->LoadFromFile(path);
    return plugIn;
}

QByteArray readInput(const QString& path) {
    QFile file;
    const bool opened = path == u"-" ? file.open(stdin, QIODevice::ReadOnly)
                                     : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened)
        throw rv::Error(
            QStringLiteral("EFOpenError"),
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    return readAtMost(file, readLimits().json,
                      path == u"-" ? QStringLiteral("standard input")
                                   : QStringLiteral("file \"%1\"").arg(path));
}

int runInfo(const QStringList& arguments) {
    expectArguments(arguments, 1);
    const auto plugIn = loadPlugIn(arguments[0]);
    const QString text =
        QStringLiteral("Name:     %1\nID:       %2\nVersion:  %3.%4.%5.%6\nCreator:  %7\n"
                       "Items:    %8 (%9 at the top level)\nImages:   %10\nDigest:   %11\n")
            .arg(terminalText(plugIn->PlugInName()), plugIn->PlugInID())
            .arg(plugIn->VerMajor())
            .arg(plugIn->VerMinor())
            .arg(plugIn->VerRelease())
            .arg(plugIn->VerBuild())
            .arg(terminalText(plugIn->Creator()))
            .arg(plugIn->Items().TotalCount())
            .arg(plugIn->Items().Count())
            .arg(plugIn->Images().Count())
            .arg(plugIn->GetDigest());
    writeOut(text);
    return 0;
}

int runDump(const QStringList& arguments) {
    expectArguments(arguments, 1);
    writeOut(plugInToJson(*loadPlugIn(arguments[0])));
    return 0;
}

int runBuild(const QStringList& arguments) {
    expectArguments(arguments, 2);
    const auto plugIn = plugInFromJson(readInput(arguments[0]));
    plugIn->SaveToFile(arguments[1], false);
    return 0;
}

int runScript(const QStringList& arguments) {
    expectArguments(arguments, 1);
    writeOut(loadPlugIn(arguments[0])->GetScriptText());
    return 0;
}

const Command kFileCommands[] = {
    {"info", "info FILE", "name, ID, version, creator, item and image counts, digest", runInfo},
    {"dump", "dump FILE", "the whole plug-in as JSON on standard output", runDump},
    {"build", "build JSON|- OUT", "writes the plug-in that the JSON describes", runBuild},
    {"script", "script FILE", "the assembled script text on standard output", runScript},
};

} // namespace

std::span<const Command> fileCommands() {
    return kFileCommands;
}

const Command* findCommandIn(std::span<const Command> commands, const QString& name) {
    for (const Command& command : commands)
        if (name == QLatin1StringView(command.name))
            return &command;
    return nullptr;
}

} // namespace rv::cli
