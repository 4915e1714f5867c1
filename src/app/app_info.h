// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's names and the texts of its About box.

#include <QString>

namespace rv::app {

// The title of the application (task bar, standard error box).
inline constexpr char kApplicationTitle[] = "Corvell Rivelin \"Send To\" Plug In Editor";
// The main window's caption, which never changes.
inline constexpr char kMainWindowCaption[] = "Corvell Rivelin Send To Plug In Editor";

QString ApplicationVersion();
// The About box: the program, its version, the Qt version and the licences of what we ship.
QString AboutText();

} // namespace rv::app
