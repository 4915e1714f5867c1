// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The published properties of the plug-in classes, in declaration order: the order of the file
// format and of the JSON form. Readers and writers of both go through these tables.

#include "document/send_plugin.h"

#include <QString>

#include <cstdint>
#include <span>

namespace rv {

enum class PropertyKind { String, Integer, Boolean, Items };

template <class Object> struct PublishedProperty {
    const char* name;
    PropertyKind kind;
    QString (*getString)(const Object&) = nullptr;
    void (*setString)(Object&, const QString&) = nullptr;
    std::int32_t (*getInteger)(const Object&) = nullptr;
    void (*setInteger)(Object&, std::int32_t) = nullptr;
    bool (*getBoolean)(const Object&) = nullptr;
    void (*setBoolean)(Object&, bool) = nullptr;
    const TSendPlugInItems& (*items)(const Object&) = nullptr;
    TSendPlugInItems& (*mutableItems)(Object&) = nullptr;
};

std::span<const PublishedProperty<TSendPlugIn>> plugInProperties();
std::span<const PublishedProperty<TSendPlugInItem>> itemProperties();

// Finds a property by name without regard to case.
template <class Object>
const PublishedProperty<Object>* findProperty(std::span<const PublishedProperty<Object>> table,
                                              QStringView name) {
    // Names of different lengths never match: most entries are passed over without a compare.
    for (const auto& property : table) {
        const QLatin1StringView candidate(property.name);
        if (candidate.size() == name.size() && name.compare(candidate, Qt::CaseInsensitive) == 0)
            return &property;
    }
    return nullptr;
}

// Sets a string property; false when the property refused the text. Only the plug-in ID
// refuses texts (anything but a braced GUID, which it keeps in lower case); a reader must not
// let it keep another value silently.
template <class Object>
bool storeString(Object& object, const PublishedProperty<Object>& property, const QString& text) {
    property.setString(object, text);
    const QString stored = property.getString(object);
    return stored == text || stored == text.toLower();
}

} // namespace rv
