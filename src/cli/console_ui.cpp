// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console_ui.h"

namespace rv::cli {

int ConsoleUi::msgBox(const QString& prompt, int buttons, const QString&, quintptr) {
    out_ << prompt << Qt::endl;
    // The first button of the set answers: OK, OK, Abort, Yes, Yes, Retry.
    static const int firstButton[] = {1, 1, 3, 6, 6, 4};
    const int set = buttons & 0xF;
    return set < 6 ? firstButton[set] : 1;
}

std::optional<QString> ConsoleUi::inputBox(const QString& prompt, const QString&, const QString&,
                                           quintptr) {
    out_ << prompt << Qt::endl;
    if (in_.atEnd())
        return std::nullopt;
    return in_.readLine();
}

} // namespace rv::cli
