// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/xp_button.h"

#include <QObject>
#include <QPointer>

class QAction;

namespace rv::controls {

class TXPSpeedButton;

// Links a button to a QAction: the button follows the action's text, enabled
// state, tool tip and visibility, and its image index. A QAction has no image
// index of its own; the kit reads it from the action's dynamic property
// "ImageIndex" (an int), which the application's actions carry.
class TXPSpeedButtonActionLink : public QObject {
    Q_OBJECT
public:
    static constexpr const char* ImageIndexProperty = "ImageIndex";

    TXPSpeedButtonActionLink(TXPSpeedButton* client, QAction* action);
    QAction* Action() const { return m_action; }

    // Copies the action's properties; with checkDefaults only onto those the
    // button still has at their defaults (the image index when it is -1).
    void ActionChange(bool checkDefaults);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TXPSpeedButton* m_client;
    QPointer<QAction> m_action;
};

// The button with every property public and an action link. Clicking raises
// OnClick and triggers the action.
class TXPSpeedButton : public TCustomXPButton {
    Q_OBJECT
public:
    explicit TXPSpeedButton(QWidget* parent = nullptr);

    using TCustomXPButton::SetAllowAllUp;
    using TCustomXPButton::SetGlyph;
    using TCustomXPButton::SetGroupIndex;
    using TCustomXPButton::SetRaiseImage;
    using TCustomXPButton::SetShowCaption;
    using TCustomXPButton::SetSysMenuFont;

    QAction* Action() const { return TCustomXPButton::Action(); }
    void SetAction(QAction* action);

private:
    TXPSpeedButtonActionLink* m_actionLink = nullptr;
};

} // namespace rv::controls
