// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the checks know of the objects a script reaches: each interface with its members, the
// members' argument counts and access, and what they return. Loaded from the scripting help
// database; a host may add objects of its own that list only their members' names.

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace rv::apitree {
class HelpDatabase;
}

namespace rv::check {

struct TypeInfo;

// What an expression gives, as far as it is known. A check says nothing about an Unknown value.
struct ValueType {
    enum Kind { Unknown, Plain, Object } kind = Unknown;
    const TypeInfo* type = nullptr; // Object: the object's type, when known
    QString name;                   // Plain: the type's name ("String", "Long"); Object: too

    static ValueType PlainOf(const QString& name) { return {Plain, nullptr, name}; }
    static ValueType ObjectOf(const TypeInfo* type);
    bool IsKnownObject() const { return kind == Object && type != nullptr; }
};

struct MemberInfo {
    QString name;
    bool isProperty = false;
    bool readOnly = false;
    // Argument counts; unknown for a host object that lists only its members' names.
    bool argumentsKnown = true;
    int minArguments = 0;
    int maxArguments = 0;
    ValueType result;
};

struct TypeInfo {
    QString name; // as messages show it: the class name when a class has this interface
    // Whether the object's default member reads without arguments (Err gives Err.Number), so
    // that assigning the object without Set gives a value rather than failing.
    bool defaultReadsWithoutArguments = false;
    QHash<QString, MemberInfo> members; // by lower-case name

    const MemberInfo* Member(const QString& name) const;
};

class ObjectModel {
public:
    ObjectModel() = default;
    ObjectModel(ObjectModel&&) = default;
    ObjectModel& operator=(ObjectModel&&) = default;

    // Reads every interface, class and member of the database. Raises EDatabaseError.
    static ObjectModel Load(apitree::HelpDatabase& database);

    bool IsEmpty() const { return m_types.empty(); }

    // An interface by name ("IApplication"); null when unknown.
    const TypeInfo* Interface(const QString& name) const;
    // The type of a class by name ("RegExp", "Err"); null when unknown.
    const TypeInfo* Class(const QString& name) const;
    // The type CreateObject gives for a ProgID ("Scripting.Dictionary": library and class).
    const TypeInfo* ProgId(const QString& progId) const;

    // A host's object known only by its members' names (the console host's WScript).
    const TypeInfo* AddNamedMembers(const QString& typeName, const QStringList& memberNames);

private:
    TypeInfo& NewType(const QString& name);

    std::vector<std::unique_ptr<TypeInfo>> m_types;
    QHash<QString, const TypeInfo*> m_interfaces; // by lower-case name
    QHash<QString, const TypeInfo*> m_classes;
    QHash<QString, const TypeInfo*> m_progIds;
    friend class ModelLoader;
};

} // namespace rv::check
