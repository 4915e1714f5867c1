// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A copy of the open plug-in's unsaved changes in the user's data folder, so that a crash or a
// killed editor loses nothing. The copy is written (atomically) a few seconds after a change
// while the plug-in differs from its file, and goes when the changes are saved or given up:
// on Save, on Close (whatever the answer to the save question), and at a clean end. A copy
// found at the next start, newer than its file, is offered back.
//
//     RecoveryCopy recovery(document, [this] { CommitTheMemoBeingTyped(); });
//     if (auto found = RecoveryCopy::Find(fileName)) { ... document.Recover(found->copyPath, ...) }

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace rv::app {

class PlugInDocument;

class RecoveryCopy : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMilliseconds = 2000;

    // commitTyping: writes what is being typed into the plug-in before a copy is taken, for
    // the editors whose typing counts (Touch) before it is committed.
    RecoveryCopy(PlugInDocument& document, std::function<void()> commitTyping,
                 QObject* parent = nullptr);
    // A clean end: the copy goes with the changes the user did not keep.
    ~RecoveryCopy() override;

    // Something is being typed that is not in the plug-in yet: a copy follows after the delay.
    void Touch() { m_delay.start(); }
    // Writes the copy at once (what the delay after a change ends in).
    void WriteNow();
    // Where the copies are kept.
    static QString Folder();

    // A copy left behind by an editor that did not end cleanly.
    struct Found {
        QString copyPath;
        QString fileName; // the plug-in's file; empty for a plug-in never saved
        QDateTime written;
    };
    // The copy of the file's unsaved changes, when one is newer than the file; for an empty
    // name, the newest copy of a plug-in never saved whose editor no longer runs.
    static std::optional<Found> Find(const QString& fileName);
    static void Discard(const Found& found);

private:
    void Remove();
    void ContentChanged();

    PlugInDocument& m_document;
    std::function<void()> m_commitTyping;
    QTimer m_delay;
    QString m_written; // the copy this editor wrote last; empty when none stands
};

} // namespace rv::app
