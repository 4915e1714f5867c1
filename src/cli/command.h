// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <span>

namespace rv::cli {

// A subcommand of rvplg: takes its own arguments (without the command name), writes its output
// and returns the exit status. Failures are thrown as rv::Error and reported by main.
using CommandFunction = int (*)(const QStringList& arguments);

struct Command {
    const char* name;
    const char* usage;
    const char* summary;
    CommandFunction run;
    bool needsWidgets = false; // runs menus offscreen
};

// Thrown for wrong arguments: the message is printed with the command's usage, and the tool
// ends with kUsageStatus.
struct UsageError {
    QString message;
};
inline constexpr int kUsageStatus = 2;

// info, dump, build and script: the commands that read and write plug-in files
// (document_commands.cpp), which need Qt Core alone.
std::span<const Command> fileCommands();

int runMenu(const QStringList& arguments);
int runApi(const QStringList& arguments);
int runCheck(const QStringList& arguments);

// The command of that name among those given; null for none.
const Command* findCommandIn(std::span<const Command> commands, const QString& name);

// Runs a command, reporting a usage error (kUsageStatus) or a failure (1) on standard error
// (run_command.cpp).
int runCommand(const Command& command, const QStringList& arguments);
// Texts go to the terminal with their control characters escaped.
void printError(const QString& message);
// Qt's own messages (image reader warnings and the like) would come before ours; the user
// sees ours alone.
void dropQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Output helpers: text goes out as UTF-8.
void writeOut(const QByteArray& bytes);
void writeOut(const QString& text);

} // namespace rv::cli
