// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The short-cut control of the item panel: a flat edit that takes the next key pressed with
// its modifiers as a TShortCut value. It holds the value itself, so a shortcut whose key it
// cannot show (stored by another writer) stays as it is until another key is pressed.

#include "controls/flat_edits.h"
#include "document/send_plugin.h"

namespace rv::app {

class HotKeyEdit : public controls::ThbEdit {
    Q_OBJECT
public:
    explicit HotKeyEdit(QWidget* parent = nullptr);

    TShortCut ShortCut() const { return m_shortCut; }
    // Shows the value; OnChange follows, as for a key pressed.
    void SetShortCut(TShortCut value);

    // The text shown for a value: "None" for 0, the keys joined by " + ".
    static QString TextOf(TShortCut value);

signals:
    void OnChange(TShortCut value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TShortCut m_shortCut = 0;
};

} // namespace rv::app
