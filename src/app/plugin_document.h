// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one plug-in the editor holds: the plug-in itself, the file it came from or was last
// saved to, its undo history and whether it differs from what was saved. Everything that
// creates, reads, writes, replaces or drops the plug-in goes through here, so the views learn
// of each change from the signals instead of each command tearing them down on its own.
//
//     PlugInDocument document(locate, showPlace);
//     connect(&document, &PlugInDocument::aboutToReplace, views, &Views::LetGoOfItems);
//     document.Load(path);          // throws on a file it cannot read
//     document.PlugIn()->Items()...
//     document.Record("Caption");   // after each change: an undo step, and the modified state

#include "app/plugin_history.h"
#include "document/send_plugin.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QUndoStack;

namespace rv {
class ImageList;
}

namespace rv::app {

class PlugInDocument : public QObject {
    Q_OBJECT
public:
    // Where the user is (the view and item to go back to when a step is undone), and how to
    // show that place again once a step has put back the plug-in's content.
    using ShowPlace = std::function<void(const EditPlace& place)>;

    PlugInDocument(PlugInHistory::Locate locate, ShowPlace showPlace, QObject* parent = nullptr);
    ~PlugInDocument() override;

    // The plug-in; null while none is open.
    TSendPlugIn* PlugIn() const { return m_plugIn.get(); }
    bool IsOpen() const { return bool(m_plugIn); }
    // The file it was read from or last saved to; empty for a plug-in never saved.
    const QString& FileName() const { return m_fileName; }
    // Whether its content differs from what was last saved (as of the last recorded change).
    bool IsModified() const { return m_modified; }

    // A new plug-in with the pictures, one item "New Item" and a global code placeholder. A
    // new or loaded plug-in is unmodified and starts an empty undo history.
    void New(const ImageList& images);
    // Drops the plug-in held, then reads the file; throws when it cannot be read, and then
    // holds none.
    void Load(const QString& path);
    // Writes the plug-in to the file, which becomes its file, and records what was written as
    // the saved state; throws when that fails (and the file stays the one it was).
    void SaveTo(const QString& path);
    // Drops the plug-in, unsaved changes included.
    void Close();
    // Reads a recovery copy of the file's unsaved changes (empty: of a plug-in never saved);
    // throws when it cannot be read. What it holds differs from the file: it is modified.
    void Recover(const QString& copyPath, const QString& fileName);
    // The plug-in no longer counts as what its file holds.
    void MarkUnsaved();

    // The current content is the saved state and the start of an empty undo history.
    void ResetHistory();
    // Records the change just made as an undo step (merged with the previous one of the same
    // non-empty key, so typing a caption is one step); before: where the change began.
    void Record(const QString& what, const QString& mergeKey = {});
    void Record(const QString& what, const EditPlace& before);
    EditPlace Here() const { return m_history.Here(); }
    void Undo();
    void Redo();
    QUndoStack& UndoStack() { return m_history.Stack(); }
    bool CanUndo() const;
    bool CanRedo() const;

signals:
    // The plug-in is about to go: whatever points into its items lets go now.
    void aboutToReplace();
    // Another plug-in (or none) is held now: opened, created, closed or put back by a step.
    void replaced();
    void modifiedChanged(bool modified);
    // A change was recorded, undone or redone.
    void contentChanged();
    void fileNameChanged(const QString& fileName);

private:
    // Takes the plug-in's place (null: none), telling the observers before and after; a fresh
    // plug-in (not one put back by a step) starts the history anew.
    void Replace(std::unique_ptr<TSendPlugIn> plugIn, bool fresh);
    void SetFileName(const QString& fileName);
    void RefreshModified();
    // The content an undo step keeps: when the file was last saved is no edit of the user's.
    QByteArray Content() const;
    // Puts back the content of an undo step, keeping the file and the record of the last save.
    void RestoreContent(const QByteArray& content, const EditPlace& place);

    std::unique_ptr<TSendPlugIn> m_plugIn;
    QString m_fileName;
    bool m_modified = false;
    ShowPlace m_showPlace;
    PlugInHistory m_history;
};

} // namespace rv::app
