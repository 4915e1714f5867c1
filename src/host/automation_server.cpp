// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/automation_server.h"

#include "scripting/dbus_names.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace rv::host {

namespace bus = scripting::bus;

namespace {

const QString introspectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString errorUnknownObject = QStringLiteral("org.freedesktop.DBus.Error.UnknownObject");
const QString errorUnknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
const QString errorUnknownProperty = QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty");
const QString errorInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
const QString errorReadOnly = QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly");
const QString errorUnknownInterface = QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface");

// The log shows the start of a long string and its length: a row must stay cheap to build and
// to keep.
constexpr qsizetype maxLoggedLength = 200;
// OLE Automation dates run from the year 100 to 9999.
constexpr double minOleDate = -657434.0;
constexpr double maxOleDate = 2958466.0;

const QDate oleEpoch(1899, 12, 30);

QString standardInterfaces() {
    return QStringLiteral("  <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
                          "    <method name=\"Introspect\">\n"
                          "      <arg name=\"xml_data\" type=\"s\" direction=\"out\"/>\n"
                          "    </method>\n"
                          "  </interface>\n"
                          "  <interface name=\"org.freedesktop.DBus.Properties\">\n"
                          "    <method name=\"Get\">\n"
                          "      <arg name=\"interface_name\" type=\"s\" direction=\"in\"/>\n"
                          "      <arg name=\"property_name\" type=\"s\" direction=\"in\"/>\n"
                          "      <arg name=\"value\" type=\"v\" direction=\"out\"/>\n"
                          "    </method>\n"
                          "    <method name=\"Set\">\n"
                          "      <arg name=\"interface_name\" type=\"s\" direction=\"in\"/>\n"
                          "      <arg name=\"property_name\" type=\"s\" direction=\"in\"/>\n"
                          "      <arg name=\"value\" type=\"v\" direction=\"in\"/>\n"
                          "    </method>\n"
                          "    <method name=\"GetAll\">\n"
                          "      <arg name=\"interface_name\" type=\"s\" direction=\"in\"/>\n"
                          "      <arg name=\"values\" type=\"a{sv}\" direction=\"out\"/>\n"
                          "    </method>\n"
                          "  </interface>\n");
}

// A string as a script writes it: line breaks as the vbCr/vbLf constants, so a log row stays
// one line.
QString quoted(const QString& text) {
    if (text.size() > maxLoggedLength)
        return quoted(text.left(maxLoggedLength)) +
               QStringLiteral("\u2026 (%1 characters)").arg(text.size());
    QString result = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"')
            result += QStringLiteral("\"\"");
        else if (c == u'\n')
            result += QStringLiteral("\" & vbLf & \"");
        else if (c == u'\r')
            result += QStringLiteral("\" & vbCr & \"");
        else
            result += c;
    }
    result += u'"';
    return result.replace(QStringLiteral("vbCr & \"\" & vbLf"), QStringLiteral("vbCrLf"));
}

QString describeArguments(const QVariantList& values) {
    QStringList parts;
    for (const QVariant& v : values)
        parts.append(describeValue(v));
    return parts.join(QStringLiteral(", "));
}

// Plain value of a bus argument: unwraps variants.
QVariant plain(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return plain(value.value<QDBusVariant>().variant());
    return value;
}

QString busTypeName(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusArgument>())
        return value.value<QDBusArgument>().currentSignature();
    return QString::fromLatin1(QDBusMetaType::typeToSignature(value.metaType()));
}

AutomationError wrongType(const ValueType& type, const QVariant& value) {
    return AutomationError(errorInvalidArgs,
                           QStringLiteral("A %1 (%2) is expected, not %3.")
                               .arg(type.displayName(), type.signature(), busTypeName(value)));
}

AutomationError invalidNumber(const QVariant& value, const char* fault) {
    return AutomationError(
        errorInvalidArgs,
        QStringLiteral("The number %1 %2.").arg(value.toString(), QLatin1StringView(fault)));
}

// A number from the bus is used as it is, so it must be finite and, when whole, fit 32 bits.
const QVariant& checkedNumber(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Double:
        if (!std::isfinite(value.toDouble()))
            throw invalidNumber(value, "is not finite");
        break;
    case QMetaType::UInt:
    case QMetaType::LongLong:
        if (value.toLongLong() < std::numeric_limits<std::int32_t>::min() ||
            value.toLongLong() > std::numeric_limits<std::int32_t>::max())
            throw invalidNumber(value, "does not fit in 32 bits");
        break;
    case QMetaType::ULongLong:
        if (value.toULongLong() > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
            throw invalidNumber(value, "does not fit in 32 bits");
        break;
    default:
        break;
    }
    return value;
}

QVariant naturalBusValue(const QVariant& value) {
    const int id = value.metaType().id();
    if (id == QMetaType::QDateTime)
        return toOleDate(value.toDateTime());
    if (value.metaType() == QMetaType::fromType<AutomationObject*>())
        return toBus(objectType({}), value);
    if (!value.isValid())
        return QString();
    return value;
}

} // namespace

double toOleDate(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const double days = double(oleEpoch.daysTo(local.date()));
    const double fraction = local.time().msecsSinceStartOfDay() / 86400000.0;
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime fromOleDate(double date) {
    const double whole = std::trunc(date);
    const double fraction = std::abs(date - whole);
    const QDate day = oleEpoch.addDays(qint64(whole));
    return QDateTime(
        day, QTime::fromMSecsSinceStartOfDay(int(std::llround(fraction * 86400000.0) % 86400000)));
}

QString describeValue(const QVariant& value) {
    if (!value.isValid())
        return QStringLiteral("Empty");
    if (value.metaType() == QMetaType::fromType<AutomationObject*>()) {
        const auto* object = value.value<AutomationObject*>();
        return object ? QStringLiteral("%1 %2").arg(object->automationClass().className(),
                                                    object->path())
                      : QStringLiteral("Nothing");
    }
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QString:
        return quoted(value.toString());
    case QMetaType::QDateTime:
        return QLatin1Char('#') + value.toDateTime().toString(Qt::ISODate) + QLatin1Char('#');
    case QMetaType::QStringList: {
        QStringList parts;
        for (const QString& s : value.toStringList())
            parts.append(quoted(s));
        return QStringLiteral("Array(%1)").arg(parts.join(QStringLiteral(", ")));
    }
    default:
        return value.toString();
    }
}

QVariant toBus(const ValueType& type, const QVariant& value) {
    switch (type.kind) {
    case ValueKind::Void:
        return {};
    case ValueKind::Boolean:
        return value.toBool();
    case ValueKind::Long:
        return value.toInt();
    case ValueKind::Double:
        return value.toDouble();
    case ValueKind::Date:
        return toOleDate(value.toDateTime());
    case ValueKind::String:
        return value.toString();
    case ValueKind::StringArray:
        return value.toStringList();
    case ValueKind::Object: {
        const auto* object = value.value<AutomationObject*>();
        return QVariant::fromValue(
            QDBusObjectPath(object ? object->path() : QString(bus::nothingPath)));
    }
    case ValueKind::Variant:
        return QVariant::fromValue(QDBusVariant(naturalBusValue(value)));
    }
    return {};
}

AutomationServer::AutomationServer(AutomationObject& root, QObject* parent)
    : QDBusVirtualObject(parent), root_(root) {}

AutomationObject* AutomationServer::find(const QString& path) const {
    // A closed object leaves the tree at once, though it is deleted later.
    const auto live = [this](const AutomationObject* o) { return o == &root_ || o->parent(); };
    if (auto it = objects_.constFind(path); it != objects_.cend() && *it && live(*it))
        return *it;
    objects_.clear();
    objects_.insert(root_.path(), &root_);
    for (AutomationObject* o : root_.findChildren<AutomationObject*>())
        objects_.insert(o->path(), o);
    return objects_.value(path);
}

QVariant AutomationServer::fromBus(const ValueType& type, const QVariant& busValue) const {
    const QVariant value = type.kind == ValueKind::Variant ? plain(busValue) : busValue;
    const auto is = [&](QMetaType::Type t) { return value.metaType().id() == t; };
    switch (type.kind) {
    case ValueKind::Boolean:
        if (is(QMetaType::Bool))
            return value;
        break;
    case ValueKind::Long:
        if (is(QMetaType::Int))
            return value;
        break;
    case ValueKind::Double:
        if (is(QMetaType::Double))
            return checkedNumber(value);
        break;
    case ValueKind::Date:
        if (is(QMetaType::Double)) {
            const double date = checkedNumber(value).toDouble();
            if (date <= minOleDate || date >= maxOleDate)
                throw invalidNumber(value, "is not a date from the year 100 to 9999");
            return fromOleDate(date);
        }
        break;
    case ValueKind::String:
        if (is(QMetaType::QString))
            return value;
        break;
    case ValueKind::StringArray:
        if (is(QMetaType::QStringList))
            return value;
        if (value.metaType() == QMetaType::fromType<QDBusArgument>() &&
            value.value<QDBusArgument>().currentSignature() == QLatin1String("as"))
            return qdbus_cast<QStringList>(value);
        break;
    case ValueKind::Object:
        if (value.metaType() == QMetaType::fromType<QDBusObjectPath>()) {
            const QString path = value.value<QDBusObjectPath>().path();
            if (path == bus::nothingPath)
                return QVariant::fromValue<AutomationObject*>(nullptr);
            if (AutomationObject* object = find(path))
                return QVariant::fromValue(object);
            throw AutomationError(errorUnknownObject,
                                  QStringLiteral("No object %1 exists.").arg(path));
        }
        break;
    case ValueKind::Variant:
        if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
            return fromBus(objectType({}), value);
        if (value.metaType() != QMetaType::fromType<QDBusArgument>())
            return checkedNumber(value);
        break;
    case ValueKind::Void:
        break;
    }
    throw wrongType(type, value);
}

bool AutomationServer::handleMessage(const QDBusMessage& message,
                                     const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    const QDBusMessage reply = answer(message);
    if (!message.isReplyRequired())
        return true;
    connection.send(reply);
    return true;
}

QString AutomationServer::introspect(const QString& path) const {
    const AutomationObject* object = find(path);
    return object ? object->automationClass().introspection() : QString();
}

QString AutomationServer::childNodes(const QString& path) const {
    find(QString()); // refresh the table: children come and go
    const QString prefix = path + QLatin1Char('/');
    QStringList names;
    for (auto it = objects_.cbegin(); it != objects_.cend(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        const QString name = it.key().mid(prefix.size()).section(QLatin1Char('/'), 0, 0);
        if (!names.contains(name))
            names.append(name);
    }
    names.sort();
    QString xml;
    for (const QString& name : names)
        xml += QStringLiteral("  <node name=\"%1\"/>\n").arg(name);
    return xml;
}

QDBusMessage AutomationServer::answer(const QDBusMessage& call) {
    if (closing_)
        return call.createErrorReply(QString(bus::errorClosed),
                                     QStringLiteral("Rivelin is closing."));
    AutomationObject* object = find(call.path());
    if (!object)
        return call.createErrorReply(errorUnknownObject,
                                     QStringLiteral("No object %1 exists.").arg(call.path()));
    return answerObjectCall(call, *object);
}

QDBusMessage AutomationServer::answerObjectCall(const QDBusMessage& call,
                                                AutomationObject& object) {
    const QString& iface = call.interface();
    if (iface == introspectableInterface && call.member() == QLatin1String("Introspect"))
        return call.createReply(
            QStringLiteral("<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object "
                           "Introspection 1.0//EN\"\n"
                           "\"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n"
                           "<node>\n") +
            standardInterfaces() + object.automationClass().introspection() +
            childNodes(object.path()) + QStringLiteral("</node>\n"));
    if (iface == propertiesInterface)
        return propertiesCall(call, object);
    if (iface.isEmpty() || iface == object.automationClass().interfaceName())
        return methodCall(call, object);
    return call.createErrorReply(errorUnknownMethod,
                                 QStringLiteral("%1 has no member %2.%3(%4).")
                                     .arg(object.path(), iface, call.member(), call.signature()));
}

// The three methods of org.freedesktop.DBus.Properties, each with the arguments it is declared
// with and an interface the object has (or none, meaning its only one).
QDBusMessage AutomationServer::propertiesCall(const QDBusMessage& call, AutomationObject& object) {
    static const QMetaType string = QMetaType::fromType<QString>();
    static const QMetaType variant = QMetaType::fromType<QDBusVariant>();
    static const QHash<QString, QList<QMetaType>> signatures = {
        {QStringLiteral("Get"), {string, string}},
        {QStringLiteral("Set"), {string, string, variant}},
        {QStringLiteral("GetAll"), {string}}};
    const auto expected = signatures.constFind(call.member());
    if (expected == signatures.cend())
        return call.createErrorReply(
            errorUnknownMethod,
            QStringLiteral("%1 has no method %2.").arg(propertiesInterface, call.member()));
    const QVariantList arguments = call.arguments();
    QList<QMetaType> given;
    for (const QVariant& argument : arguments)
        given.append(argument.metaType());
    if (given != *expected) {
        QStringList names;
        for (const QVariant& argument : arguments)
            names.append(busTypeName(argument));
        return call.createErrorReply(
            errorInvalidArgs,
            QStringLiteral("%1.%2 takes other arguments than (%3).")
                .arg(propertiesInterface, call.member(), names.join(QStringLiteral(", "))));
    }
    const QString iface = arguments.at(0).toString();
    if (!iface.isEmpty() && iface != object.automationClass().interfaceName())
        return call.createErrorReply(
            errorUnknownInterface,
            QStringLiteral("%1 has no interface %2.").arg(object.path(), iface));
    if (call.member() == QLatin1String("Get"))
        return propertyGet(call, object);
    if (call.member() == QLatin1String("Set"))
        return propertySet(call, object);
    return propertyGetAll(call, object);
}

QDBusMessage AutomationServer::propertyGet(const QDBusMessage& call, AutomationObject& object) {
    const QString name = call.arguments().at(1).toString();
    const Member* m = object.automationClass().find(name, Member::Kind::Property);
    QDBusMessage reply;
    QVariant value;
    if (!m) {
        reply = call.createErrorReply(errorUnknownProperty,
                                      QStringLiteral("%1 has no property %2.")
                                          .arg(object.automationClass().className(), name));
    } else {
        try {
            value = m->get(object);
            reply = call.createReply(QVariant::fromValue(QDBusVariant(toBus(m->type, value))));
        } catch (const AutomationError& e) {
            reply = call.createErrorReply(e.name(), e.message());
        }
    }
    record(object, QStringLiteral("get ") + name, {}, reply, describeValue(value));
    return reply;
}

QDBusMessage AutomationServer::propertySet(const QDBusMessage& call, AutomationObject& object) {
    const QString name = call.arguments().at(1).toString();
    const QVariant busValue = call.arguments().at(2);
    const Member* m = object.automationClass().find(name, Member::Kind::Property);
    QDBusMessage reply;
    QString argument = describeValue(plain(busValue));
    if (!m) {
        reply = call.createErrorReply(errorUnknownProperty,
                                      QStringLiteral("%1 has no property %2.")
                                          .arg(object.automationClass().className(), name));
    } else if (!m->set) {
        reply = call.createErrorReply(
            errorReadOnly,
            QStringLiteral("%1.%2 is read-only.").arg(object.automationClass().className(), name));
    } else {
        try {
            const QVariant value = fromBus(m->type, plain(busValue));
            argument = describeValue(value);
            m->set(object, value);
            reply = call.createReply();
        } catch (const AutomationError& e) {
            reply = call.createErrorReply(e.name(), e.message());
        }
    }
    record(object, QStringLiteral("let ") + name, argument, reply, {});
    return reply;
}

QDBusMessage AutomationServer::propertyGetAll(const QDBusMessage& call, AutomationObject& object) {
    QVariantMap values;
    QDBusMessage reply;
    try {
        for (const Member& m : object.automationClass().members())
            if (m.kind == Member::Kind::Property)
                values.insert(m.name, toBus(m.type, m.get(object)));
        reply = call.createReply(values);
    } catch (const AutomationError& e) {
        reply = call.createErrorReply(e.name(), e.message());
    }
    record(object, QStringLiteral("get all properties"), {}, reply,
           QStringLiteral("%1 values").arg(values.size()));
    return reply;
}

QDBusMessage AutomationServer::methodCall(const QDBusMessage& call, AutomationObject& object) {
    const Member* m = object.automationClass().find(call.member(), Member::Kind::Method);
    const QVariantList busArguments = call.arguments();
    QVariantList arguments;
    QVariant result;
    QDBusMessage reply;
    try {
        if (!m)
            throw AutomationError(errorUnknownMethod,
                                  QStringLiteral("%1 has no method %2.")
                                      .arg(object.automationClass().className(), call.member()));
        if (busArguments.size() != m->arguments.size())
            throw AutomationError(errorInvalidArgs,
                                  QStringLiteral("%1.%2 takes %3 argument(s), not %4.")
                                      .arg(object.automationClass().className(), m->name)
                                      .arg(m->arguments.size())
                                      .arg(busArguments.size()));
        for (qsizetype i = 0; i < busArguments.size(); ++i)
            arguments.append(fromBus(m->arguments[i].type, busArguments[i]));
        result = m->call(object, arguments);
        reply = m->type.kind == ValueKind::Void ? call.createReply()
                                                : call.createReply(toBus(m->type, result));
    } catch (const AutomationError& e) {
        reply = call.createErrorReply(e.name(), e.message());
    }
    const QVariantList shown = arguments.size() == busArguments.size() ? arguments : busArguments;
    record(object, QStringLiteral("call ") + call.member(), describeArguments(shown), reply,
           m && m->type.kind != ValueKind::Void ? describeValue(result) : QString());
    return reply;
}

void AutomationServer::record(const AutomationObject& object, const QString& member,
                              const QString& arguments, const QDBusMessage& reply,
                              const QString& result) {
    const bool failed = reply.type() == QDBusMessage::ErrorMessage;
    emit callAnswered(CallRecord{
        QDateTime::currentDateTime(),
        QStringLiteral("%1 %2").arg(object.automationClass().className(), object.path()), member,
        arguments,
        failed ? reply.errorName() + QStringLiteral(": ") + reply.errorMessage() : result, failed});
}

} // namespace rv::host
