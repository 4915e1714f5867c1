// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text that changes beside the user's work (a warning, a status field) announced to assistive
// technologies, so that a screen reader can speak it rather than leave it drawn only.

class QLabel;

namespace rv::app {

// Tells assistive technologies that the label's text, which is its accessible name, changed:
// Qt's labels change their text without saying so.
void AnnounceTextChange(QLabel* label);

} // namespace rv::app
