// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/xp_speed_button.h"

#include <QAction>
#include <QDynamicPropertyChangeEvent>

namespace rv::controls {

TXPSpeedButtonActionLink::TXPSpeedButtonActionLink(TXPSpeedButton* client, QAction* action)
    : QObject(client), m_client(client), m_action(action) {
    connect(action, &QAction::changed, this, [this] { ActionChange(false); });
    action->installEventFilter(this);
}

void TXPSpeedButtonActionLink::ActionChange(bool checkDefaults) {
    if (!m_action)
        return;
    m_client->SetCaption(m_action->text());
    m_client->setEnabled(m_action->isEnabled());
    m_client->SetHint(m_action->toolTip());
    m_client->setVisible(m_action->isVisible());
    const QVariant index = m_action->property(ImageIndexProperty);
    if (index.isValid() && !(checkDefaults && m_client->ImageIndex() != -1))
        m_client->SetImageIndex(index.toInt());
}

bool TXPSpeedButtonActionLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_action && event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == ImageIndexProperty)
        m_client->SetImageIndex(m_action->property(ImageIndexProperty).toInt());
    return QObject::eventFilter(watched, event);
}

TXPSpeedButton::TXPSpeedButton(QWidget* parent) : TCustomXPButton(parent) {}

void TXPSpeedButton::SetAction(QAction* action) {
    if (action == Action())
        return;
    delete m_actionLink;
    m_actionLink = nullptr;
    SetActionReference(action);
    if (action) {
        m_actionLink = new TXPSpeedButtonActionLink(this, action);
        m_actionLink->ActionChange(false);
    }
}

} // namespace rv::controls
