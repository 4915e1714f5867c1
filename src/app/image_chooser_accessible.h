// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the item panel's image chooser tells assistive technologies: a spin box over the menu
// image numbers, named "Image", whose value is the number or "(No Image)".

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace rv::app {

class UpDownArrows;

// Installs the factory for the image chooser's interface (once per process).
void EnsureImageChooserAccessibility();

class ImageChooserAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ImageChooserAccessible(UpDownArrows* arrows);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

private:
    UpDownArrows* Arrows() const;
};

} // namespace rv::app
