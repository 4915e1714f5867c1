// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace rv::apitree::test {

void BuildDatabase(const QString& path, const QStringList& sqlFiles) {
    QFile::remove(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    for (const QString& name : sqlFiles) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        char* message = nullptr;
        const int result = sqlite3_exec(db, file.readAll().constData(), nullptr, nullptr, &message);
        EXPECT_EQ(result, SQLITE_OK) << name.toStdString() << ": " << (message ? message : "");
        sqlite3_free(message);
    }
    sqlite3_close(db);
}

const QString& FixtureDatabase() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString apidb = QStringLiteral(RV_SOURCE_DIR "/resources/apidb/");
        const QString data = QStringLiteral(RV_TEST_DATA_DIR "/");
        const QString file = dir.filePath(QStringLiteral("fixture.dat"));
        BuildDatabase(file,
                      {apidb + QStringLiteral("schema.sql"), data + QStringLiteral("fixture.sql"),
                       apidb + QStringLiteral("assemble.sql"),
                       data + QStringLiteral("fixture_order.sql")});
        return file;
    }();
    return path;
}

QString SampleDatabase() {
    return QStringLiteral(RV_SAMPLE_HELP_DATABASE);
}

int RecordingPrompter::MessageBox(const QString& text, MessageKind, MessageButtons,
                                  int defaultButton) {
    boxes << text;
    return defaultButton == 2 ? IdCancel : IdOk;
}

void RecordingPrompter::StandardErrorBox(const QString& text) {
    boxes << text;
}

PrompterScope::PrompterScope() {
    auto recording = std::make_unique<RecordingPrompter>();
    m_recording = recording.get();
    m_previous = setPrompter(std::move(recording));
}

PrompterScope::~PrompterScope() {
    setPrompter(std::move(m_previous));
}

TAPINode* NodeAt(QTreeWidget* tree, const QString& path, bool expand) {
    QTreeWidgetItem* node = nullptr;
    for (const QString& caption : path.split(u'/')) {
        QTreeWidgetItem* found = nullptr;
        const int count = node ? node->childCount() : tree->topLevelItemCount();
        for (int i = 0; i < count && !found; ++i) {
            QTreeWidgetItem* child = node ? node->child(i) : tree->topLevelItem(i);
            if (child->text(0) == caption)
                found = child;
        }
        if (!found)
            return nullptr;
        node = found;
        if (expand)
            node->setExpanded(true);
    }
    return static_cast<TAPINode*>(node);
}

QStringList ChildCaptions(const QTreeWidgetItem* node) {
    QStringList captions;
    for (int i = 0; node && i < node->childCount(); ++i)
        captions << node->child(i)->text(0);
    return captions;
}

} // namespace rv::apitree::test
