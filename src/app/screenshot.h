// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pictures of the editor's window for documentation and checks.

#include <QString>

namespace rv::app {

class TForm_Main;

// Shows the window, lets it open its file, switches to the view (properties, items, global,
// preview or images; empty: the one it shows), shows the description of an object model node
// (a path of captions; empty: none) and writes the window as a PNG. Answers the program's
// exit status.
int WriteScreenshot(TForm_Main& window, const QString& path, const QString& view,
                    const QString& apiNode = {});

} // namespace rv::app
