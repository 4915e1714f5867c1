// SPDX-License-Identifier: GPL-3.0-or-later
// Scripting.FileSystemObject: files, folders, drives and text streams for scripts.
// Linux stands in for Windows as fso_paths.h, fso_items.h, fso_drive.h and text_files.h say;
// the special folders are /usr/share (Windows), /usr/bin (System) and the temporary folder.

#include "vbscript/builtins.h"
#include "vbscript/builtins_library.h"
#include "vbscript/fso_drive.h"
#include "vbscript/fso_items.h"
#include "vbscript/fso_operations.h"
#include "vbscript/fso_paths.h"
#include "vbscript/text_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace rv::vbs {

namespace {

using namespace fso;

QString textArg(Args a, int index) {
    return a[index].toString();
}

// A path that names nothing here (a drive letter) exists as nothing.
QFileInfo infoIfLocal(const QString& path) {
    return !path.isEmpty() && isLocal(path) ? QFileInfo(absolutePath(path)) : QFileInfo();
}

QString specialFolder(std::int32_t which) {
    switch (which) {
    case 0:
        return QStringLiteral("/usr/share");
    case 1:
        return QStringLiteral("/usr/bin");
    case 2:
        return QDir::tempPath();
    default:
        raise(err::InvalidCall);
    }
}

QString tempName() {
    const QString digits = QString::number(QRandomGenerator::global()->bounded(0x100000), 16);
    return QStringLiteral("rad%1.tmp").arg(digits.toUpper().rightJustified(5, QLatin1Char('0')));
}

using Method = DispatchObject::Getter;

// A member taking one path and giving a text.
Method textOfPath(QString (*fn)(const QString&)) {
    return [fn](DispatchObject&, Args a) {
        lib::requireArgs(a, 1);
        return Variant(fn(textArg(a, 0)));
    };
}

void addNameMembers(DispatchObject::MemberTable& t) {
    t.method(QStringLiteral("BuildPath"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 2);
        return Variant(buildPath(textArg(a, 0), textArg(a, 1)));
    });
    t.method(QStringLiteral("GetFileName"), textOfPath(fileName));
    t.method(QStringLiteral("GetBaseName"), textOfPath(baseName));
    t.method(QStringLiteral("GetExtensionName"), textOfPath(extensionName));
    t.method(QStringLiteral("GetParentFolderName"), textOfPath(parentFolderName));
    t.method(QStringLiteral("GetAbsolutePathName"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1);
        const QString path = textArg(a, 0);
        return Variant(path.isEmpty() ? QDir::currentPath() : absolutePath(path));
    });
    t.method(QStringLiteral("GetDriveName"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1);
        const QString path = textArg(a, 0);
        if (!isLocal(path) || QDir::isRelativePath(path.isEmpty() ? path : localPath(path)))
            return Variant(QString());
        return Variant(mountPointOf(absolutePath(path)));
    });
    t.method(QStringLiteral("GetTempName"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 0);
        return Variant(tempName());
    });
}

void addLookupMembers(DispatchObject::MemberTable& t) {
    t.method(QStringLiteral("FileExists"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1);
        return Variant(infoIfLocal(textArg(a, 0)).isFile());
    });
    t.method(QStringLiteral("FolderExists"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1);
        return Variant(infoIfLocal(textArg(a, 0)).isDir());
    });
    t.method(QStringLiteral("DriveExists"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1);
        return Variant(isMountPoint(textArg(a, 0)));
    });
    t.method(QStringLiteral("GetFile"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1);
        const QString path = absolutePath(textArg(a, 0));
        if (!QFileInfo(path).isFile())
            raise(err::FileNotFound);
        return Variant(fileObject(path));
    });
    t.method(QStringLiteral("GetFolder"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1);
        const QString path = absolutePath(textArg(a, 0));
        if (!QFileInfo(path).isDir())
            raise(err::PathNotFound);
        return Variant(folderObject(path));
    });
    t.method(QStringLiteral("GetDrive"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1);
        return Variant(driveAt(textArg(a, 0)));
    });
    t.method(QStringLiteral("GetSpecialFolder"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1);
        return Variant(folderObject(specialFolder(a[0].toLong())));
    });
    t.method(QStringLiteral("Drives"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 0);
        return Variant(drivesCollection());
    });
}

void addChangeMembers(DispatchObject::MemberTable& t) {
    t.method(QStringLiteral("CopyFile"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 2, 3);
        copyFile(textArg(a, 0), textArg(a, 1), lib::boolArg(a, 2, true));
        return Variant();
    });
    t.method(QStringLiteral("CopyFolder"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 2, 3);
        copyFolder(textArg(a, 0), textArg(a, 1), lib::boolArg(a, 2, true));
        return Variant();
    });
    t.method(QStringLiteral("MoveFile"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 2);
        moveFile(textArg(a, 0), textArg(a, 1));
        return Variant();
    });
    t.method(QStringLiteral("MoveFolder"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 2);
        moveFolder(textArg(a, 0), textArg(a, 1));
        return Variant();
    });
    t.method(QStringLiteral("DeleteFile"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1, 2);
        deleteFile(textArg(a, 0), lib::boolArg(a, 1, false));
        return Variant();
    });
    t.method(QStringLiteral("DeleteFolder"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1, 2);
        deleteFolder(textArg(a, 0), lib::boolArg(a, 1, false));
        return Variant();
    });
    t.method(QStringLiteral("CreateFolder"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1);
        return Variant(folderObject(createFolder(textArg(a, 0))));
    });
    t.method(QStringLiteral("CreateTextFile"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1, 3);
        return Variant(Ref<Dispatch>(createTextFile(
            absolutePath(textArg(a, 0)), lib::boolArg(a, 1, true), lib::boolArg(a, 2, false))));
    });
    t.method(QStringLiteral("OpenTextFile"), [](DispatchObject&, Args a) {
        lib::requireArgs(a, 1, 4);
        return Variant(Ref<Dispatch>(
            openTextFile(absolutePath(textArg(a, 0)), lib::longArg(a, 1, ForReading),
                         lib::boolArg(a, 2, false), lib::longArg(a, 3, TristateFalse))));
    });
}

class FileSystemObject final : public DispatchObject {
public:
    FileSystemObject() : DispatchObject(members()) {}

private:
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("FileSystemObject"));
            addNameMembers(t);
            addLookupMembers(t);
            addChangeMembers(t);
            return t;
        }();
        return table;
    }
};

} // namespace

void registerFileSystemObject(BuiltinRegistry& r) {
    r.addProgId(QStringLiteral("Scripting.FileSystemObject"),
                [](Context&) { return Ref<Dispatch>(makeRef<FileSystemObject>()); });
}

} // namespace rv::vbs
