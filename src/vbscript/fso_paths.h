// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths as scripts give them to FileSystemObject. Both / and \ separate folders, so a script
// written for Windows that builds "folder\name" works; a drive letter ("C:\Temp") or a network
// name ("\\server\share") means nothing here and is error 76, never a file somewhere else.
// Names are compared as the file system does, with regard to case.

#include <QString>
#include <QStringList>

namespace rv::vbs::fso {

// The path with / separators; error 76 for a drive letter or a network name, 5 when empty.
QString localPath(const QString& path);
// localPath made absolute (from the current folder) and clean: no ".", "..", double or
// trailing separators.
QString absolutePath(const QString& path);
// Whether a path names something this system can have (no drive letter, no network name).
bool isLocal(const QString& path);

// The name parts of a path, taken from its text alone (nothing is looked up).
QString fileName(const QString& path);
QString baseName(const QString& path);
QString extensionName(const QString& path);
QString parentFolderName(const QString& path);
QString buildPath(const QString& path, const QString& name);
// Whether the path ends with a separator ("folder/"): a destination that must be a folder.
bool endsWithSeparator(const QString& path);

// Whether the last part of a path holds the wildcards * or ?.
bool hasWildcards(const QString& path);
enum class EntryKind { Files, Folders };
// The absolute paths of a folder's files or sub folders, hidden ones included, in name order.
QStringList entries(const QString& folder, EntryKind kind);
// Those whose names match `pattern` (with * and ?; "*.*" matches every name). As in the
// shell, a name that starts with a dot matches only a pattern that does.
QStringList matchingEntries(const QString& folder, const QString& pattern, EntryKind kind);

} // namespace rv::vbs::fso
