// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widget_prompter.h"

#include "app/app_info.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace rv::app {

namespace {

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Question:
        return QMessageBox::Question;
    case MessageKind::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton standardButtonOf(int id) {
    switch (id) {
    case IdOk:
        return QMessageBox::Ok;
    case IdCancel:
        return QMessageBox::Cancel;
    case IdAbort:
        return QMessageBox::Abort;
    case IdRetry:
        return QMessageBox::Retry;
    case IdIgnore:
        return QMessageBox::Ignore;
    case IdYes:
        return QMessageBox::Yes;
    case IdNo:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// A window a box can stand over: not a menu, a tooltip or a drop-down being closed.
bool canOwnBox(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return window->isVisible() && type != Qt::Popup && type != Qt::ToolTip &&
           type != Qt::SplashScreen;
}

// The window a box opens centred on: the active one, a popup's owner window, else a visible
// main window; brought to the front first, as the shared routine does.
QWidget* frontWindow() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    while (window && !canOwnBox(window))
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!window) {
        const QWidgetList tops = QApplication::topLevelWidgets();
        const auto main = std::find_if(tops.begin(), tops.end(), [](QWidget* top) {
            return canOwnBox(top) && top->inherits("QMainWindow");
        });
        const auto any = std::find_if(tops.begin(), tops.end(), canOwnBox);
        window = main != tops.end() ? *main : any != tops.end() ? *any : nullptr;
    }
    if (window) {
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
    }
    return window;
}

} // namespace

WidgetPrompter::WidgetPrompter(QString caption) : m_caption(std::move(caption)) {}

int WidgetPrompter::MessageBox(const QString& text, MessageKind kind, MessageButtons buttons,
                               int defaultButton) {
    QMessageBox box(iconOf(kind), m_caption, text, QMessageBox::NoButton, frontWindow());
    box.setWindowModality(Qt::ApplicationModal);
    const std::vector<int> ids = buttonIds(buttons);
    std::vector<QAbstractButton*> made;
    for (const int id : ids)
        made.push_back(box.addButton(standardButtonOf(id)));
    const int defaultIndex =
        defaultButton >= 1 && defaultButton <= int(ids.size()) ? defaultButton - 1 : 0;
    box.setDefaultButton(static_cast<QPushButton*>(made[std::size_t(defaultIndex)]));
    box.exec();
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (box.clickedButton() == made[i])
            return ids[i];
    }
    // Closed without a button: Cancel where there is one, else the only answer.
    for (const int id : ids) {
        if (id == IdCancel)
            return id;
    }
    return ids.size() == 1 ? ids.front() : IdCancel;
}

void WidgetPrompter::StandardErrorBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), text,
                    QMessageBox::Ok, frontWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString QtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        // Qt reads the patterns from the parentheses; a description that shows them already
        // keeps its own text.
        entries << (description.contains(u'(')
                        ? description
                        : QStringLiteral("%1 (%2)").arg(description, patterns));
    }
    return entries.join(QStringLiteral(";;"));
}

std::optional<QStringList> WidgetPrompter::FileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(frontWindow(), request.title, request.initialFolder,
                       QtFileFilter(request.filter));
    dialog.setAcceptMode(request.mode == FileDialogRequest::Mode::Save ? QFileDialog::AcceptSave
                                                                       : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mode == FileDialogRequest::Mode::OpenMultiple
                           ? QFileDialog::ExistingFiles
                           : QFileDialog::AnyFile);
    if (request.mode == FileDialogRequest::Mode::Open)
        dialog.setFileMode(QFileDialog::ExistingFile);
    if (!request.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(
            request.defaultExtension.mid(request.defaultExtension.startsWith(u'.') ? 1 : 0));
    if (!request.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles();
}

std::optional<int> WidgetPrompter::AskInteger(const QString& title, const QString& label,
                                              int value) {
    bool ok = false;
    const int result = QInputDialog::getInt(frontWindow(), title, label, value, 1,
                                            std::numeric_limits<int>::max(), 1, &ok);
    return ok ? std::optional<int>(result) : std::nullopt;
}

std::optional<QString> WidgetPrompter::AskText(const QString& title, const QString& label,
                                               const QString& value) {
    bool ok = false;
    const QString result =
        QInputDialog::getText(frontWindow(), title, label, QLineEdit::Normal, value, &ok);
    return ok ? std::optional<QString>(result) : std::nullopt;
}

void WidgetPrompter::AboutBox(const QString& title, const QString& text) {
    QMessageBox::about(frontWindow(), QStringLiteral("About %1").arg(title), text);
}

void WidgetPrompter::Beep() {
    QApplication::beep();
}

QString DefaultApplicationCaption(const QString& programPath) {
    const QString name = QFileInfo(programPath).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

// MsgBox's second argument: the button set in the low bits, the icon, the default button.
int PrompterScriptUi::msgBox(const QString& prompt, int buttons, const QString&, quintptr) {
    static const MessageButtons sets[] = {
        MessageButtons::Ok,          MessageButtons::OkCancel, MessageButtons::AbortRetryIgnore,
        MessageButtons::YesNoCancel, MessageButtons::YesNo,    MessageButtons::RetryCancel};
    const int set = buttons & 0x7;
    const MessageButtons buttonSet = set < 6 ? sets[set] : MessageButtons::Ok;
    MessageKind kind = MessageKind::Custom;
    switch (buttons & 0x70) {
    case 0x10:
        kind = MessageKind::Error;
        break;
    case 0x20:
        kind = MessageKind::Question;
        break;
    case 0x30:
        kind = MessageKind::Warning;
        break;
    case 0x40:
        kind = MessageKind::Information;
        break;
    }
    const int defaultButton = ((buttons & 0x300) >> 8) + 1;
    return prompter().MessageBox(prompt, kind, buttonSet, defaultButton);
}

std::optional<QString> PrompterScriptUi::inputBox(const QString& prompt, const QString& title,
                                                  const QString& defaultText, quintptr) {
    return prompter().AskText(title, prompt, defaultText);
}

} // namespace rv::app
