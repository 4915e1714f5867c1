// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/announcement.h"

#include <QAccessible>
#include <QLabel>

namespace rv::app {

void AnnounceTextChange(QLabel* label) {
    QAccessibleEvent renamed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

} // namespace rv::app
