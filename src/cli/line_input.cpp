// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_input.h"

#include <cstdio>
#include <cstdlib>

#include <editline/readline.h>
#include <unistd.h>

namespace rv::cli {

namespace {

// libedit's readline: one per process, history kept for the session.
class EditLineInput final : public LineInput {
public:
    std::optional<QString> read(const QString& prompt) override {
        char* line = readline(prompt.toLocal8Bit().constData());
        if (!line)
            return std::nullopt;
        const QString text = QString::fromLocal8Bit(line);
        if (!text.trimmed().isEmpty())
            add_history(line);
        std::free(line);
        return text;
    }
};

} // namespace

std::optional<QString> StreamLineInput::read(const QString&) {
    QString line;
    if (!in_.readLineInto(&line))
        return std::nullopt;
    return line;
}

std::unique_ptr<LineInput> consoleLineInput(QTextStream& in) {
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
        return std::make_unique<EditLineInput>();
    return std::make_unique<StreamLineInput>(in);
}

} // namespace rv::cli
