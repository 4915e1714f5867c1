// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/image_chooser_accessible.h"

#include "app/item_image_preview.h"

namespace rv::app {

namespace {

QAccessibleInterface* imageChooserFactory(const QString&, QObject* object) {
    if (auto* arrows = qobject_cast<UpDownArrows*>(object))
        return new ImageChooserAccessible(arrows);
    return nullptr;
}

} // namespace

void EnsureImageChooserAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(imageChooserFactory);
        return true;
    }();
    (void)installed;
}

ImageChooserAccessible::ImageChooserAccessible(UpDownArrows* arrows)
    : QAccessibleWidget(arrows, QAccessible::SpinBox) {}

UpDownArrows* ImageChooserAccessible::Arrows() const {
    return static_cast<UpDownArrows*>(widget());
}

QString ImageChooserAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return widget()->accessibleName().isEmpty() ? QStringLiteral("Image")
                                                    : widget()->accessibleName();
    case QAccessible::Value:
        return Arrows()->Position() < 0 ? QStringLiteral("(No Image)")
                                        : QString::number(Arrows()->Position());
    default:
        return QAccessibleWidget::text(t);
    }
}

void* ImageChooserAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QStringList ImageChooserAccessible::actionNames() const {
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
}

void ImageChooserAccessible::doAction(const QString& actionName) {
    if (actionName == increaseAction())
        Arrows()->Step(1);
    else if (actionName == decreaseAction())
        Arrows()->Step(-1);
    else
        QAccessibleWidget::doAction(actionName);
}

QVariant ImageChooserAccessible::currentValue() const {
    return Arrows()->Position();
}

void ImageChooserAccessible::setCurrentValue(const QVariant& value) {
    // As the arrows would: a change the user makes, which the item panel takes on.
    Arrows()->Step(value.toInt() - Arrows()->Position());
}

QVariant ImageChooserAccessible::maximumValue() const {
    return Arrows()->Maximum();
}

QVariant ImageChooserAccessible::minimumValue() const {
    return Arrows()->Minimum();
}

} // namespace rv::app
