// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The members of a remote automation object as its D-Bus introspection describes them:
// properties and methods with their argument and result types. Script objects resolve member
// names against this model (without regard to case) and convert values by its types.

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace rv::scripting {

struct DBusArgument {
    QString name;
    QString signature;      // D-Bus signature of one complete type
    QString automationType; // the type annotation: "Date", a class or enumeration name, or empty
};

struct DBusMember {
    enum class Kind { Property, Method };
    Kind kind = Kind::Property;
    QString name;
    DBusArgument value; // a property's value, or a method's result (empty signature: none)
    QList<DBusArgument> arguments; // a method's in-arguments
    bool readable = false;         // properties only
    bool writable = false;
};

class DBusInterfaceModel {
public:
    // The automation interface in an introspection document: the first one that is not one of
    // the bus's standard interfaces. Null when there is none or the document is not valid XML
    // (errorText names the fault).
    static std::shared_ptr<const DBusInterfaceModel> parse(const QString& xml,
                                                           QString* errorText = nullptr);

    const QString& name() const { return name_; }
    const QList<DBusMember>& members() const { return members_; }
    const DBusMember& member(int id) const { return members_.at(id); }
    // Index of the member with this name in any case; -1 when there is none.
    int find(QStringView name) const;
    // The default member's index, or -1.
    int defaultMember() const { return defaultMember_; }
    // Collections enumerate as Item(1) to Item(Count).
    bool isCollection() const { return collection_; }

private:
    QString name_;
    QList<DBusMember> members_;
    QHash<QString, int> index_; // lower-case name -> member
    int defaultMember_ = -1;
    bool collection_ = false;
};

} // namespace rv::scripting
