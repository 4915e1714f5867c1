// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console_channel.h"

namespace rv::cli {

bool ConsoleChannel::read(QString& text) {
    // A line at a time, so that a script reading a terminal sees each line once it is typed.
    if (stream_.atEnd())
        return false;
    text += stream_.readLine();
    text += QLatin1Char('\n');
    return true;
}

void ConsoleChannel::write(QStringView text) {
    stream_ << text;
    stream_.flush();
}

} // namespace rv::cli
