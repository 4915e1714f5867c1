// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's prompter: real message boxes and dialogs, modal to the application, and the
// script engine's MsgBox and InputBox shown through the same prompter.

#include "scripting/prompter.h"
#include "vbscript/script_ui.h"

#include <memory>

namespace rv::app {

class WidgetPrompter : public Prompter {
public:
    // caption: the application title as it stood before the program set its own.
    explicit WidgetPrompter(QString caption);

    int MessageBox(const QString& text, MessageKind kind, MessageButtons buttons,
                   int defaultButton) override;
    void StandardErrorBox(const QString& text) override;
    std::optional<QStringList> FileDialog(const FileDialogRequest& request) override;
    std::optional<int> AskInteger(const QString& title, const QString& label, int value) override;
    std::optional<QString> AskText(const QString& title, const QString& label,
                                   const QString& value) override;
    void AboutBox(const QString& title, const QString& text) override;
    void Beep() override;

private:
    QString m_caption;
};

// The box caption of the shared message-box routine: the program file's name without folder
// and extension, every character after the first in lower case.
QString DefaultApplicationCaption(const QString& programPath);

// Converts a "Description|*.ext|..." filter to the form of Qt's file dialogs.
QString QtFileFilter(const QString& filter);

// MsgBox and InputBox of scripts, through the current prompter.
class PrompterScriptUi : public vbs::ScriptUi {
public:
    int msgBox(const QString& prompt, int buttons, const QString& title,
               quintptr ownerWindow) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText, quintptr ownerWindow) override;
};

} // namespace rv::app
