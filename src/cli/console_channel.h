// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console host's standard streams as channels of the engine's TextStream: WScript.StdIn
// reads lines of the host's input, StdOut and StdErr write to its output and error (lines
// ended with LF, as a terminal expects).

#include "vbscript/text_channel.h"

#include <QTextStream>

namespace rv::cli {

class ConsoleChannel final : public vbs::TextChannel {
public:
    explicit ConsoleChannel(QTextStream& stream) : stream_(stream) {}

    bool read(QString& text) override;
    void write(QStringView text) override;
    void close() override {}
    QStringView lineBreak() const override { return u"\n"; }

private:
    QTextStream& stream_;
};

} // namespace rv::cli
