#pragma once

// Shared by the item panel, tree, image and undo tests: a shown main window without Rivelin
// holding a plug-in built in the test, with its boxes answered by the scripted prompter.

#include "app/item_panel.h"
#include "app/main_window.h"
#include "app/properties_panel.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"
#include "document/send_plugin.h"
#include "editor_test_support.h"
#include "qt_print.h"
#include "scripting/host_link.h"
#include "scripting/prompter.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace rv::test {

// A shown window with a new plug-in whose items the test replaces, answering through the
// prompter for its whole life.
class EditorFixture : public ::testing::Test {
public:
    void SetUp() override {
        auto answering = std::make_unique<ScriptedPrompter>();
        prompter = answering.get();
        previous = setPrompter(std::move(answering));
        app::MainWindowOptions options;
        options.hostLink = [] { return std::unique_ptr<scripting::HostLink>(); };
        window = std::make_unique<app::TForm_Main>(std::move(options));
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QTest::qWait(1);
        ASSERT_TRUE(window->NewPlugIn());
    }
    void TearDown() override {
        if (window->PlugIn)
            window->PlugIn->MarkUnmodified(); // no save question on the way out
        window.reset();
        setPrompter(std::move(previous));
    }

    TSendPlugIn& plugIn() { return *window->PlugIn; }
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

    // Runs a command as the user would: its enabled state follows the idle update first.
    void Trigger(QAction* action) {
        window->UpdateActions();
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
    QString ListText() { return ListText(window->MenuItemsNode); }

    QString CurrentCaption() {
        return window->CurrentItem ? window->CurrentItem->Caption() : QStringLiteral("(none)");
    }

    // Gives the control the focus, then moves it on so that its exit handler runs.
    void Leave(QWidget* control) {
        control->setFocus(Qt::OtherFocusReason);
        window->ShortcutList->setFocus(Qt::OtherFocusReason);
    }

    ScriptedPrompter* prompter = nullptr;
    std::unique_ptr<Prompter> previous;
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
