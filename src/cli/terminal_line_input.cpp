// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_line_input.h"

#include "cli/line_input.h"

#include <cstdlib>

#include <editline/readline.h>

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

void useTerminalLineEditing() {
    provideTerminalLineInput(
        []() -> std::unique_ptr<LineInput> { return std::make_unique<EditLineInput>(); });
}

} // namespace rv::cli
