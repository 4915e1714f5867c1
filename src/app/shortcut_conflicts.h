// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Who else uses a menu item's shortcut: the other items of its plug-in and the items of the
// installed plug-ins, so the item panel can warn before two entries fight over the same keys.

#include <QStringList>

#include <vector>

namespace rv {
class TSendPlugIn;
class TSendPlugInItem;
} // namespace rv

namespace rv::app {

// The users of the item's shortcut, each as "Caption" for an item of the same plug-in and as
// "Caption" in "Plug In Name" for an installed one; none when the item has no shortcut. The
// installed copy of the plug-in itself (the same plug-in ID) is not counted.
QStringList ShortCutUsers(const TSendPlugIn& plugIn, const TSendPlugInItem* item,
                          const std::vector<const TSendPlugIn*>& installed);

} // namespace rv::app
