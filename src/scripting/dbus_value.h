// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Values between scripts and D-Bus. A script value becomes the bus value of the type that
// introspection gives for the argument or property (strings, integers, doubles, Booleans,
// dates, arrays, objects as their object paths); a bus value becomes the script value of its
// type, an object path becoming a script object of its own (Nothing for "/").

#include "scripting/dbus_member_model.h"
#include "vbscript/variant.h"

#include <QVariant>

#include <memory>

namespace rv::scripting {

class DBusRemote;

// Throws vbs::ScriptError: 13 (Type mismatch) when the value does not convert, 94 for Null,
// 458 for a bus type that scripts cannot express.
QVariant toBusValue(const vbs::Variant& value, const DBusArgument& type);

vbs::Variant fromBusValue(const QVariant& value, const DBusArgument& type,
                          const std::shared_ptr<DBusRemote>& remote);

} // namespace rv::scripting
