// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The File and Folder objects of FileSystemObject, and the Files and SubFolders collections
// of a folder. An object names its item by absolute path and looks at the disk on every
// call; Move and a new Name make it follow its item.
// Attributes: ReadOnly (1) is the owner's missing write permission, Hidden (2) a name that
// starts with a dot, Directory (16) a folder; only ReadOnly can be changed.

#include "vbscript/dispatch.h"
#include "vbscript/fso_paths.h"

namespace rv::vbs::fso {

class FileSystemItem final : public DispatchObject {
public:
    // `path` is absolute and clean.
    FileSystemItem(QString path, EntryKind kind);

    const QString& path() const noexcept { return path_; }
    EntryKind kind() const noexcept { return kind_; }
    void rename(const QString& name);
    void moveTo(const QString& destination);

private:
    static const MemberTable& fileMembers();
    static const MemberTable& folderMembers();

    QString path_;
    EntryKind kind_;
};

Ref<Dispatch> fileObject(const QString& path);
Ref<Dispatch> folderObject(const QString& path);

// The files or the sub folders of a folder, in name order, read when asked.
class FolderEntries final : public DispatchObject {
public:
    FolderEntries(QString folder, EntryKind kind);
    Ref<Enumerator> enumerate() override;
    QString typeName() const override;

private:
    static const MemberTable& members();
    QStringList paths() const;
    Ref<Dispatch> item(const QString& name) const;

    QString folder_;
    EntryKind kind_;
};

} // namespace rv::vbs::fso
