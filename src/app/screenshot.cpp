// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screenshot.h"

#include "apitree/api_tree.h"
#include "app/main_window.h"
#include "app/problems_checker.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

namespace rv::app {

namespace {

QAction* viewAction(TForm_Main& window, const QString& view) {
    if (view == QLatin1String("properties"))
        return window.Action_ViewScriptProperties;
    if (view == QLatin1String("items"))
        return window.Action_ViewMenuItems;
    if (view == QLatin1String("global"))
        return window.Action_ViewGlobalScript;
    if (view == QLatin1String("preview"))
        return window.Action_ViewScriptPreview;
    if (view == QLatin1String("images"))
        return window.Action_ViewImages;
    return nullptr;
}

// The item with the handler number (its position in a pre-order walk), or none.
TSendPlugInItem* itemNumbered(const TSendPlugInItems& items, int& number) {
    for (const auto& item : items) {
        if (number-- == 0)
            return item.get();
        if (TSendPlugInItem* found = itemNumbered(item->Items(), number))
            return found;
    }
    return nullptr;
}

void settle() {
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}

} // namespace

// Shows the descriptions with the node's page; false when the node is not there.
bool showApiNode(TForm_Main& window, const QString& nodePath) {
    if (!window.ScriptingPane->isVisible() || !window.Action_ViewScriptingFull->isEnabled())
        return false;
    try {
        QTreeWidget* tree = window.ScriptingPane->TreeView_Data();
        QTreeWidgetItem* node = apitree::OpenNodePath(tree, nodePath);
        window.Action_ViewScriptingFull->trigger();
        tree->setCurrentItem(node);
        tree->scrollToItem(node);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rvplgedit: %s\n", error.what());
        return false;
    }
    // The page follows the selection once it has settled.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2 * apitree::TForm_APITree::ChangeDelay)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return true;
}

int WriteScreenshot(TForm_Main& window, const QString& path, const QString& view,
                    const QString& apiNode) {
    window.show();
    settle(); // the first show opens the file, and the action states follow
    if (QAction* action = viewAction(window, view.section(u':', 0, 0)); action && window.PlugIn())
        action->trigger();
    if (int number = view.section(u':', 1).toInt(); number > 0 && window.PlugIn())
        if (TSendPlugInItem* item = itemNumbered(window.PlugIn()->Items(), number))
            window.RebuildShortcutList(item);
    settle();
    // The problems shown are those of the plug-in as opened, once its check has run.
    QElapsedTimer checking;
    checking.start();
    while (window.ProblemsCheck->IsPending() && checking.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!apiNode.isEmpty() && !showApiNode(window, apiNode))
        return 1;
    const QPixmap picture = window.grab();
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "rvplgedit: cannot write %s\n", qUtf8Printable(path));
        return 1;
    }
    return window.PlugIn() || view.isEmpty() ? 0 : 1;
}

} // namespace rv::app
