// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every front end of the engine's debugger shows the same way, whatever the script's
// places are (script files, a plug-in's handlers): the places of text run by Execute and Eval,
// and values. Apart from the plug-in's places so that a program running files alone leaves the
// plug-in model out.

#include "vbscript/debugger.h"

namespace rv {

// The place in a text Eval or Execute ran ("<Execute>:1, column 0"), and whether a text is the
// host's own code.
QString ExecutedPlace(const vbs::DebugText* text, int line, int column);
bool IsHostText(const vbs::DebugText* text);

// A value as debuggers show it: "Name = shown (Subtype)", or "= shown (Subtype)" unnamed.
QString DebugValueText(const vbs::DebugValue& value);

} // namespace rv
