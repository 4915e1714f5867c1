// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripting/dbus_object.h"

#include "scripting/dbus_names.h"
#include "scripting/dbus_remote.h"
#include "scripting/dbus_value.h"

#include <QDBusVariant>

namespace rv::scripting {

namespace {

using vbs::Args;
using vbs::Variant;

// HRESULTs of automation that D-Bus failures stand for.
constexpr std::int32_t disconnected = std::int32_t(0x80010108u); // RPC_E_DISCONNECTED
constexpr std::int32_t unspecified = std::int32_t(0x80004005u);  // E_FAIL
constexpr int serverUnavailable = 462; // The remote server machine does not exist or ...

struct ErrorMapping {
    QLatin1StringView name;
    std::int32_t number;
    bool standardText; // the engine's text names the fault better than the bus message
};

const ErrorMapping errorMappings[] = {
    {bus::errorInvalidArgument, vbs::err::InvalidCall, false},
    {bus::errorOutOfRange, vbs::err::SubscriptOutOfRange, false},
    {QLatin1StringView("org.freedesktop.DBus.Error.InvalidArgs"), vbs::err::InvalidCall, false},
    {QLatin1StringView("org.freedesktop.DBus.Error.UnknownMethod"), vbs::err::NoSuchMember, true},
    {QLatin1StringView("org.freedesktop.DBus.Error.UnknownProperty"), vbs::err::NoSuchMember, true},
    {QLatin1StringView("org.freedesktop.DBus.Error.UnknownInterface"), vbs::err::NoSuchMember,
     true},
    {QLatin1StringView("org.freedesktop.DBus.Error.PropertyReadOnly"), vbs::err::NoSuchMember,
     true},
    {QLatin1StringView("org.freedesktop.DBus.Error.UnknownObject"), disconnected, false},
    {bus::errorClosed, serverUnavailable, true},
    {QLatin1StringView("org.freedesktop.DBus.Error.ServiceUnknown"), serverUnavailable, true},
    {QLatin1StringView("org.freedesktop.DBus.Error.NameHasNoOwner"), serverUnavailable, true},
    {QLatin1StringView("org.freedesktop.DBus.Error.NoReply"), serverUnavailable, true},
    {QLatin1StringView("org.freedesktop.DBus.Error.Disconnected"), serverUnavailable, true},
    {QLatin1StringView("org.freedesktop.DBus.Error.NoServer"), serverUnavailable, true},
    {QLatin1StringView("org.freedesktop.DBus.Error.Timeout"), serverUnavailable, true},
    {QLatin1StringView("org.freedesktop.DBus.Error.TimedOut"), serverUnavailable, true},
};

QVariant unwrap(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return value.value<QDBusVariant>().variant();
    return value;
}

// For Each over a collection: Item(1) to Item(Count), Count read once at the start.
class CollectionEnumerator : public vbs::Enumerator {
public:
    CollectionEnumerator(vbs::Ref<DBusObject> collection, int count)
        : collection_(std::move(collection)), count_(count) {}

    bool next(Variant& element) override {
        if (index_ > count_)
            return false;
        element = collection_->get(QStringLiteral("Item"), {Variant(std::int32_t(index_++))});
        return true;
    }

private:
    vbs::Ref<DBusObject> collection_;
    int count_;
    int index_ = 1;
};

} // namespace

vbs::Ref<DBusObject> DBusObject::create(const std::shared_ptr<DBusRemote>& remote,
                                        const QString& path) {
    QString fault;
    auto model = remote->model(path, fault);
    if (!model)
        throw vbs::ScriptError(serverUnavailable,
                               vbs::errorDescription(serverUnavailable) + QStringLiteral(": ") +
                                   fault,
                               remote->service());
    return vbs::Ref<DBusObject>(new DBusObject(remote, path, std::move(model)));
}

DBusObject::DBusObject(std::shared_ptr<DBusRemote> remote, QString path,
                       std::shared_ptr<const DBusInterfaceModel> model)
    : remote_(std::move(remote)), path_(std::move(path)), model_(std::move(model)) {}

vbs::DispId DBusObject::memberId(const QString& name) {
    const int index = model_->find(name);
    return index < 0 ? vbs::kDispIdUnknown : index + 1;
}

QStringList DBusObject::memberNames() const {
    QStringList names;
    for (const DBusMember& m : model_->members())
        names.append(m.name);
    return names;
}

QString DBusObject::typeName() const {
    return model_->name().section(QLatin1Char('.'), -1);
}

Variant DBusObject::invoke(vbs::DispId id, unsigned flags, Args args) {
    if (id == vbs::kDispIdValue) {
        if (model_->defaultMember() < 0)
            vbs::raise(vbs::err::NoSuchMember);
        id = model_->defaultMember() + 1;
    }
    if (id < 1 || id > model_->members().size())
        vbs::raise(vbs::err::NoSuchMember);
    const DBusMember& member = model_->member(id - 1);
    const bool put = flags & (vbs::invoke::PropertyPut | vbs::invoke::PropertyPutRef);
    if (member.kind == DBusMember::Kind::Property) {
        if (put) {
            putProperty(member, args);
            return {};
        }
        return getProperty(member, args);
    }
    if (put)
        vbs::raiseNamed(vbs::err::NoSuchMember, member.name);
    return callMethod(member, args);
}

Variant DBusObject::getProperty(const DBusMember& property, Args args) {
    if (!property.readable)
        vbs::raiseNamed(vbs::err::NoSuchMember, property.name);
    const Variant value = result(remote_->getProperty(path_, *model_, property), property);
    if (args.empty())
        return value;
    // `Rivelin.Documents(1)`: the arguments go to the default member of the value.
    if (!value.isObject() || value.isNothing())
        vbs::raiseNamed(vbs::err::WrongArgumentCount, property.name);
    return value.objectValue()->invoke(vbs::kDispIdValue, vbs::invoke::Get, args);
}

void DBusObject::putProperty(const DBusMember& property, Args args) {
    if (!property.writable)
        vbs::raiseNamed(vbs::err::NoSuchMember, property.name);
    if (args.size() != 1)
        vbs::raiseNamed(vbs::err::WrongArgumentCount, property.name);
    const QDBusMessage reply =
        remote_->setProperty(path_, *model_, property, toBusValue(args.last(), property.value));
    if (reply.type() != QDBusMessage::ReplyMessage)
        raiseBusError(reply, property);
}

Variant DBusObject::callMethod(const DBusMember& method, Args args) {
    if (args.size() != method.arguments.size())
        vbs::raiseNamed(vbs::err::WrongArgumentCount, method.name);
    QVariantList busArguments;
    for (int i = 0; i < args.size(); ++i) {
        if (!args.has(i))
            vbs::raiseNamed(vbs::err::ArgumentNotOptional, method.name);
        busArguments.append(toBusValue(args[i], method.arguments[i]));
    }
    return result(remote_->callMethod(path_, *model_, method, busArguments), method);
}

Variant DBusObject::result(const QDBusMessage& reply, const DBusMember& member) {
    if (reply.type() != QDBusMessage::ReplyMessage)
        raiseBusError(reply, member);
    if (reply.arguments().isEmpty())
        return {};
    return fromBusValue(unwrap(reply.arguments().first()), member.value, remote_);
}

void DBusObject::raiseBusError(const QDBusMessage& reply, const DBusMember& member) const {
    const QString name = reply.errorName();
    for (const ErrorMapping& m : errorMappings) {
        if (name != m.name)
            continue;
        if (m.standardText)
            vbs::raiseNamed(m.number, member.name);
        throw vbs::ScriptError(m.number, reply.errorMessage(), model_->name());
    }
    throw vbs::ScriptError(
        unspecified, reply.errorMessage().isEmpty() ? name : reply.errorMessage(), model_->name());
}

vbs::Ref<vbs::Enumerator> DBusObject::enumerate() {
    if (!model_->isCollection() || model_->find(QStringLiteral("Count")) < 0 ||
        model_->find(QStringLiteral("Item")) < 0)
        vbs::raise(vbs::err::NotACollection);
    const int count = get(QStringLiteral("Count")).toLong();
    return vbs::Ref<vbs::Enumerator>(new CollectionEnumerator(vbs::Ref<DBusObject>(this), count));
}

} // namespace rv::scripting
