// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every message box the system shows goes through one replaceable prompter: the editor shows
// real boxes, the command-line tool writes to standard error, tests answer them.

#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace rv {

// Kinds, in the order of the shared message-box routine: the icon shown.
enum class MessageKind { Warning, Error, Information, Question, Custom };
enum class MessageButtons { Ok, OkCancel, YesNo, AbortRetryIgnore, RetryCancel, YesNoCancel };
// The standard identifiers of the buttons.
enum DialogResult : int {
    IdOk = 1,
    IdCancel = 2,
    IdAbort = 3,
    IdRetry = 4,
    IdIgnore = 5,
    IdYes = 6,
    IdNo = 7
};

// What a file dialog asks for. The filter is in the "Description|*.ext|..." form.
struct FileDialogRequest {
    enum class Mode { Open, OpenMultiple, Save };
    Mode mode = Mode::Open;
    QString title; // empty: the dialog's own default title
    QString filter;
    QString defaultExtension; // with its period
    QString initialFolder;
    QString fileName;
    bool overwritePrompt = false;
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // A modal box with the kind's icon and the buttons; default button 1 to 4 is the first to
    // fourth button. Returns the identifier of the button pressed.
    virtual int MessageBox(const QString& text, MessageKind kind, MessageButtons buttons,
                           int defaultButton) = 0;
    // The application's standard error box (stop icon, OK) with a text already completed by
    // standardErrorText.
    virtual void StandardErrorBox(const QString& text) = 0;

    // A file dialog; the chosen full paths, or nothing when the user cancelled. Prompters
    // without dialogs cancel.
    virtual std::optional<QStringList> FileDialog(const FileDialogRequest& request);
    // A one-line prompt for a whole number; nothing when cancelled.
    virtual std::optional<int> AskInteger(const QString& title, const QString& label, int value);
    // A one-line prompt for a text; nothing when cancelled.
    virtual std::optional<QString> AskText(const QString& title, const QString& label,
                                           const QString& value);
    // The program's About box.
    virtual void AboutBox(const QString& title, const QString& text);
    // The sound of a refused command; prompters without sound stay silent.
    virtual void Beep();
};

// Writes boxes to standard error and answers with the default button.
class ConsolePrompter : public Prompter {
public:
    int MessageBox(const QString& text, MessageKind kind, MessageButtons buttons,
                   int defaultButton) override;
    void StandardErrorBox(const QString& text) override;
};

Prompter& prompter();
// Installs a prompter and returns the previous one (a console prompter at start).
std::unique_ptr<Prompter> setPrompter(std::unique_ptr<Prompter> prompter);

// The button identifiers of a set, in order.
std::vector<int> buttonIds(MessageButtons buttons);

int ShowMessageBox(const QString& text, MessageKind kind, MessageButtons buttons,
                   int defaultButton);
int ShowErrorBox(const QString& text);
int ShowWarningBox(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                   int defaultButton = 1);
int AskYesNoCancel(const QString& text);

// The text of the standard error box: the error's own text, with a period appended when its
// last character sorts after the period.
QString standardErrorText(const QString& message);
// Shows an error that escaped an event handler in the standard error box; a silent abort
// (class EAbort) shows nothing.
void ShowStandardError(const std::exception& error);

} // namespace rv
