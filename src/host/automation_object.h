// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every object of rivelin-host's object model: a QObject with an object path on the bus
// and the automation class that describes its members. The objects of one model form a QObject
// tree under the application object, which is how the automation server finds them.

#include "host/automation_class.h"

#include <QObject>

namespace rv::host {

class AutomationObject : public QObject {
    Q_OBJECT
public:
    AutomationObject(QString path, const AutomationClass& automationClass, QObject* parent)
        : QObject(parent), path_(std::move(path)), class_(automationClass) {}

    const QString& path() const { return path_; }
    const AutomationClass& automationClass() const { return class_; }

signals:
    // A property changed (through automation or the window): views refresh.
    void changed();

private:
    QString path_;
    const AutomationClass& class_;
};

} // namespace rv::host

Q_DECLARE_METATYPE(rv::host::AutomationObject*)
