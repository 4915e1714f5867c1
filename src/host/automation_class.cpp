// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/automation_class.h"

#include "scripting/dbus_names.h"

namespace rv::host {

QString ValueType::signature() const {
    switch (kind) {
    case ValueKind::Void:
        return {};
    case ValueKind::Boolean:
        return QStringLiteral("b");
    case ValueKind::Long:
        return QStringLiteral("i");
    case ValueKind::Double:
    case ValueKind::Date:
        return QStringLiteral("d");
    case ValueKind::String:
        return QStringLiteral("s");
    case ValueKind::Object:
        return QStringLiteral("o");
    case ValueKind::StringArray:
        return QStringLiteral("as");
    case ValueKind::Variant:
        return QStringLiteral("v");
    }
    return {};
}

QString ValueType::typeAnnotation() const {
    if (kind == ValueKind::Date)
        return QStringLiteral("Date");
    return name;
}

QString ValueType::displayName() const {
    if (!name.isEmpty())
        return name;
    switch (kind) {
    case ValueKind::Void:
        return QStringLiteral("nothing");
    case ValueKind::Boolean:
        return QStringLiteral("Boolean");
    case ValueKind::Long:
        return QStringLiteral("Long");
    case ValueKind::Double:
        return QStringLiteral("Double");
    case ValueKind::Date:
        return QStringLiteral("Date");
    case ValueKind::String:
        return QStringLiteral("String");
    case ValueKind::Object:
        return QStringLiteral("Object");
    case ValueKind::StringArray:
        return QStringLiteral("String array");
    case ValueKind::Variant:
        return QStringLiteral("Variant");
    }
    return {};
}

const Member* AutomationClass::find(const QString& name, Member::Kind kind) const {
    for (const Member& m : members_)
        if (m.kind == kind && m.name == name)
            return &m;
    return nullptr;
}

namespace {

QString annotation(const QString& name, const QString& value, const char* indent) {
    return QStringLiteral("%1<annotation name=\"%2\" value=\"%3\"/>\n")
        .arg(QLatin1String(indent), name, value.toHtmlEscaped());
}

QString typeAnnotation(const ValueType& type, const char* indent) {
    const QString value = type.typeAnnotation();
    return value.isEmpty() ? QString() : annotation(scripting::bus::typeAnnotation, value, indent);
}

QString argument(const QString& name, const ValueType& type, const char* direction) {
    const QString annotations = typeAnnotation(type, "        ");
    QString xml = QStringLiteral("      <arg name=\"%1\" type=\"%2\" direction=\"%3\"")
                      .arg(name, type.signature(), QLatin1String(direction));
    if (annotations.isEmpty())
        return xml + QStringLiteral("/>\n");
    return xml + QStringLiteral(">\n") + annotations + QStringLiteral("      </arg>\n");
}

QString property(const Member& m) {
    const QString annotations = typeAnnotation(m.type, "      ");
    QString xml = QStringLiteral("    <property name=\"%1\" type=\"%2\" access=\"%3\"")
                      .arg(m.name, m.type.signature(),
                           m.set ? QStringLiteral("readwrite") : QStringLiteral("read"));
    if (annotations.isEmpty())
        return xml + QStringLiteral("/>\n");
    return xml + QStringLiteral(">\n") + annotations + QStringLiteral("    </property>\n");
}

QString method(const Member& m) {
    QString xml = QStringLiteral("    <method name=\"%1\">\n").arg(m.name);
    for (const Argument& a : m.arguments)
        xml += argument(a.name, a.type, "in");
    if (m.type.kind != ValueKind::Void)
        xml += argument(QStringLiteral("Result"), m.type, "out");
    return xml + QStringLiteral("    </method>\n");
}

} // namespace

QString AutomationClass::introspection() const {
    QString xml = QStringLiteral("  <interface name=\"%1\">\n").arg(interfaceName_);
    if (!defaultMember_.isEmpty())
        xml += annotation(scripting::bus::defaultMemberAnnotation, defaultMember_, "    ");
    if (collection_)
        xml += annotation(scripting::bus::collectionAnnotation, QStringLiteral("true"), "    ");
    for (const Member& m : members_)
        xml += m.kind == Member::Kind::Property ? property(m) : method(m);
    for (const QString& s : signals_)
        xml += QStringLiteral("    <signal name=\"%1\"/>\n").arg(s);
    return xml + QStringLiteral("  </interface>\n");
}

} // namespace rv::host
