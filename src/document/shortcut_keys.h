// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TShortCut values (a Windows virtual-key code in the low byte; 0x2000 Shift, 0x4000 Ctrl,
// 0x8000 Alt) and Qt's keys.

#include "document/send_plugin.h"

#include <QKeySequence>
#include <QString>

#include <vector>

namespace rv {

// The key sequence of a shortcut; empty for 0 and for a key Qt does not know.
QKeySequence keySequenceFromShortCut(TShortCut shortCut);
// The shortcut of a pressed key with its modifiers; 0 for a key without a virtual-key code.
TShortCut shortCutFromKey(int qtKey, Qt::KeyboardModifiers modifiers);
// The shortcut as menus show it, such as "Ctrl+M" or "Shift+F5"; empty for none.
QString shortCutText(TShortCut shortCut);
// Every virtual-key code the table maps to a Qt key, without modifiers.
std::vector<TShortCut> mappedVirtualKeys();

} // namespace rv
