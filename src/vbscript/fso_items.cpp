// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/fso_items.h"

#include "vbscript/builtins_library.h"
#include "vbscript/date_serial.h"
#include "vbscript/fso_drive.h"
#include "vbscript/fso_operations.h"
#include "vbscript/text_files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>

namespace rv::vbs::fso {

namespace {

constexpr std::int32_t kReadOnly = 1;
constexpr std::int32_t kHidden = 2;
constexpr std::int32_t kDirectory = 16;
constexpr QFileDevice::Permissions kWritePermissions =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

FileSystemItem& item(DispatchObject& self) {
    return static_cast<FileSystemItem&>(self);
}

// The item's information; error 53 (76 for a folder) once it is gone.
QFileInfo infoOf(DispatchObject& self) {
    const FileSystemItem& it = item(self);
    QFileInfo info(it.path());
    if (it.kind() == EntryKind::Files ? !info.isFile() : !info.isDir())
        raise(it.kind() == EntryKind::Files ? err::FileNotFound : err::PathNotFound);
    return info;
}

Variant dateOf(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const QDate d = local.date();
    return Variant::date(date::compose(date::daysFromCivil(d.year(), d.month(), d.day()),
                                       local.time().msecsSinceStartOfDay() / 1000));
}

Variant sizeOf(qint64 size) {
    if (size <= std::numeric_limits<std::int32_t>::max())
        return Variant(static_cast<std::int32_t>(size));
    return Variant(static_cast<double>(size));
}

std::int32_t attributesOf(const QFileInfo& info) {
    std::int32_t attributes = 0;
    if (isReadOnly(info))
        attributes |= kReadOnly;
    if (info.fileName().startsWith(QLatin1Char('.')))
        attributes |= kHidden;
    if (info.isDir())
        attributes |= kDirectory;
    return attributes;
}

void setAttributes(const QFileInfo& info, std::int32_t attributes) {
    QFileDevice::Permissions permissions = modeOf(info);
    if (attributes & kReadOnly)
        permissions &= ~kWritePermissions;
    else
        permissions |= QFileDevice::WriteOwner;
    if (!QFile::setPermissions(info.absoluteFilePath(), permissions))
        raise(err::PermissionDenied);
}

// The members File and Folder share.
void addItemMembers(DispatchObject::MemberTable& t) {
    auto name = [](DispatchObject& o, Args) { return Variant(infoOf(o).fileName()); };
    auto path = [](DispatchObject& o, Args) { return Variant(infoOf(o).absoluteFilePath()); };
    t.property(QStringLiteral("Name"), name,
               [](DispatchObject& o, Args, const Variant& v) { item(o).rename(v.toString()); });
    t.method(QStringLiteral("Path"), path, true);
    t.method(QStringLiteral("ShortName"), name);
    t.method(QStringLiteral("ShortPath"), path);
    t.method(QStringLiteral("DateCreated"), [](DispatchObject& o, Args) {
        const QFileInfo info = infoOf(o);
        return dateOf(info.birthTime().isValid() ? info.birthTime() : info.lastModified());
    });
    t.method(QStringLiteral("DateLastModified"),
             [](DispatchObject& o, Args) { return dateOf(infoOf(o).lastModified()); });
    t.method(QStringLiteral("DateLastAccessed"),
             [](DispatchObject& o, Args) { return dateOf(infoOf(o).lastRead()); });
    t.property(
        QStringLiteral("Attributes"),
        [](DispatchObject& o, Args) { return Variant(attributesOf(infoOf(o))); },
        [](DispatchObject& o, Args, const Variant& v) { setAttributes(infoOf(o), v.toLong()); });
    t.method(QStringLiteral("ParentFolder"), [](DispatchObject& o, Args a) {
        lib::requireArgs(a, 0);
        const QFileInfo info = infoOf(o);
        if (info.isRoot())
            return Variant::nothing();
        return Variant(folderObject(info.absolutePath()));
    });
    t.method(QStringLiteral("Drive"), [](DispatchObject& o, Args a) {
        lib::requireArgs(a, 0);
        return Variant(driveOf(infoOf(o).absoluteFilePath()));
    });
    t.method(QStringLiteral("Type"), [](DispatchObject& o, Args) {
        return Variant(QMimeDatabase().mimeTypeForFile(infoOf(o)).comment());
    });
    t.method(QStringLiteral("Move"), [](DispatchObject& o, Args a) {
        lib::requireArgs(a, 1);
        item(o).moveTo(a[0].toString());
        return Variant();
    });
}

} // namespace

FileSystemItem::FileSystemItem(QString path, EntryKind kind)
    : DispatchObject(kind == EntryKind::Files ? fileMembers() : folderMembers()),
      path_(std::move(path)), kind_(kind) {}

void FileSystemItem::rename(const QString& name) {
    const QFileInfo info(path_);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        raise(err::InvalidCall);
    const QString target = info.absolutePath() + QLatin1Char('/') + name;
    if (QFileInfo::exists(target))
        raise(err::FileAlreadyExists);
    if (!QDir().rename(path_, target))
        raise(err::PermissionDenied);
    path_ = target;
}

void FileSystemItem::moveTo(const QString& destination) {
    QString target = absolutePath(destination);
    if (endsWithSeparator(destination))
        target += QLatin1Char('/') + fileName(path_);
    if (kind_ == EntryKind::Files)
        moveFile(path_, target);
    else
        moveFolder(path_, target);
    path_ = target;
}

const DispatchObject::MemberTable& FileSystemItem::fileMembers() {
    static const MemberTable table = [] {
        MemberTable t(QStringLiteral("File"));
        addItemMembers(t);
        t.method(QStringLiteral("Size"),
                 [](DispatchObject& o, Args) { return sizeOf(infoOf(o).size()); });
        t.method(QStringLiteral("Copy"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 1, 2);
            copyFile(infoOf(o).absoluteFilePath(), a[0].toString(), lib::boolArg(a, 1, true));
            return Variant();
        });
        t.method(QStringLiteral("Delete"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 0, 1);
            deleteFile(infoOf(o).absoluteFilePath(), lib::boolArg(a, 0, false));
            return Variant();
        });
        t.method(QStringLiteral("OpenAsTextStream"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 0, 2);
            const QString path = infoOf(o).absoluteFilePath();
            return Variant(Ref<Dispatch>(openTextFile(path, lib::longArg(a, 0, ForReading), false,
                                                      lib::longArg(a, 1, TristateFalse))));
        });
        return t;
    }();
    return table;
}

const DispatchObject::MemberTable& FileSystemItem::folderMembers() {
    static const MemberTable table = [] {
        MemberTable t(QStringLiteral("Folder"));
        addItemMembers(t);
        t.method(QStringLiteral("Size"),
                 [](DispatchObject& o, Args) { return sizeOf(folderSize(item(o).path())); });
        t.method(QStringLiteral("Copy"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 1, 2);
            copyFolder(infoOf(o).absoluteFilePath(), a[0].toString(), lib::boolArg(a, 1, true));
            return Variant();
        });
        t.method(QStringLiteral("Delete"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 0, 1);
            deleteFolder(infoOf(o).absoluteFilePath(), lib::boolArg(a, 0, false));
            return Variant();
        });
        t.method(QStringLiteral("IsRootFolder"), [](DispatchObject& o, Args) {
            return Variant(isRootFolder(infoOf(o).absoluteFilePath()));
        });
        t.method(QStringLiteral("Files"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 0);
            return Variant(Ref<Dispatch>(
                makeRef<FolderEntries>(infoOf(o).absoluteFilePath(), EntryKind::Files)));
        });
        t.method(QStringLiteral("SubFolders"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 0);
            return Variant(Ref<Dispatch>(
                makeRef<FolderEntries>(infoOf(o).absoluteFilePath(), EntryKind::Folders)));
        });
        t.method(QStringLiteral("CreateTextFile"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 1, 3);
            const QString path = buildPath(infoOf(o).absoluteFilePath(), a[0].toString());
            return Variant(Ref<Dispatch>(createTextFile(
                absolutePath(path), lib::boolArg(a, 1, true), lib::boolArg(a, 2, false))));
        });
        return t;
    }();
    return table;
}

Ref<Dispatch> fileObject(const QString& path) {
    return makeRef<FileSystemItem>(path, EntryKind::Files);
}

Ref<Dispatch> folderObject(const QString& path) {
    return makeRef<FileSystemItem>(path, EntryKind::Folders);
}

FolderEntries::FolderEntries(QString folder, EntryKind kind)
    : DispatchObject(members()), folder_(std::move(folder)), kind_(kind) {}

QStringList FolderEntries::paths() const {
    return entries(folder_, kind_);
}

Ref<Dispatch> FolderEntries::item(const QString& name) const {
    const QString path = QDir(folder_).absoluteFilePath(localPath(name));
    const QFileInfo info(path);
    if (kind_ == EntryKind::Files ? !info.isFile() : !info.isDir())
        raise(kind_ == EntryKind::Files ? err::FileNotFound : err::PathNotFound);
    return kind_ == EntryKind::Files ? fileObject(QDir::cleanPath(path))
                                     : folderObject(QDir::cleanPath(path));
}

Ref<Enumerator> FolderEntries::enumerate() {
    std::vector<Variant> items;
    for (const QString& path : paths())
        items.emplace_back(kind_ == EntryKind::Files ? fileObject(path) : folderObject(path));
    return makeRef<lib::ValuesEnumerator>(std::move(items));
}

QString FolderEntries::typeName() const {
    return kind_ == EntryKind::Files ? QStringLiteral("Files") : QStringLiteral("Folders");
}

const DispatchObject::MemberTable& FolderEntries::members() {
    static const MemberTable table = [] {
        MemberTable t(QStringLiteral("Folders"));
        t.method(QStringLiteral("Count"), [](DispatchObject& o, Args) {
            return Variant(
                static_cast<std::int32_t>(static_cast<FolderEntries&>(o).paths().size()));
        });
        t.method(
            QStringLiteral("Item"),
            [](DispatchObject& o, Args a) {
                lib::requireArgs(a, 1);
                return Variant(static_cast<FolderEntries&>(o).item(a[0].toString()));
            },
            true);
        t.method(QStringLiteral("Add"), [](DispatchObject& o, Args a) {
            auto& self = static_cast<FolderEntries&>(o);
            lib::requireArgs(a, 1);
            if (self.kind_ != EntryKind::Folders)
                raiseNamed(err::NoSuchMember, QStringLiteral("Add"));
            return Variant(folderObject(createFolder(buildPath(self.folder_, a[0].toString()))));
        });
        return t;
    }();
    return table;
}

} // namespace rv::vbs::fso
