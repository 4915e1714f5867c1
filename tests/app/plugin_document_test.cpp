// SPDX-License-Identifier: GPL-3.0-or-later
// The open plug-in's document: what each operation holds afterwards and what it tells the
// views, in order.

#include "app/plugin_document.h"
#include "document/image_list.h"
#include "qt_print.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace rv::test {
namespace {

using app::EditPlace;
using app::PlugInDocument;

// A document whose signals are written down as they come, and whose places are the item
// paths the test sets.
struct Recorded {
    QStringList events;
    EditPlace here;
    QList<EditPlace> shown;
    PlugInDocument document{[this] { return here; },
                            [this](const EditPlace& place) { shown << place; }};

    Recorded() {
        QObject::connect(&document, &PlugInDocument::aboutToReplace,
                         [this] { events << QStringLiteral("aboutToReplace"); });
        QObject::connect(&document, &PlugInDocument::replaced, [this] {
            events << (document.IsOpen() ? QStringLiteral("replaced") : QStringLiteral("closed"));
        });
        QObject::connect(&document, &PlugInDocument::modifiedChanged, [this](bool modified) {
            events << (modified ? QStringLiteral("modified") : QStringLiteral("unmodified"));
        });
        QObject::connect(&document, &PlugInDocument::fileNameChanged, [this](const QString& name) {
            events << QStringLiteral("file %1").arg(QFileInfo(name).fileName());
        });
    }
    QStringList Take() { return std::exchange(events, {}); }
};

TEST(PlugInDocument, EachOperationHoldsAndTellsWhatFollowsFromIt) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("one.rvplg"));
    Recorded r;

    r.document.New(ImageList());
    ASSERT_TRUE(r.document.IsOpen());
    EXPECT_EQ(r.document.PlugIn()->Items()[0]->Caption(), QStringLiteral("New Item"));
    EXPECT_FALSE(r.document.IsModified());
    EXPECT_EQ(r.Take(), QStringList({"aboutToReplace", "replaced"}));

    r.here = EditPlace{QStringLiteral("Panel_MenuItems"), {0}};
    r.document.PlugIn()->Items()[0]->SetCaption(QStringLiteral("Mail"));
    r.document.Record(QStringLiteral("Caption"));
    EXPECT_TRUE(r.document.IsModified());
    EXPECT_EQ(r.Take(), QStringList{"modified"});
    r.document.Record(QStringLiteral("Nothing changed")); // no step, no signal
    EXPECT_EQ(r.document.UndoStack().count(), 1);
    EXPECT_TRUE(r.Take().isEmpty());

    r.document.SaveTo(path);
    EXPECT_EQ(r.document.FileName(), path);
    EXPECT_EQ(r.Take(), QStringList({"file one.rvplg", "unmodified"}));

    // Undo puts back a plug-in read from the step's content, then shows where it was made.
    ASSERT_TRUE(r.document.CanUndo());
    r.document.Undo();
    EXPECT_EQ(r.document.PlugIn()->Items()[0]->Caption(), QStringLiteral("New Item"));
    EXPECT_EQ(r.Take(), QStringList({"aboutToReplace", "replaced", "modified"}));
    ASSERT_EQ(r.shown.size(), 1);
    EXPECT_EQ(r.shown[0].itemPath, QList<int>{0});
    EXPECT_EQ(r.document.FileName(), path);
    r.document.Redo();
    EXPECT_FALSE(r.document.IsModified());
    r.Take();

    r.document.Close();
    EXPECT_FALSE(r.document.IsOpen());
    EXPECT_TRUE(r.document.FileName().isEmpty());
    EXPECT_EQ(r.Take(), QStringList({"file ", "aboutToReplace", "closed"}));

    r.document.Load(path);
    EXPECT_EQ(r.document.PlugIn()->Items()[0]->Caption(), QStringLiteral("Mail"));
    EXPECT_FALSE(r.document.IsModified());
    EXPECT_EQ(r.Take(), QStringList({"file one.rvplg", "aboutToReplace", "replaced"}));
}

TEST(PlugInDocument, FailuresLeaveNoHalfState) {
    QTemporaryDir folder;
    Recorded r;
    r.document.New(ImageList());
    r.document.PlugIn()->SetPlugInName(QStringLiteral("Changed"));
    r.document.Record(QStringLiteral("Name"));
    r.Take();

    // A file that cannot be written: the file name and the modified state stay.
    EXPECT_THROW(r.document.SaveTo(folder.path()), std::exception);
    EXPECT_TRUE(r.document.FileName().isEmpty());
    EXPECT_TRUE(r.document.IsModified());
    EXPECT_TRUE(r.Take().isEmpty());

    // A file that cannot be read: the plug-in held before stays, with its changes and history.
    EXPECT_THROW(r.document.Load(folder.filePath(QStringLiteral("missing.rvplg"))), std::exception);
    EXPECT_TRUE(r.document.IsOpen());
    EXPECT_EQ(r.document.PlugIn()->PlugInName(), QStringLiteral("Changed"));
    EXPECT_TRUE(r.document.IsModified());
    EXPECT_TRUE(r.document.FileName().isEmpty());
    EXPECT_TRUE(r.document.CanUndo());
    EXPECT_TRUE(r.Take().isEmpty());
}

} // namespace
} // namespace rv::test
