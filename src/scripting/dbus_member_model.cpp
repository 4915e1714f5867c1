// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripting/dbus_member_model.h"

#include "scripting/dbus_names.h"

#include <QXmlStreamReader>

namespace rv::scripting {

namespace {

bool isStandardInterface(QStringView name) {
    return name.startsWith(QLatin1String("org.freedesktop.DBus."));
}

// Reads the element the reader stands on up to its end, collecting the type annotation.
QString readAnnotations(QXmlStreamReader& xml) {
    QString type;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("annotation") &&
            xml.attributes().value(QLatin1String("name")) == bus::typeAnnotation)
            type = xml.attributes().value(QLatin1String("value")).toString();
        xml.skipCurrentElement();
    }
    return type;
}

DBusMember readProperty(QXmlStreamReader& xml) {
    const auto attributes = xml.attributes();
    DBusMember m;
    m.kind = DBusMember::Kind::Property;
    m.name = attributes.value(QLatin1String("name")).toString();
    m.value.signature = attributes.value(QLatin1String("type")).toString();
    const auto access = attributes.value(QLatin1String("access"));
    m.readable = access == QLatin1String("read") || access == QLatin1String("readwrite");
    m.writable = access == QLatin1String("write") || access == QLatin1String("readwrite");
    m.value.automationType = readAnnotations(xml);
    return m;
}

DBusMember readMethod(QXmlStreamReader& xml) {
    DBusMember m;
    m.kind = DBusMember::Kind::Method;
    m.name = xml.attributes().value(QLatin1String("name")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("arg")) {
            xml.skipCurrentElement();
            continue;
        }
        const auto attributes = xml.attributes();
        DBusArgument a{attributes.value(QLatin1String("name")).toString(),
                       attributes.value(QLatin1String("type")).toString(),
                       {}};
        const bool out = attributes.value(QLatin1String("direction")) == QLatin1String("out");
        a.automationType = readAnnotations(xml);
        if (!out)
            m.arguments.append(a);
        else if (m.value.signature.isEmpty()) // automation returns one value: the first
            m.value = a;
    }
    return m;
}

} // namespace

std::shared_ptr<const DBusInterfaceModel> DBusInterfaceModel::parse(const QString& text,
                                                                    QString* errorText) {
    QXmlStreamReader xml(text);
    auto model = std::make_shared<DBusInterfaceModel>();
    QString defaultName;
    bool found = false;
    if (xml.readNextStartElement() && xml.name() == QLatin1String("node")) {
        while (!found && xml.readNextStartElement()) {
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            if (xml.name() != QLatin1String("interface") || isStandardInterface(name)) {
                xml.skipCurrentElement();
                continue;
            }
            found = true;
            model->name_ = name;
            while (xml.readNextStartElement()) {
                const auto element = xml.name();
                const auto attributes = xml.attributes();
                if (element == QLatin1String("property")) {
                    model->members_.append(readProperty(xml));
                } else if (element == QLatin1String("method")) {
                    model->members_.append(readMethod(xml));
                } else {
                    if (element == QLatin1String("annotation")) {
                        const auto key = attributes.value(QLatin1String("name"));
                        const auto value = attributes.value(QLatin1String("value"));
                        if (key == bus::defaultMemberAnnotation)
                            defaultName = value.toString();
                        else if (key == bus::collectionAnnotation)
                            model->collection_ = value == QLatin1String("true");
                    }
                    xml.skipCurrentElement();
                }
            }
        }
    }
    if (xml.hasError() || !found) {
        if (errorText)
            *errorText = xml.hasError() ? QStringLiteral("the introspection data is not valid "
                                                         "(%1)")
                                              .arg(xml.errorString())
                                        : QStringLiteral("the object offers no automation "
                                                         "interface");
        return nullptr;
    }
    for (int i = 0; i < model->members_.size(); ++i)
        model->index_.insert(model->members_[i].name.toLower(), i);
    model->defaultMember_ = defaultName.isEmpty() ? -1 : model->find(defaultName);
    return model;
}

int DBusInterfaceModel::find(QStringView name) const {
    return index_.value(name.toString().toLower(), -1);
}

} // namespace rv::scripting
