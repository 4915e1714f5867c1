// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Menus as text: what a submenu shows when it opens, one line per shown entry, and clicks
// along a path of captions. The command-line tool and the tests look at menus this way.

#include <QString>
#include <QStringList>

namespace rv::menus {

class BarSubItem;

// Opens the submenu as a user would (its popup handler runs, then its nested submenus open in
// turn) and lists what it shows: "<indent><caption>", then "  <shortcut>" when it has one and
// "  [submenu, disabled, checked]" for the states that apply; "<indent>----" for a separator;
// the text of an empty submenu as a disabled entry. Each level is indented by two more blanks.
QStringList describeMenu(BarSubItem& menu, int depth = 0);

// Opens the submenus along the path of captions (as shown, "&" included), closes the menus as
// a click does and clicks the last entry. Fails with an rv::Error naming the caption that is
// not shown, not a submenu where one is needed, or disabled.
void clickPath(BarSubItem& root, const QStringList& captions);

} // namespace rv::menus
