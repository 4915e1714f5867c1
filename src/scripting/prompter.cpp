// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripting/prompter.h"

#include "document/error.h"

#include <cstdio>
#include <vector>

namespace rv {

namespace {

std::unique_ptr<Prompter>& current() {
    static std::unique_ptr<Prompter> instance = std::make_unique<ConsolePrompter>();
    return instance;
}

} // namespace

std::vector<int> buttonIds(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return {IdOk};
    case MessageButtons::OkCancel:
        return {IdOk, IdCancel};
    case MessageButtons::YesNo:
        return {IdYes, IdNo};
    case MessageButtons::AbortRetryIgnore:
        return {IdAbort, IdRetry, IdIgnore};
    case MessageButtons::RetryCancel:
        return {IdRetry, IdCancel};
    case MessageButtons::YesNoCancel:
        return {IdYes, IdNo, IdCancel};
    }
    return {IdOk};
}

int ConsolePrompter::MessageBox(const QString& text, MessageKind, MessageButtons buttons,
                                int defaultButton) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    const std::vector<int> ids = buttonIds(buttons);
    return defaultButton >= 1 && defaultButton <= int(ids.size())
               ? ids[std::size_t(defaultButton - 1)]
               : ids.front();
}

void ConsolePrompter::StandardErrorBox(const QString& text) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

std::optional<QStringList> Prompter::FileDialog(const FileDialogRequest&) {
    return std::nullopt;
}

std::optional<int> Prompter::AskInteger(const QString&, const QString&, int) {
    return std::nullopt;
}

std::optional<QString> Prompter::AskText(const QString&, const QString&, const QString&) {
    return std::nullopt;
}

void Prompter::AboutBox(const QString&, const QString& text) {
    MessageBox(text, MessageKind::Information, MessageButtons::Ok, 1);
}

void Prompter::Beep() {}

Prompter& prompter() {
    return *current();
}

std::unique_ptr<Prompter> setPrompter(std::unique_ptr<Prompter> prompter) {
    return std::exchange(current(), std::move(prompter));
}

int ShowMessageBox(const QString& text, MessageKind kind, MessageButtons buttons,
                   int defaultButton) {
    return prompter().MessageBox(text, kind, buttons, defaultButton);
}

int ShowErrorBox(const QString& text) {
    return ShowMessageBox(text, MessageKind::Error, MessageButtons::Ok, 1);
}

int ShowWarningBox(const QString& text, MessageButtons buttons, int defaultButton) {
    return ShowMessageBox(text, MessageKind::Warning, buttons, defaultButton);
}

int AskYesNoCancel(const QString& text) {
    return ShowMessageBox(text, MessageKind::Question, MessageButtons::YesNoCancel, 1);
}

QString standardErrorText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowStandardError(const std::exception& error) {
    if (const auto* own = dynamic_cast<const rv::Error*>(&error)) {
        if (own->className() != u"EAbort")
            prompter().StandardErrorBox(standardErrorText(own->message()));
        return;
    }
    prompter().StandardErrorBox(standardErrorText(QString::fromUtf8(error.what())));
}

} // namespace rv
