#include "app/header_panel.h"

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

    auto* bar = new QWidget(this);
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Mid);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 1, 1, 1);
    barLayout->setSpacing(2);
    m_caption = new QLabel(bar);
    m_caption->setForegroundRole(QPalette::BrightText);
    QFont font = m_caption->font();
    font.setBold(true);
    m_caption->setFont(font);
    m_rightButton = new QToolButton(bar);
    m_rightButton->setAutoRaise(true);
    m_rightButton->setFocusPolicy(Qt::NoFocus);
    m_rightButton->setIconSize(QSize(12, 12));
    connect(m_rightButton, &QToolButton::clicked, this, &HeaderPanel::RightButtonClicked);
    barLayout->addWidget(m_caption, 1);
    barLayout->addWidget(m_rightButton);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(bar);
    SetRightButtonPin(false);
}

QString HeaderPanel::Caption() const {
    return m_caption->text();
}

void HeaderPanel::SetCaption(const QString& caption) {
    m_caption->setText(caption);
}

void HeaderPanel::SetPinHint(const QString& hint) {
    m_pinHint = hint;
    SetRightButtonPin(m_pin);
}

void HeaderPanel::SetRightButtonPin(bool pin) {
    m_pin = pin;
    if (pin) {
        m_rightButton->setIcon(pushPinIcon(palette().color(QPalette::BrightText)));
        m_rightButton->setToolTip(m_pinHint);
    } else {
        m_rightButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        m_rightButton->setToolTip(tr("Close"));
    }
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
