// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/plugin_json.h"

#include "document/error.h"
#include "document/json_syntax.h"
#include "document/plugin_id.h"
#include "document/png_file.h"
#include "document/published_properties.h"
#include "document/send_plugin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace rv {

namespace {

const QString kImages = QStringLiteral("Images");
constexpr int kMenuPictureSize = 16;

[[noreturn]] void fail(const QString& message) {
    throw Error(QStringLiteral("EJsonError"), message);
}

[[noreturn]] void wrongType(const QString& path, const char* expected) {
    fail(QStringLiteral("Invalid value of property %1: expected %2")
             .arg(shortenedForMessage(path), QLatin1StringView(expected)));
}

// ---- to JSON

template <class Object>
QJsonObject propertiesToJson(const Object& object,
                             std::span<const PublishedProperty<Object>> properties);

QJsonArray itemsToJson(const TSendPlugInItems& items) {
    QJsonArray array;
    for (const auto& item : items)
        array.append(propertiesToJson<TSendPlugInItem>(*item, itemProperties()));
    return array;
}

template <class Object>
QJsonObject propertiesToJson(const Object& object,
                             std::span<const PublishedProperty<Object>> properties) {
    QJsonObject json;
    for (const auto& property : properties) {
        const QString name = QString::fromLatin1(property.name);
        switch (property.kind) {
        case PropertyKind::String:
            json.insert(name, property.getString(object));
            break;
        case PropertyKind::Integer:
            json.insert(name, property.getInteger(object));
            break;
        case PropertyKind::Boolean:
            json.insert(name, property.getBoolean(object));
            break;
        case PropertyKind::Items:
            json.insert(name, itemsToJson(property.items(object)));
            break;
        }
    }
    return json;
}

QString pictureToBase64(const Picture& picture) {
    return QString::fromLatin1(writePngFile(picture).toBase64());
}

// ---- from JSON

class JsonBuilder {
public:
    void build(TSendPlugIn& plugIn, const QJsonObject& json) {
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            if (entry.key() == kImages)
                readImages(plugIn.Images(), entry.value());
            else if (!readProperty<TSendPlugIn>(plugIn, plugInProperties(), entry.key(),
                                                entry.value(), QString()))
                fail(QStringLiteral("Property %1 does not exist")
                         .arg(shortenedForMessage(entry.key())));
        }
    }

private:
    template <class Object>
    bool readProperty(Object& object, std::span<const PublishedProperty<Object>> properties,
                      const QString& name, const QJsonValue& value, const QString& prefix) {
        const PublishedProperty<Object>* property = nullptr;
        for (const auto& candidate : properties)
            if (name == QLatin1StringView(candidate.name))
                property = &candidate;
        if (!property)
            return false;
        const QString path = prefix + name;
        switch (property->kind) {
        case PropertyKind::String:
            if (!value.isString())
                wrongType(path, "a string");
            if (!storeString(object, *property, value.toString()))
                wrongType(path, "a plug-in ID in braces");
            break;
        case PropertyKind::Integer:
            property->setInteger(object, integerOf(value, path, name == u"ShortCut"));
            break;
        case PropertyKind::Boolean:
            if (!value.isBool())
                wrongType(path, "true or false");
            property->setBoolean(object, value.toBool());
            break;
        case PropertyKind::Items:
            readItems(property->mutableItems(object), value, path);
            break;
        }
        return true;
    }

    static std::int32_t integerOf(const QJsonValue& value, const QString& path, bool shortCut) {
        const double number = value.toDouble();
        const double low = shortCut ? 0 : std::numeric_limits<std::int32_t>::min();
        const double high = shortCut ? 0xFFFF : std::numeric_limits<std::int32_t>::max();
        if (!value.isDouble() || number != double(std::int64_t(number)) || number < low ||
            number > high)
            wrongType(path, shortCut ? "an integer from 0 to 65535" : "a 32-bit integer");
        return std::int32_t(number);
    }

    void readItems(TSendPlugInItems& items, const QJsonValue& value, const QString& path) {
        if (!value.isArray())
            wrongType(path, "an array of items");
        if (++m_depth > kMaxItemDepth)
            fail(ItemsTooDeepMessage());
        items.Clear();
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString itemPath = QStringLiteral("%1[%2]").arg(path).arg(i);
            if (!array[i].isObject())
                wrongType(itemPath, "an object");
            TSendPlugInItem& item = *items.Add();
            const QJsonObject json = array[i].toObject();
            for (auto entry = json.begin(); entry != json.end(); ++entry)
                if (!readProperty<TSendPlugInItem>(item, itemProperties(), entry.key(),
                                                   entry.value(), itemPath + u'.'))
                    fail(QStringLiteral("Property %1 does not exist")
                             .arg(shortenedForMessage(itemPath + u'.' + entry.key())));
        }
        --m_depth;
    }

    // The pictures are 16 by 16, the first one first.
    static void readImages(ImageList& list, const QJsonValue& value) {
        if (!value.isArray())
            wrongType(kImages, "an array of PNG pictures in base64");
        list.Clear();
        const QJsonArray array = value.toArray();
        if (!array.isEmpty()) {
            // Menus show 16 by 16 pictures: the editor adds no other size, nor does a build.
            const Picture first = pictureOf(array[0], QStringLiteral("Images[0]"));
            if (first.width() != kMenuPictureSize || first.height() != kMenuPictureSize)
                fail(QStringLiteral("Invalid value of property Images[0]: the picture is %1 by "
                                    "%2; menu pictures are %3 by %3")
                         .arg(first.width())
                         .arg(first.height())
                         .arg(kMenuPictureSize));
            list.SetSize(first.width(), first.height());
        }
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString path = QStringLiteral("Images[%1]").arg(i);
            const Picture picture = pictureOf(array[i], path);
            if (picture.width() != list.Width() || picture.height() != list.Height())
                fail(QStringLiteral(
                         "Invalid value of property %1: the picture is %2 by %3, not %4 by %5")
                         .arg(path)
                         .arg(picture.width())
                         .arg(picture.height())
                         .arg(list.Width())
                         .arg(list.Height()));
            list.Add(picture);
        }
    }

    static Picture pictureOf(const QJsonValue& value, const QString& path) {
        const QByteArray bytes = QByteArray::fromBase64(value.toString().toLatin1());
        std::optional<Picture> picture = readPngFile(bytes);
        if (!value.isString() || !picture)
            wrongType(path, "a PNG picture in base64");
        return std::move(*picture);
    }

    int m_depth = 0;
};

} // namespace

QByteArray plugInToJson(const TSendPlugIn& plugIn) {
    QJsonObject json = propertiesToJson<TSendPlugIn>(plugIn, plugInProperties());
    QJsonArray images;
    for (int i = 0; i < plugIn.Images().Count(); ++i)
        images.append(pictureToBase64(plugIn.Images().Picture(i)));
    json.insert(kImages, images);
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

std::unique_ptr<TSendPlugIn> plugInFromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("Invalid JSON at offset %1: %2")
                 .arg(error.offset)
                 .arg(error.errorString()));
    checkJsonStrings(json);
    if (!document.isObject())
        fail(QStringLiteral("Invalid JSON: the plug-in must be an object"));
    auto plugIn = std::make_unique<TSendPlugIn>();
    JsonBuilder().build(*plugIn, document.object());
    return plugIn;
}

} // namespace rv
