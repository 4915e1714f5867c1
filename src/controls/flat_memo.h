// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/bevel_frame.h"

#include <QListWidget>
#include <QPlainTextEdit>

namespace rv::controls {

// A memo with a flat bevel and no border at creation (Flat True).
class ThbMemo : public TBevelledScrollArea<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit ThbMemo(QWidget* parent = nullptr) : TBevelledScrollArea(parent) {}
};

// A list box with a flat bevel and no border at creation (Flat True).
class ThbListBox : public TBevelledScrollArea<QListWidget> {
    Q_OBJECT
public:
    explicit ThbListBox(QWidget* parent = nullptr) : TBevelledScrollArea(parent) {}
};

} // namespace rv::controls
