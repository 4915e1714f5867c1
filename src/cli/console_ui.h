// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vbscript/script_ui.h"

#include <QTextStream>

namespace rv::cli {

// MsgBox and InputBox in a terminal: MsgBox writes its prompt to the output and answers with
// the first button of its set; InputBox writes its prompt and reads a line (cancelled at the end
// of the input).
class ConsoleUi final : public vbs::ScriptUi {
public:
    ConsoleUi(QTextStream& out, QTextStream& in) : out_(out), in_(in) {}

    int msgBox(const QString& prompt, int buttons, const QString& title,
               quintptr ownerWindow) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText, quintptr ownerWindow) override;

private:
    QTextStream& out_;
    QTextStream& in_;
};

} // namespace rv::cli
