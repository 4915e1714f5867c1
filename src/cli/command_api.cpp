// SPDX-License-Identifier: GPL-3.0-or-later
// `rvplg api`: the scripting object model in a terminal, read from the help database as the
// editor's pane reads it: the tree as the pane shows it after opening, each node along a path
// expanded (filling it lazily), and that node's description page as HTML.

#include "apitree/api_tree.h"
#include "apitree/help_location.h"
#include "cli/command.h"
#include "document/error.h"

#include <QTreeWidget>

namespace rv::cli {

namespace {

struct ApiOptions {
    QString database;
    QString path;
};

ApiOptions parseApiOptions(const QStringList& arguments) {
    ApiOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--db" && i + 1 < arguments.size())
            options.database = arguments[++i];
        else if (argument.startsWith(u"--") || !options.path.isEmpty())
            throw UsageError{QStringLiteral("unexpected argument \"%1\"").arg(argument)};
        else
            options.path = argument;
    }
    if (options.database.isEmpty())
        options.database = apitree::HelpDatabaseLocation();
    return options;
}

// One line per node, indented by two blanks a level; a collapsed node with children ends in
// " +" and its children are left out.
void printNodes(QTreeWidgetItem* parent, QTreeWidget* tree, int level, QString& out) {
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* node = parent ? parent->child(i) : tree->topLevelItem(i);
        out += QString(level * 2, u' ') + node->text(0);
        if (node->childCount() > 0 && !node->isExpanded())
            out += QStringLiteral(" +");
        out += u'\n';
        if (node->isExpanded())
            printNodes(node, tree, level + 1, out);
    }
}

} // namespace

int runApi(const QStringList& arguments) {
    const ApiOptions options = parseApiOptions(arguments);
    apitree::TForm_APITree pane;
    if (!pane.OpenDatabase(options.database))
        return 1; // the warning went to standard error
    QTreeWidget* tree = pane.TreeView_Data();
    QTreeWidgetItem* node =
        options.path.isEmpty() ? nullptr : apitree::OpenNodePath(tree, options.path);
    QString out;
    printNodes(nullptr, tree, 0, out);
    if (node) {
        pane.TreeView_DataChange(node);
        out += u'\n' + pane.BuildPage(pane.LastPageNode()) + u'\n';
    }
    writeOut(out);
    return 0;
}

} // namespace rv::cli
