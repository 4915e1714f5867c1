// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the kit's self-drawn controls tell assistive technologies (a screen reader over AT-SPI):
// role, name, description, state and actions. Standard Qt widgets describe themselves; the kit's
// buttons, task headers and out bars paint their own look and describe themselves here.

#include <QAccessibleWidget>
#include <QString>

namespace rv::controls {

class TCustomXPButton;
class TTaskHeader;
class ThbOutBar;

// Installs the kit's accessibility factory (once per process); every kit control that has an
// interface of its own calls it when it is made.
void EnsureKitAccessibility();

// A caption as it reads: each '&' accelerator mark dropped, "&&" read as one '&'.
QString WithoutAccelerators(const QString& caption);

// An XP button: a push button, a check box while it latches in a group, a menu button while it
// drops something down. Its name is the caption or else its hint; every action presses it as a
// left click does.
class XPButtonAccessible : public QAccessibleWidget {
public:
    explicit XPButtonAccessible(TCustomXPButton* button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TCustomXPButton* Button() const;
    bool Latches() const;
    bool DropsDown() const;
};

// A task header: a heading named by its caption, its buttons as children.
class TaskHeaderAccessible : public QAccessibleWidget {
public:
    explicit TaskHeaderAccessible(TTaskHeader* header);
    QString text(QAccessible::Text t) const override;
};

// An out bar: a tool bar named by the captions of the buttons on it (unless named otherwise).
class OutBarAccessible : public QAccessibleWidget {
public:
    explicit OutBarAccessible(ThbOutBar* bar);
    QString text(QAccessible::Text t) const override;
};

} // namespace rv::controls
