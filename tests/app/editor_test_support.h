#pragma once

// Shared by the editor's tests: a prompter that answers boxes and dialogs from a script of
// answers and records what was asked, and a main window without Rivelin.

#include "app/main_window.h"
#include "document/send_plugin.h"
#include "plugin_items.h"
#include "qt_print.h"
#include "scripting/host_link.h"
#include "scripting/prompter.h"
#include "vbscript/dispatch.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <deque>
#include <memory>
#include <optional>

namespace rv::test {

class ScriptedPrompter : public Prompter {
public:
    int MessageBox(const QString& text, MessageKind, MessageButtons buttons,
                   int defaultButton) override {
        boxes << text;
        if (!answers.empty()) {
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        }
        const std::vector<int> ids = buttonIds(buttons);
        return defaultButton >= 1 && defaultButton <= int(ids.size())
                   ? ids[std::size_t(defaultButton - 1)]
                   : ids.front();
    }
    void StandardErrorBox(const QString& text) override { errors << text; }
    std::optional<QStringList> FileDialog(const FileDialogRequest& request) override {
        dialogs.push_back(request);
        if (files.empty())
            return std::nullopt;
        std::optional<QStringList> answer = std::move(files.front());
        files.pop_front();
        return answer;
    }
    std::optional<int> AskInteger(const QString& title, const QString& label, int value) override {
        prompts << QStringLiteral("%1|%2|%3").arg(title, label).arg(value);
        if (numbers.empty())
            return std::nullopt;
        const int answer = numbers.front();
        numbers.pop_front();
        return answer;
    }
    void AboutBox(const QString& title, const QString& text) override {
        boxes << title + u'\n' + text;
    }
    void Beep() override { ++beeps; }

    QStringList boxes;  // message boxes, in order
    QStringList errors; // standard error boxes
    QStringList prompts;
    std::vector<FileDialogRequest> dialogs;
    std::deque<int> answers;       // message box answers, else the default
    std::deque<QStringList> files; // file dialog answers, else cancelled
    std::deque<int> numbers;       // AskInteger answers, else cancelled
    int beeps = 0;
};

// Installs a scripted prompter for the life of the scope.
class PrompterScope {
public:
    PrompterScope() {
        auto scripted = std::make_unique<ScriptedPrompter>();
        m_prompter = scripted.get();
        m_previous = setPrompter(std::move(scripted));
    }
    ~PrompterScope() { setPrompter(std::move(m_previous)); }
    ScriptedPrompter* operator->() const { return m_prompter; }
    ScriptedPrompter& get() const { return *m_prompter; }

private:
    ScriptedPrompter* m_prompter;
    std::unique_ptr<Prompter> m_previous;
};

// Stands in for Rivelin's application object: scripts set its StatusText.
class RivelinStub : public vbs::DispatchObject {
public:
    RivelinStub() : DispatchObject(members()) {}
    QString statusText;

private:
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("Application"));
            t.property(
                QStringLiteral("StatusText"),
                [](DispatchObject& self, vbs::Args) {
                    return vbs::Variant(static_cast<RivelinStub&>(self).statusText);
                },
                [](DispatchObject& self, vbs::Args, const vbs::Variant& value) {
                    static_cast<RivelinStub&>(self).statusText = value.toString();
                });
            return t;
        }();
        return table;
    }
};

// A window without the D-Bus link: scripts see the stub (or nothing) as "Rivelin".
inline app::MainWindowOptions withoutHost(const QString& file = {},
                                          vbs::Ref<vbs::Dispatch> rivelin = {}) {
    app::MainWindowOptions options;
    options.hostLink = [] { return std::unique_ptr<scripting::HostLink>(); };
    options.hostObject = std::move(rivelin);
    options.fileArgument = file;
    return options;
}

// Shows the window and lets its first show complete (the command-line file opens then).
inline void showWindow(app::TForm_Main& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QTest::qWait(1);
    QApplication::processEvents();
    window.UpdateActions();
}

} // namespace rv::test
