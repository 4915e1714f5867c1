// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/fso_operations.h"

#include "vbscript/errors.h"
#include "vbscript/file_errors.h"
#include "vbscript/fso_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <functional>

namespace rv::vbs::fso {

namespace {

constexpr qint64 kCopyChunk = 1 << 20;

// The path with its links resolved, as far as it exists.
QString canonicalOf(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() || info.absolutePath() == path)
        return info.canonicalFilePath();
    return canonicalOf(info.absolutePath()) + QLatin1Char('/') + info.fileName();
}

// Whether `inner` is `outer` or lies inside it.
bool isWithin(const QString& inner, const QString& outer) {
    const QString canonicalOuter = canonicalOf(outer);
    const QString path = canonicalOf(inner);
    return canonicalOuter == QDir::rootPath() || path == canonicalOuter ||
           path.startsWith(canonicalOuter + QLatin1Char('/'));
}

// The sources a spec names: with wildcards the matching entries (`none` when there are
// none), without the one path (`none` unless it is of the kind).
QStringList sourcesOf(const QString& spec, EntryKind kind, int none) {
    const QString path = absolutePath(spec);
    if (hasWildcards(spec)) {
        requireExistingFolder(parentFolderName(path));
        const QStringList found =
            matchingEntries(parentFolderName(path), fileName(localPath(spec)), kind);
        if (found.isEmpty())
            raise(none);
        return found;
    }
    const QFileInfo info(path);
    if (kind == EntryKind::Files ? !info.isFile() : !info.isDir())
        raise(none);
    return {path};
}

// Where a source goes: into the destination folder when there are several sources or the
// destination ends with a separator, otherwise the destination itself.
QString targetOf(const QString& source, const QString& destination, bool intoFolder) {
    const QString dest = absolutePath(destination);
    if (!intoFolder)
        return dest;
    requireExistingFolder(dest);
    return dest + QLatin1Char('/') + fileName(source);
}

bool intoFolder(const QString& source, const QString& destination) {
    return hasWildcards(source) || endsWithSeparator(destination);
}

void copyContent(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        raiseLastFileError(err::PermissionDenied);
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        raiseLastFileError(err::PermissionDenied);
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kCopyChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            raise(err::DeviceIoError);
        if (out.write(chunk) != chunk.size())
            raiseLastFileError(err::DeviceIoError);
    }
    if (!out.commit())
        raiseLastFileError(err::DeviceIoError);
    QFile::setPermissions(to, modeOf(QFileInfo(from)));
}

void copyOneFile(const QString& from, const QString& to, bool overwrite) {
    const QFileInfo target(to);
    requireExistingFolder(target.absolutePath());
    if (target.isDir())
        raise(err::PermissionDenied);
    if (target.exists()) {
        if (!overwrite)
            raise(err::FileAlreadyExists);
        if (isReadOnly(target) || target.canonicalFilePath() == QFileInfo(from).canonicalFilePath())
            raise(err::PermissionDenied);
    }
    copyContent(from, to);
}

void copyTree(const QString& from, const QString& to, bool overwrite) {
    if (isWithin(to, from))
        raise(err::InvalidCall);
    const QFileInfo target(to);
    if (target.exists() && !target.isDir())
        raise(err::FileAlreadyExists);
    requireExistingFolder(target.absolutePath());
    if (!target.exists() && !QDir().mkdir(to))
        raiseLastFileError(err::PermissionDenied);
    const QDir dir(from);
    const auto entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString dest = to + QLatin1Char('/') + entry.fileName();
        if (entry.isSymLink()) {
            // A link is copied as a link: following it could copy a folder into itself.
            if (!QFileInfo(dest).exists() && !QFile::link(entry.symLinkTarget(), dest))
                raiseLastFileError(err::PermissionDenied);
        } else if (entry.isDir()) {
            copyTree(entry.absoluteFilePath(), dest, overwrite);
        } else {
            copyOneFile(entry.absoluteFilePath(), dest, overwrite);
        }
    }
}

void refuseRoot(const QString& folder) {
    if (isRootFolder(folder))
        raise(err::PermissionDenied);
}

bool holdsReadOnlyFile(const QString& folder) {
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        if (isReadOnly(it.nextFileInfo()))
            return true;
    return false;
}

} // namespace

void copyFile(const QString& source, const QString& destination, bool overwrite) {
    const bool into = intoFolder(source, destination);
    for (const QString& from : sourcesOf(source, EntryKind::Files, err::FileNotFound))
        copyOneFile(from, targetOf(from, destination, into), overwrite);
}

void copyFolder(const QString& source, const QString& destination, bool overwrite) {
    const bool into = intoFolder(source, destination);
    for (const QString& from : sourcesOf(source, EntryKind::Folders, err::PathNotFound))
        copyTree(from, targetOf(from, destination, into), overwrite);
}

void moveFile(const QString& source, const QString& destination) {
    const bool into = intoFolder(source, destination);
    for (const QString& from : sourcesOf(source, EntryKind::Files, err::FileNotFound)) {
        const QString to = targetOf(from, destination, into);
        requireExistingFolder(QFileInfo(to).absolutePath());
        if (QFileInfo::exists(to))
            raise(err::FileAlreadyExists);
        if (!QFile::rename(from, to))
            raise(err::PermissionDenied);
    }
}

void moveFolder(const QString& source, const QString& destination) {
    const bool into = intoFolder(source, destination);
    for (const QString& from : sourcesOf(source, EntryKind::Folders, err::PathNotFound)) {
        refuseRoot(from);
        const QString to = targetOf(from, destination, into);
        requireExistingFolder(QFileInfo(to).absolutePath());
        if (QFileInfo::exists(to))
            raise(err::FileAlreadyExists);
        if (isWithin(to, from))
            raise(err::InvalidCall);
        if (QDir().rename(from, to))
            continue;
        // Another volume: copy, then delete the source once the copy is whole.
        copyTree(from, to, false);
        if (!QDir(from).removeRecursively())
            raise(err::PermissionDenied);
    }
}

void deleteFile(const QString& spec, bool force) {
    for (const QString& path : sourcesOf(spec, EntryKind::Files, err::FileNotFound)) {
        if (!force && isReadOnly(QFileInfo(path)))
            raise(err::PermissionDenied);
        if (!QFile::remove(path))
            raise(err::PermissionDenied);
    }
}

void deleteFolder(const QString& spec, bool force) {
    for (const QString& path : sourcesOf(spec, EntryKind::Folders, err::PathNotFound)) {
        refuseRoot(path);
        if (!force && holdsReadOnlyFile(path))
            raise(err::PermissionDenied);
        if (!QDir(path).removeRecursively())
            raise(err::PermissionDenied);
    }
}

QString createFolder(const QString& path) {
    const QString folder = absolutePath(path);
    const QFileInfo info(folder);
    if (info.exists())
        raise(err::FileAlreadyExists);
    requireExistingFolder(info.absolutePath());
    if (!QDir().mkdir(folder))
        raiseLastFileError(err::PermissionDenied);
    return folder;
}

bool isReadOnly(const QFileInfo& info) {
    return info.exists() && !info.permission(QFileDevice::WriteOwner);
}

void requireExistingFolder(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        raise(err::PathNotFound);
}

QFileDevice::Permissions modeOf(const QFileInfo& info) {
    return info.permissions() &
           ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

qint64 folderSize(const QString& folder) {
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        total += it.nextFileInfo().size();
    return total;
}

bool isRootFolder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical == QStorageInfo(folder).rootPath() || canonical == QDir::rootPath();
}

} // namespace rv::vbs::fso
