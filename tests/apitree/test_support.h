// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Help databases for the browser's tests, a prompter that records, and tree helpers.

#include "apitree/api_tree.h"
#include "scripting/prompter.h"

#include <QString>
#include <QStringList>
#include <QTreeWidget>

namespace rv::apitree::test {

// Runs the SQL files in order into a new SQLite file.
void BuildDatabase(const QString& path, const QStringList& sqlFiles);

// The small fixture database (built once per test program) and the shipped sample.
const QString& FixtureDatabase();
QString SampleDatabase();

// Records every message box; answers with the default button.
class RecordingPrompter : public Prompter {
public:
    int MessageBox(const QString& text, MessageKind kind, MessageButtons buttons,
                   int defaultButton) override;
    void StandardErrorBox(const QString& text) override;

    QStringList boxes;
};

// Installs a recording prompter for the life of the object.
class PrompterScope {
public:
    PrompterScope();
    ~PrompterScope();
    RecordingPrompter& recorded() { return *m_recording; }

private:
    RecordingPrompter* m_recording;
    std::unique_ptr<Prompter> m_previous;
};

// The node at a path of captions joined by "/", each one expanded on the way when expand is
// set; null when a caption is missing.
TAPINode* NodeAt(QTreeWidget* tree, const QString& path, bool expand = true);
// The captions of a node's children.
QStringList ChildCaptions(const QTreeWidgetItem* node);

} // namespace rv::apitree::test
