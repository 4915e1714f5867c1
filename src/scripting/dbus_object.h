// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A script object for one object of a remote automation server on D-Bus (Rivelin's
// application object and every object reached from it). The engine calls it by member name:
// members are resolved by the object's introspection, values are converted both ways by their
// types, and D-Bus errors become script errors with a number and a description.

#include "scripting/dbus_member_model.h"
#include "vbscript/dispatch.h"

#include <QDBusMessage>

#include <memory>

namespace rv::scripting {

class DBusRemote;

class DBusObject : public vbs::Dispatch {
public:
    // The object at path. Throws vbs::ScriptError when it does not answer or offers no
    // automation interface.
    static vbs::Ref<DBusObject> create(const std::shared_ptr<DBusRemote>& remote,
                                       const QString& path);

    const QString& path() const { return path_; }

    vbs::DispId memberId(const QString& name) override;
    vbs::Variant invoke(vbs::DispId id, unsigned flags, vbs::Args args) override;
    vbs::Ref<vbs::Enumerator> enumerate() override;
    QStringList memberNames() const override;
    QString typeName() const override;
    const void* memberTableKey() const noexcept override { return model_.get(); }

private:
    DBusObject(std::shared_ptr<DBusRemote> remote, QString path,
               std::shared_ptr<const DBusInterfaceModel> model);

    vbs::Variant getProperty(const DBusMember& property, vbs::Args args);
    void putProperty(const DBusMember& property, vbs::Args args);
    vbs::Variant callMethod(const DBusMember& method, vbs::Args args);
    [[noreturn]] void raiseBusError(const QDBusMessage& reply, const DBusMember& member) const;
    vbs::Variant result(const QDBusMessage& reply, const DBusMember& member);

    std::shared_ptr<DBusRemote> remote_;
    QString path_;
    std::shared_ptr<const DBusInterfaceModel> model_;
};

} // namespace rv::scripting
