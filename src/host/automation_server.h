// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Serves an object model on the bus: answers property reads and writes, method calls and
// introspection for every object of the model, converts values between the bus and the model,
// and reports every call it answers, so that the window can log it.

#include "host/automation_object.h"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <QHash>
#include <QPointer>

namespace rv::host {

// One answered call, as the window's log shows it.
struct CallRecord {
    QDateTime time;
    QString object;    // class name and path, e.g. "Document /Application/Documents/1"
    QString member;    // e.g. "Text (get)", "Add"
    QString arguments; // the arguments, written as a script would
    QString result;    // the result, or the error
    bool failed = false;
};

class AutomationServer : public QDBusVirtualObject {
    Q_OBJECT
public:
    explicit AutomationServer(AutomationObject& root, QObject* parent = nullptr);

    // The reply to one call message (an error reply when the call fails).
    QDBusMessage answer(const QDBusMessage& call);

    // From now on every call is answered with bus::errorClosed, which clients take as a host
    // that has gone: the host is ending.
    void close() { closing_ = true; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;

signals:
    void callAnswered(const rv::host::CallRecord& record);

private:
    AutomationObject* find(const QString& path) const;
    QDBusMessage answerObjectCall(const QDBusMessage& call, AutomationObject& object);
    QDBusMessage propertiesCall(const QDBusMessage& call, AutomationObject& object);
    QDBusMessage propertyGet(const QDBusMessage& call, AutomationObject& object);
    QDBusMessage propertySet(const QDBusMessage& call, AutomationObject& object);
    QDBusMessage propertyGetAll(const QDBusMessage& call, AutomationObject& object);
    QDBusMessage methodCall(const QDBusMessage& call, AutomationObject& object);
    QString childNodes(const QString& path) const;
    QVariant fromBus(const ValueType& type, const QVariant& value) const; // throws AutomationError
    void record(const AutomationObject& object, const QString& member, const QString& arguments,
                const QDBusMessage& reply, const QString& result);

    AutomationObject& root_;
    mutable QHash<QString, QPointer<AutomationObject>> objects_;
    bool closing_ = false;
};

// A model value as the bus carries it for the automation type.
QVariant toBus(const ValueType& type, const QVariant& value);
// A model value as a script would write it, for the call log.
QString describeValue(const QVariant& value);
double toOleDate(const QDateTime& time);
QDateTime fromOleDate(double date);

} // namespace rv::host
