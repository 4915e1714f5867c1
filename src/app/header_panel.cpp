// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/header_panel.h"

#include "controls/colors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace rv::app {

namespace {

// A push pin drawn in the caption's colour: its head, its collar and its needle.
QIcon pushPinIcon(const QColor& colour) {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(12, 12) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, 1.0));
        painter.setBrush(colour.lighter(170));
        painter.drawRect(QRectF(3.5, 1.5, 4, 5));
        painter.drawLine(QPointF(1.5, 6.5), QPointF(9.5, 6.5));
        painter.drawLine(QPointF(5.5, 6.5), QPointF(5.5, 11));
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

HeaderPanel::HeaderPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(0);
    setAutoFillBackground(true);

    m_bar = new QWidget(this);
    m_bar->setAutoFillBackground(true);
    m_bar->setBackgroundRole(QPalette::Mid);
    auto* barLayout = new QHBoxLayout(m_bar);
    barLayout->setContentsMargins(4, 1, 1, 1);
    barLayout->setSpacing(2);
    m_caption = new QLabel(m_bar);
    QFont font = m_caption->font();
    font.setBold(true);
    m_caption->setFont(font);
    m_rightButton = new QToolButton(m_bar);
    m_rightButton->setAutoRaise(true);
    m_rightButton->setFocusPolicy(Qt::StrongFocus);
    // The style's focus mark on so small a button is faint: a frame in the highlight colour.
    m_rightButton->setStyleSheet(
        QStringLiteral("QToolButton:focus { border: 2px solid palette(highlight); }"));
    m_rightButton->setIconSize(QSize(12, 12));
    connect(m_rightButton, &QToolButton::clicked, this, &HeaderPanel::RightButtonClicked);
    barLayout->addWidget(m_caption, 1);
    barLayout->addWidget(m_rightButton);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_bar);
    UpdateCaptionColour();
    SetRightButtonPin(false);
}

QColor HeaderPanel::CaptionColour() const {
    return controls::ReadableTextColor(m_bar->palette().color(QPalette::Mid),
                                       palette().color(QPalette::BrightText));
}

// The design's white caption on the mid tone does not read in every palette: the caption takes
// black or white where it would not.
void HeaderPanel::UpdateCaptionColour() {
    QPalette colours = m_caption->palette();
    colours.setColor(QPalette::WindowText, CaptionColour());
    m_caption->setPalette(colours);
}

void HeaderPanel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        UpdateCaptionColour();
        SetRightButtonPin(m_pin);
    }
}

QString HeaderPanel::Caption() const {
    return m_caption->text();
}

void HeaderPanel::SetCaption(const QString& caption) {
    m_caption->setText(caption);
    setAccessibleName(caption);
    SetRightButtonPin(m_pin); // the button's name says what it closes or keeps open
}

void HeaderPanel::SetPinHint(const QString& hint) {
    m_pinHint = hint;
    SetRightButtonPin(m_pin);
}

void HeaderPanel::SetRightButtonPin(bool pin) {
    m_pin = pin;
    if (pin) {
        m_rightButton->setIcon(pushPinIcon(CaptionColour()));
        m_rightButton->setToolTip(m_pinHint);
        m_rightButton->setAccessibleName(tr("Keep %1 Open").arg(Caption()));
    } else {
        m_rightButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        m_rightButton->setToolTip(tr("Close"));
        m_rightButton->setAccessibleName(tr("Close %1").arg(Caption()));
    }
    m_rightButton->setAccessibleDescription(m_rightButton->toolTip());
}

void HeaderPanel::SetBorderWidth(int width, bool raised) {
    m_borderWidth = width;
    setFrameShadow(raised ? QFrame::Raised : QFrame::Sunken);
    setLineWidth(width);
    m_layout->setContentsMargins(width, width, width, width);
}

void HeaderPanel::SetBody(QWidget* body) {
    m_layout->addWidget(body, 1);
}

} // namespace rv::app
