// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where rivelin-host keeps the installed plug-ins.

#include <QString>

namespace rv::host {

// The user's folder: "rivelin/plug-ins" under the XDG data directory.
QString defaultPlugInsFolder();

// Makes sure the folder exists and returns its absolute, clean path; empty when it cannot be
// created.
QString preparePlugInsFolder(const QString& folder);

} // namespace rv::host
