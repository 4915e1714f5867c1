// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading command lines: with line editing and history when standard input is a terminal,
// plain lines otherwise (so that a script of commands can be piped in).

#include <QString>
#include <QTextStream>

#include <memory>
#include <optional>

namespace rv::cli {

class LineInput {
public:
    virtual ~LineInput() = default;
    // The next line without its end; nothing at the end of input.
    virtual std::optional<QString> read(const QString& prompt) = 0;
};

// Plain lines from a stream; the prompt is not shown.
class StreamLineInput final : public LineInput {
public:
    explicit StreamLineInput(QTextStream& in) : in_(in) {}
    std::optional<QString> read(const QString& prompt) override;

private:
    QTextStream& in_;
};

// Line editing on the terminal when standard input is one and the program provides it (see
// provideTerminalLineInput), else plain lines from `in`.
std::unique_ptr<LineInput> consoleLineInput(QTextStream& in);

// Line editing comes from libedit, which only rvplg-full links (terminal_line_input.cpp): the
// program for plug-in files and plain script runs starts without it and its libraries.
using TerminalLineInput = std::unique_ptr<LineInput> (*)();
void provideTerminalLineInput(TerminalLineInput make);

} // namespace rv::cli
