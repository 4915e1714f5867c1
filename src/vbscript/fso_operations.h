// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copying, moving and deleting files and folders for FileSystemObject and its File and Folder
// objects. Sources and destinations are paths as scripts give them; the last part of a source
// may hold the wildcards * and ?, and a destination that ends with a separator is a folder to
// put the source in. Errors: 53 (76 for folders) when nothing matches, 58 when a destination
// exists and may not be replaced, 70 when a file is read-only or the system refuses, 76 when a
// folder on the way is missing.
// A copied file is written through a save, so a failed copy leaves the destination as it was.

#include <QFileInfo>
#include <QString>

namespace rv::vbs::fso {

void copyFile(const QString& source, const QString& destination, bool overwrite);
void copyFolder(const QString& source, const QString& destination, bool overwrite);
void moveFile(const QString& source, const QString& destination);
void moveFolder(const QString& source, const QString& destination);
// Without `force` a read-only file is error 70 (a folder holding one is deleted not at all).
void deleteFile(const QString& spec, bool force);
void deleteFolder(const QString& spec, bool force);
// The absolute path of the new folder; 58 when the name exists.
QString createFolder(const QString& path);

// Whether an existing file or folder is read-only: its owner may not write it.
bool isReadOnly(const QFileInfo& info);
// Error 76 unless the folder exists.
void requireExistingFolder(const QString& folder);
// The permission bits of the file's mode (owner, group, others), without what Qt adds for
// the user running the script (to whom, as root, every file is writable).
QFileDevice::Permissions modeOf(const QFileInfo& info);

// The total size of the files in a folder and all its sub folders.
qint64 folderSize(const QString& folder);
// Whether a folder is the root of its volume (refused by DeleteFolder and MoveFolder).
bool isRootFolder(const QString& folder);

} // namespace rv::vbs::fso
