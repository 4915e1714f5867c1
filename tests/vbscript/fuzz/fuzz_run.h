// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the run-time fuzz targets share: a script host with a step budget (a clock that moves
// at every reading, so that a time-out ends any loop after a few hundred thousand steps) and a
// quiet WScript object, the one console-host object the script tests use.

#include <QString>

namespace rv::vbs::fuzz {

// Compiles and runs the text in a fresh host; returns normally whatever the script does.
void runScript(const QString& text);

} // namespace rv::vbs::fuzz
