// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/item_image_preview.h"

#include "app/image_chooser_accessible.h"

#include "document/image_list.h"
#include "document/picture_image.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <qdrawutil.h>

namespace rv::app {

namespace {

constexpr int kEdgeWidth = 2;
constexpr int kFocusWidth = 2;

QColor menuColour() {
    return QApplication::palette("QMenu").color(QPalette::Window);
}

} // namespace

ImagePreview::ImagePreview(const ImageList& images, QWidget* parent)
    : QWidget(parent), m_images(images) {
    setObjectName(QStringLiteral("PaintBox_Images"));
    setFixedSize(76, 30); // room for "(No Image)"
    setAccessibleName(QStringLiteral("Image Preview"));
}

void ImagePreview::SetImage(bool hasItem, int index) {
    m_hasItem = hasItem;
    m_index = index;
    setAccessibleDescription(!hasItem         ? QString()
                             : ShowsPicture() ? QStringLiteral("Image %1").arg(index)
                                              : QStringLiteral("(No Image)"));
    update();
}

bool ImagePreview::ShowsPicture() const {
    return m_hasItem && m_index >= 0 && m_index < m_images.Count();
}

void ImagePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    qDrawShadePanel(&painter, rect(), palette(), true, kEdgeWidth);
    const QRect area = rect().adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth);
    if (!m_hasItem)
        return;
    if (!ShowsPicture()) {
        painter.setFont(window()->font());
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("(No Image)"));
        return;
    }
    // The right and bottom edges count inside, as a window rectangle's do.
    const int left = (area.left() + area.right() + 1 - m_images.Width()) / 2;
    const int top = (area.top() + area.bottom() + 1 - m_images.Height()) / 2;
    painter.fillRect(QRect(left - 2, top - 1, m_images.Width() + 4, m_images.Height() + 2),
                     menuColour());
    drawPicture(painter, left, top, m_images, m_index);
}

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UpDown_Image"));
    setFocusPolicy(Qt::StrongFocus);
    EnsureImageChooserAccessibility();
    auto* layout = new QVBoxLayout(this);
    // Room around the arrows for the focus frame.
    layout->setContentsMargins(kFocusWidth, kFocusWidth, kFocusWidth, kFocusWidth);
    layout->setSpacing(0);
    const struct {
        Qt::ArrowType arrow;
        int step;
        const char* name;
    } arrows[] = {{Qt::UpArrow, 1, "Next Image"}, {Qt::DownArrow, -1, "Previous Image"}};
    for (const auto& [arrow, step, name] : arrows) {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setAccessibleName(QString::fromLatin1(name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setFixedSize(17, 13);
        connect(button, &QToolButton::clicked, this, [this, step] { Step(step); });
        layout->addWidget(button);
    }
}

void UpDownArrows::SetPosition(int value) {
    const int before = m_position;
    m_position = std::clamp(value, m_minimum, std::max(m_minimum, m_maximum));
    if (m_position != before) {
        QAccessibleValueChangeEvent changed(this, m_position);
        QAccessible::updateAccessibility(&changed);
    }
}

void UpDownArrows::SetRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    SetPosition(m_position);
}

void UpDownArrows::Step(int steps) {
    const int before = m_position;
    SetPosition(m_position + steps);
    if (m_position != before)
        emit Click(m_position);
}

void UpDownArrows::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal half = kFocusWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

void UpDownArrows::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void UpDownArrows::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void UpDownArrows::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up)
        Step(1);
    else if (event->key() == Qt::Key_Down)
        Step(-1);
    else
        QWidget::keyPressEvent(event);
}

} // namespace rv::app
