// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives are the mounted volumes: a Drive is named by its mount point (DriveLetter is empty),
// and the Drives collection lists the volumes that are mounted and ready.

#include "vbscript/dispatch.h"

namespace rv::vbs::fso {

// The drive of a mount point; error 68 (device unavailable) when no volume is mounted there.
Ref<Dispatch> driveAt(const QString& mountPoint);
// The drive holding an existing path.
Ref<Dispatch> driveOf(const QString& path);
bool isMountPoint(const QString& path);
// The mount point of the volume holding an absolute path (its nearest existing folder).
QString mountPointOf(const QString& path);
Ref<Dispatch> drivesCollection();

} // namespace rv::vbs::fso
