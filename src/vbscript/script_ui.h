// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user-interface seam of the engine: MsgBox and InputBox go through the ScriptUi the host
// was given (ScriptHost::setUi). The editor gives one bound to its window and its prompter, the
// console host one on standard output and input, tests their own.

#include <QString>

#include <optional>

namespace rv::vbs {

class ScriptUi {
public:
    virtual ~ScriptUi() = default;

    // MsgBox. `buttons` is the script's second argument as given (button set, icon, default
    // button, modality: vbOKOnly, vbYesNo + vbQuestion, ...); the result is the id of the
    // button pressed (vbOK 1, vbCancel 2, vbAbort 3, vbRetry 4, vbIgnore 5, vbYes 6, vbNo 7).
    // `ownerWindow` is the host's SitehWnd (0: none).
    virtual int msgBox(const QString& prompt, int buttons, const QString& title,
                       quintptr ownerWindow) = 0;

    // InputBox: the text entered, or nothing when the user cancelled (the script then gets
    // Empty).
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText, quintptr ownerWindow) = 0;

    // WScript.Shell's Popup: `type` as MsgBox's buttons. A UI that can close the box after
    // `seconds` (when above 0) answers -1 then; by default the box is a MsgBox.
    virtual int popup(const QString& text, int seconds, const QString& title, int type,
                      quintptr ownerWindow);
};

// Shows nothing: MsgBox answers OK (or the first button), InputBox is cancelled. The host's
// UI until another is set.
class SilentScriptUi final : public ScriptUi {
public:
    int msgBox(const QString& prompt, int buttons, const QString& title,
               quintptr ownerWindow) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText, quintptr ownerWindow) override;
};

} // namespace rv::vbs
