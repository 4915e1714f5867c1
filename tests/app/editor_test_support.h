// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the editor's tests: a prompter that answers boxes and dialogs from a script of
// answers and records what was asked, a main window without Rivelin, and a fixture holding such
// a window with a plug-in built in the test.

#include "app/item_panel.h"
#include "app/main_window.h"
#include "app/properties_panel.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"
#include "document/send_plugin.h"
#include "plugin_items.h"
#include "qt_print.h"
#include "scripting/host_link.h"
#include "scripting/prompter.h"
#include "vbscript/dispatch.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>

namespace rv::test {

// The sample plug-in shipped with the editor.
inline const QString kDemo = QStringLiteral(RV_SOURCE_DIR "/resources/samples/demo.rvplg");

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
}

// A shown window with a new plug-in whose items the test replaces, answering through the
// prompter for its whole life.
class EditorFixture : public ::testing::Test {
public:
    void SetUp() override {
        window = std::make_unique<app::TForm_Main>(withoutHost());
        showWindow(*window);
        ASSERT_TRUE(window->NewPlugIn());
    }
    void TearDown() override {
        if (window->PlugIn())
            window->PlugIn()->MarkUnmodified(); // no save question on the way out
        window.reset();
    }

    TSendPlugIn& plugIn() { return *window->PlugIn(); }
    app::ItemPanel& items() { return *window->ItemControls; }
    app::PropertiesPanel& properties() { return *window->PropertiesControls; }

    // Replaces the plug-in's items by "A" to "C" at the top, "A1" to "A3" under "A", and "B1"
    // under "B", then shows it as a freshly opened one.
    void UseTree() {
        plugIn().Items().Clear();
        for (const char* top : {"A", "B", "C"})
            plugIn().Items().Add()->SetCaption(QString::fromLatin1(top));
        for (const char* sub : {"A1", "A2", "A3"})
            item("A")->Items().Add()->SetCaption(QString::fromLatin1(sub));
        item("B")->Items().Add()->SetCaption(QStringLiteral("B1"));
        window->ShowPlugIn();
    }

    // The item with the caption, anywhere in the tree.
    TSendPlugInItem* item(const QString& caption) { return find(plugIn().Items(), caption); }

    // Runs a command as the user would: its enabled state has followed the last change.
    void Trigger(QAction* action) {
        QApplication::processEvents();
        action->trigger();
    }

    void Select(const QString& caption) {
        TSendPlugInItem* chosen = item(caption);
        ASSERT_NE(chosen, nullptr) << qPrintable(caption);
        window->RebuildShortcutList(chosen);
    }

    // The tree as "A(A1,A2) B C", from the plug-in.
    QString TreeText() { return TreeText(plugIn().Items()); }
    // The same, read from the shortcut list's nodes.
    QString ListText() { return ListText(window->MenuItemsNode()); }

    QString CurrentCaption() {
        return window->CurrentItem() ? window->CurrentItem()->Caption() : QStringLiteral("(none)");
    }

    // Gives the control the focus, then moves it on so that its exit handler runs.
    void Leave(QWidget* control) {
        control->setFocus(Qt::OtherFocusReason);
        window->ShortcutList()->setFocus(Qt::OtherFocusReason);
    }

    PrompterScope prompter;
    std::unique_ptr<app::TForm_Main> window;
    QTemporaryDir folder;

private:
    static TSendPlugInItem* find(TSendPlugInItems& items, const QString& caption) {
        for (const auto& entry : items) {
            if (entry->Caption() == caption)
                return entry.get();
            if (TSendPlugInItem* found = find(entry->Items(), caption))
                return found;
        }
        return nullptr;
    }
    // Top-level entries apart by blanks, sub items in parentheses apart by commas.
    static QString TreeText(const TSendPlugInItems& items, int depth = 0) {
        QStringList parts;
        for (const auto& entry : items)
            parts << entry->Caption() + (entry->Items().Count()
                                             ? u'(' + TreeText(entry->Items(), depth + 1) + u')'
                                             : QString());
        return parts.join(depth ? QStringLiteral(",") : QStringLiteral(" "));
    }
    static QString ListText(const QTreeWidgetItem* node, int depth = 0) {
        QStringList parts;
        for (int i = 0; i < node->childCount(); ++i) {
            const QTreeWidgetItem* child = node->child(i);
            parts << child->text(0) + (child->childCount()
                                           ? u'(' + ListText(child, depth + 1) + u')'
                                           : QString());
        }
        return parts.join(depth ? QStringLiteral(",") : QStringLiteral(" "));
    }
};

} // namespace rv::test
