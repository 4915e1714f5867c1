// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripting/dbus_value.h"

#include "scripting/dbus_names.h"
#include "scripting/dbus_object.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusVariant>

#include <limits>

namespace rv::scripting {

namespace {

using vbs::Variant;
using vbs::VarType;

constexpr int unsupportedType = 458; // Variable uses an Automation type not supported in VBScript

const QString dateType = QStringLiteral("Date");

std::vector<Variant> elementsOf(const Variant& value) {
    if (!value.isArray())
        vbs::raise(vbs::err::TypeMismatch);
    return value.arrayValue()->values();
}

QVariant objectPath(const Variant& value) {
    if (!value.isObject())
        vbs::raise(vbs::err::TypeMismatch);
    if (value.isNothing())
        return QVariant::fromValue(QDBusObjectPath(QString(bus::nothingPath)));
    const auto* object = dynamic_cast<const DBusObject*>(value.objectValue());
    if (!object) // only the server's own objects can travel back to it
        vbs::raise(vbs::err::TypeMismatch);
    return QVariant::fromValue(QDBusObjectPath(object->path()));
}

// The bus value a script value has when no type is asked for (a "v" argument).
QVariant naturalBusValue(const Variant& value) {
    switch (value.type()) {
    case VarType::Empty:
        return QString();
    case VarType::Null:
        vbs::raise(vbs::err::InvalidUseOfNull);
    case VarType::Boolean:
        return value.boolValue();
    case VarType::Byte:
        return QVariant::fromValue<uchar>(value.byteValue());
    case VarType::Integer:
    case VarType::Long:
        return value.toLong();
    case VarType::String:
        return value.stringValue();
    case VarType::Object:
        return objectPath(value);
    case VarType::Array: {
        QVariantList list;
        for (const Variant& e : elementsOf(value))
            list.append(QVariant::fromValue(QDBusVariant(naturalBusValue(e))));
        return list;
    }
    default:
        return value.toDouble(); // Single, Double, Currency, Date
    }
}

template <class T, class Convert> QVariant listOf(const Variant& value, Convert convert) {
    QList<T> list;
    for (const Variant& e : elementsOf(value))
        list.append(convert(e));
    return QVariant::fromValue(list);
}

qint64 wholeNumber(const Variant& value, double low, double high) {
    const double d = value.toDouble();
    if (!(d >= low && d <= high))
        vbs::raise(vbs::err::Overflow);
    return qint64(std::nearbyint(d));
}

Variant number(double d) {
    if (d >= std::numeric_limits<std::int32_t>::min() &&
        d <= std::numeric_limits<std::int32_t>::max() && d == std::trunc(d))
        return Variant(std::int32_t(d));
    return Variant(d);
}

Variant array(std::vector<Variant> values) {
    return Variant(vbs::ArrayData::fromValues(std::move(values)));
}

} // namespace

QVariant toBusValue(const Variant& in, const DBusArgument& type) {
    const Variant value = in.isObject() && type.signature != QLatin1String("o") &&
                                  type.signature != QLatin1String("v")
                              ? in.valueOf()
                              : in;
    const QString& s = type.signature;
    if (s == QLatin1String("s"))
        return value.toString();
    if (s == QLatin1String("i"))
        return value.toLong();
    if (s == QLatin1String("d"))
        return type.automationType == dateType ? value.toDate() : value.toDouble();
    if (s == QLatin1String("b"))
        return value.toBool();
    if (s == QLatin1String("o"))
        return objectPath(value);
    if (s == QLatin1String("v"))
        return QVariant::fromValue(QDBusVariant(naturalBusValue(value)));
    if (s == QLatin1String("y"))
        return QVariant::fromValue<uchar>(value.toByte());
    if (s == QLatin1String("n"))
        return QVariant::fromValue<short>(value.toInteger());
    if (s == QLatin1String("q"))
        return QVariant::fromValue<ushort>(ushort(wholeNumber(value, 0, 65535)));
    if (s == QLatin1String("u"))
        return QVariant::fromValue<uint>(uint(wholeNumber(value, 0, 4294967295.0)));
    if (s == QLatin1String("x"))
        return QVariant::fromValue<qlonglong>(wholeNumber(value, -9.2e18, 9.2e18));
    if (s == QLatin1String("t"))
        return QVariant::fromValue<qulonglong>(qulonglong(wholeNumber(value, 0, 9.2e18)));
    if (s == QLatin1String("as")) {
        QStringList list;
        for (const Variant& e : elementsOf(value))
            list.append(e.toString());
        return list;
    }
    if (s == QLatin1String("ai"))
        return listOf<int>(value, [](const Variant& e) { return e.toLong(); });
    if (s == QLatin1String("ad"))
        return listOf<double>(value, [](const Variant& e) { return e.toDouble(); });
    if (s == QLatin1String("ab"))
        return listOf<bool>(value, [](const Variant& e) { return e.toBool(); });
    if (s == QLatin1String("av"))
        return naturalBusValue(Variant(vbs::ArrayData::fromValues(elementsOf(value))));
    vbs::raise(unsupportedType);
}

Variant fromBusValue(const QVariant& value, const DBusArgument& type,
                     const std::shared_ptr<DBusRemote>& remote) {
    const QMetaType meta = value.metaType();
    switch (meta.id()) {
    case QMetaType::Bool:
        return Variant(value.toBool());
    case QMetaType::UChar:
        return Variant::byte(value.value<uchar>());
    case QMetaType::Short:
        return Variant::integer(value.value<short>());
    case QMetaType::UShort:
    case QMetaType::Int:
        return Variant(std::int32_t(value.toInt()));
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return number(value.toDouble());
    case QMetaType::Double:
        return type.automationType == dateType ? Variant::date(value.toDouble())
                                               : Variant(value.toDouble());
    case QMetaType::QString:
        return Variant(value.toString());
    case QMetaType::QStringList: {
        std::vector<Variant> values;
        for (const QString& s : value.toStringList())
            values.emplace_back(s);
        return array(std::move(values));
    }
    case QMetaType::QByteArray: {
        std::vector<Variant> values;
        for (const char c : value.toByteArray())
            values.push_back(Variant::byte(std::uint8_t(c)));
        return array(std::move(values));
    }
    default:
        break;
    }
    if (meta == QMetaType::fromType<QDBusObjectPath>()) {
        const QString path = value.value<QDBusObjectPath>().path();
        if (path == bus::nothingPath)
            return Variant::nothing();
        return Variant(vbs::Ref<vbs::Dispatch>(DBusObject::create(remote, path)));
    }
    if (meta == QMetaType::fromType<QDBusVariant>())
        return fromBusValue(value.value<QDBusVariant>().variant(), {}, remote);
    if (meta == QMetaType::fromType<QDBusSignature>())
        return Variant(value.value<QDBusSignature>().signature());
    if (meta == QMetaType::fromType<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentType() == QDBusArgument::ArrayType) {
            const DBusArgument element{{}, type.signature.mid(1), type.automationType};
            std::vector<Variant> values;
            argument.beginArray();
            while (!argument.atEnd())
                values.push_back(fromBusValue(argument.asVariant(), element, remote));
            argument.endArray();
            return array(std::move(values));
        }
    }
    vbs::raise(unsupportedType);
}

} // namespace rv::scripting
