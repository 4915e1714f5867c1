// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/script_ui.h"

namespace rv::vbs {

int ScriptUi::popup(const QString& text, int, const QString& title, int type,
                    quintptr ownerWindow) {
    return msgBox(text, type, title, ownerWindow);
}

int SilentScriptUi::msgBox(const QString&, int buttons, const QString&, quintptr) {
    // The first button of the set: OK, OK, Abort, Yes, Yes, Retry.
    static const int firstButton[] = {1, 1, 3, 6, 6, 4};
    const int set = buttons & 0xF;
    return set < 6 ? firstButton[set] : 1;
}

std::optional<QString> SilentScriptUi::inputBox(const QString&, const QString&, const QString&,
                                                quintptr) {
    return std::nullopt;
}

} // namespace rv::vbs
