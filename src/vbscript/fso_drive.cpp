// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/fso_drive.h"

#include "vbscript/builtins_library.h"
#include "vbscript/fso_items.h"
#include "vbscript/fso_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace rv::vbs::fso {

namespace {

enum DriveType { Unknown, Removable, Fixed, Network, CdRom, RamDisk };

DriveType typeOf(const QStorageInfo& volume) {
    const QByteArray fs = volume.fileSystemType();
    if (fs.startsWith("nfs") || fs == "cifs" || fs == "smb3" || fs.startsWith("fuse.sshfs"))
        return Network;
    if (fs == "iso9660" || fs == "udf")
        return CdRom;
    if (fs == "tmpfs" || fs == "ramfs")
        return RamDisk;
    if (volume.rootPath().startsWith(QLatin1String("/media/")) ||
        volume.rootPath().startsWith(QLatin1String("/run/media/")))
        return Removable;
    return Fixed;
}

class DriveObject final : public DispatchObject {
public:
    explicit DriveObject(QString root) : DispatchObject(members()), root_(std::move(root)) {}

private:
    static QStorageInfo volume(DispatchObject& self) {
        return QStorageInfo(static_cast<DriveObject&>(self).root_);
    }
    static QString root(DispatchObject& self) { return static_cast<DriveObject&>(self).root_; }
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("Drive"));
            t.method(
                QStringLiteral("Path"), [](DispatchObject& o, Args) { return Variant(root(o)); },
                true);
            t.method(QStringLiteral("DriveLetter"),
                     [](DispatchObject&, Args) { return Variant(QString()); });
            t.method(QStringLiteral("RootFolder"), [](DispatchObject& o, Args a) {
                lib::requireArgs(a, 0);
                return Variant(folderObject(root(o)));
            });
            auto available = [](DispatchObject& o, Args) {
                return Variant(static_cast<double>(volume(o).bytesAvailable()));
            };
            t.method(QStringLiteral("FreeSpace"), available);
            t.method(QStringLiteral("AvailableSpace"), available);
            t.method(QStringLiteral("TotalSize"), [](DispatchObject& o, Args) {
                return Variant(static_cast<double>(volume(o).bytesTotal()));
            });
            t.method(QStringLiteral("IsReady"), [](DispatchObject& o, Args) {
                const QStorageInfo v = volume(o);
                return Variant(v.isValid() && v.isReady());
            });
            t.method(QStringLiteral("FileSystem"), [](DispatchObject& o, Args) {
                return Variant(QString::fromUtf8(volume(o).fileSystemType()));
            });
            t.method(QStringLiteral("DriveType"), [](DispatchObject& o, Args) {
                return Variant(static_cast<std::int32_t>(typeOf(volume(o))));
            });
            t.method(QStringLiteral("VolumeName"),
                     [](DispatchObject& o, Args) { return Variant(volume(o).name()); });
            t.method(QStringLiteral("ShareName"),
                     [](DispatchObject&, Args) { return Variant(QString()); });
            t.method(QStringLiteral("SerialNumber"),
                     [](DispatchObject&, Args) { return Variant(std::int32_t(0)); });
            return t;
        }();
        return table;
    }

    QString root_;
};

QStringList mountPoints() {
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && QFileInfo(v.rootPath()).isDir())
            roots << v.rootPath();
    return roots;
}

class DrivesObject final : public DispatchObject {
public:
    DrivesObject() : DispatchObject(members()) {}
    Ref<Enumerator> enumerate() override {
        std::vector<Variant> drives;
        for (const QString& root : mountPoints())
            drives.emplace_back(driveAt(root));
        return makeRef<lib::ValuesEnumerator>(std::move(drives));
    }

private:
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("Drives"));
            t.method(QStringLiteral("Count"), [](DispatchObject&, Args) {
                return Variant(static_cast<std::int32_t>(mountPoints().size()));
            });
            t.method(
                QStringLiteral("Item"),
                [](DispatchObject&, Args a) {
                    lib::requireArgs(a, 1);
                    return Variant(driveAt(a[0].toString()));
                },
                true);
            return t;
        }();
        return table;
    }
};

} // namespace

bool isMountPoint(const QString& path) {
    if (!isLocal(path) || path.isEmpty())
        return false;
    const QString local = absolutePath(path);
    const QStorageInfo volume(local);
    return volume.isValid() && volume.rootPath() == QFileInfo(local).canonicalFilePath();
}

Ref<Dispatch> driveAt(const QString& mountPoint) {
    if (!isMountPoint(mountPoint))
        raise(err::DeviceUnavailable);
    return makeRef<DriveObject>(QStorageInfo(absolutePath(mountPoint)).rootPath());
}

Ref<Dispatch> driveOf(const QString& path) {
    return makeRef<DriveObject>(QStorageInfo(path).rootPath());
}

QString mountPointOf(const QString& path) {
    QFileInfo info(path);
    while (!info.exists() && !info.isRoot())
        info.setFile(info.absolutePath());
    return QStorageInfo(info.absoluteFilePath()).rootPath();
}

Ref<Dispatch> drivesCollection() {
    return makeRef<DrivesObject>();
}

} // namespace rv::vbs::fso
