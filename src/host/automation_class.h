// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How rivelin-host describes the classes of its object model: each member with its automation
// type and the C++ code that answers it. The automation server serves these tables on the bus
// and generates their introspection from them.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace rv::host {

class AutomationObject;

// Automation types as the bus carries them. Values inside the host are QVariants holding bool,
// int, double, QString, QDateTime (Date), QStringList (StringArray), AutomationObject* (Object,
// null for Nothing) or any of these (Variant).
enum class ValueKind { Void, Boolean, Long, Double, String, Date, Object, StringArray, Variant };

struct ValueType {
    ValueKind kind = ValueKind::Void;
    QString name; // class of an Object, enumeration of a Long; empty otherwise

    QString signature() const;      // D-Bus signature; empty for Void
    QString typeAnnotation() const; // automation type where the signature does not give it
    QString displayName() const;    // for the call log and error texts
};

inline ValueType voidType() {
    return {ValueKind::Void, {}};
}
inline ValueType booleanType() {
    return {ValueKind::Boolean, {}};
}
inline ValueType longType() {
    return {ValueKind::Long, {}};
}
inline ValueType doubleType() {
    return {ValueKind::Double, {}};
}
inline ValueType stringType() {
    return {ValueKind::String, {}};
}
inline ValueType dateType() {
    return {ValueKind::Date, {}};
}
inline ValueType stringArrayType() {
    return {ValueKind::StringArray, {}};
}
inline ValueType variantType() {
    return {ValueKind::Variant, {}};
}
inline ValueType objectType(QString className) {
    return {ValueKind::Object, std::move(className)};
}
inline ValueType enumType(QString enumName) {
    return {ValueKind::Long, std::move(enumName)};
}

// Raised by a member to answer its call with a D-Bus error (a name of scripting/dbus_names.h).
class AutomationError : public std::runtime_error {
public:
    AutomationError(QString name, QString message)
        : std::runtime_error(message.toStdString()), name_(std::move(name)),
          message_(std::move(message)) {}
    const QString& name() const { return name_; }
    const QString& message() const { return message_; }

private:
    QString name_;
    QString message_;
};

struct Argument {
    QString name;
    ValueType type;
};

struct Member {
    enum class Kind { Property, Method };
    Kind kind = Kind::Property;
    QString name;
    ValueType type; // property type, or method result
    QList<Argument> arguments;
    std::function<QVariant(AutomationObject&)> get;
    std::function<void(AutomationObject&, const QVariant&)> set; // empty: read-only
    std::function<QVariant(AutomationObject&, const QVariantList&)> call;
};

class AutomationClass {
public:
    AutomationClass(QString className, QString interfaceName)
        : className_(std::move(className)), interfaceName_(std::move(interfaceName)) {}

    const QString& className() const { return className_; }
    const QString& interfaceName() const { return interfaceName_; }
    const QList<Member>& members() const { return members_; }
    const Member* find(const QString& name, Member::Kind kind) const;
    const QString& defaultMember() const { return defaultMember_; }
    bool isCollection() const { return collection_; }

    // D-Bus introspection of the interface (an <interface> element).
    QString introspection() const;

protected:
    void add(Member member) { members_.append(std::move(member)); }
    void setDefaultMember(QString name) { defaultMember_ = std::move(name); }
    void setCollection() { collection_ = true; }
    void addSignal(QString name) { signals_.append(std::move(name)); }

private:
    QString className_;
    QString interfaceName_;
    QList<Member> members_;
    QString defaultMember_;
    QStringList signals_;
    bool collection_ = false;
};

// Typed front of AutomationClass for model class T: the member code takes a T&.
template <class T> class AutomationClassOf : public AutomationClass {
public:
    using AutomationClass::AutomationClass;

    AutomationClassOf& property(QString name, ValueType type, std::function<QVariant(T&)> get,
                                std::function<void(T&, const QVariant&)> set = {}) {
        Member m;
        m.kind = Member::Kind::Property;
        m.name = std::move(name);
        m.type = std::move(type);
        m.get = [get](AutomationObject& o) { return get(static_cast<T&>(o)); };
        if (set)
            m.set = [set](AutomationObject& o, const QVariant& v) { set(static_cast<T&>(o), v); };
        add(std::move(m));
        return *this;
    }

    AutomationClassOf& method(QString name, QList<Argument> arguments, ValueType result,
                              std::function<QVariant(T&, const QVariantList&)> call) {
        Member m;
        m.kind = Member::Kind::Method;
        m.name = std::move(name);
        m.type = std::move(result);
        m.arguments = std::move(arguments);
        m.call = [call](AutomationObject& o, const QVariantList& a) {
            return call(static_cast<T&>(o), a);
        };
        add(std::move(m));
        return *this;
    }

    AutomationClassOf& defaultMember(QString name) {
        setDefaultMember(std::move(name));
        return *this;
    }
    AutomationClassOf& collection() {
        setCollection();
        return *this;
    }
    AutomationClassOf& signal(QString name) {
        addSignal(std::move(name));
        return *this;
    }
};

} // namespace rv::host
