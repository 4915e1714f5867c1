// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared pieces of the menu and script tests: a prompter that records the boxes, a host
// object scripts write to, and plug-ins built in code.

#include "document/send_plugin.h"
#include "plugin_items.h"
#include "qt_print.h"
#include "scripting/prompter.h"
#include "vbscript/dispatch.h"
#include "vbscript/script_host.h"

#include <QStringList>

#include <memory>

namespace rv::test {

// Records every box instead of showing it; answers with the first button.
class RecordingPrompter : public Prompter {
public:
    int MessageBox(const QString& text, MessageKind, MessageButtons buttons, int) override {
        Record(text);
        return buttonIds(buttons).front();
    }
    void StandardErrorBox(const QString& text) override { Record(text); }

    QStringList boxes;

protected:
    virtual void Record(const QString& text) { boxes << text; }
};

// Installs a recording prompter for the life of the scope.
class PrompterScope {
public:
    explicit PrompterScope(
        std::unique_ptr<RecordingPrompter> recorder = std::make_unique<RecordingPrompter>()) {
        m_recorder = recorder.get();
        m_previous = setPrompter(std::move(recorder));
    }
    ~PrompterScope() { setPrompter(std::move(m_previous)); }
    QStringList& boxes() { return m_recorder->boxes; }

private:
    RecordingPrompter* m_recorder;
    std::unique_ptr<Prompter> m_previous;
};

// A host object "Log" whose Add method records what handlers did; Kept holds any value across
// script hosts, as Rivelin's objects do.
class LogObject : public vbs::DispatchObject {
public:
    LogObject() : DispatchObject(members()) {}
    QStringList entries;
    vbs::Variant kept;

private:
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("Log"));
            t.method(QStringLiteral("Add"), [](DispatchObject& self, vbs::Args args) {
                static_cast<LogObject&>(self).entries << args[0].toString();
                return vbs::Variant();
            });
            t.property(
                QStringLiteral("Kept"),
                [](DispatchObject& self, vbs::Args) { return static_cast<LogObject&>(self).kept; },
                [](DispatchObject& self, vbs::Args, const vbs::Variant& value) {
                    static_cast<LogObject&>(self).kept = value;
                });
            return t;
        }();
        return table;
    }
};

// A script host as the test menus set one up, with the log object added under "Log".
inline std::unique_ptr<vbs::ScriptHost> makeHost(vbs::Ref<LogObject> log) {
    auto host = std::make_unique<vbs::ScriptHost>();
    host->setLanguage(QStringLiteral("VBScript"));
    host->reset();
    host->addObject(QStringLiteral("Log"), log, true);
    return host;
}

} // namespace rv::test
