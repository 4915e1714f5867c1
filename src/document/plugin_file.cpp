// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in file format: "TPF0", then the plug-in's object record with its published
// properties, its item tree as nested collections and its image list as a nested record.

#include "document/bounded_read.h"
#include "document/color_idents.h"
#include "document/error.h"
#include "document/object_stream.h"
#include "document/published_properties.h"
#include "document/send_plugin.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

namespace rv {

namespace {

const QLatin1StringView kDrawingStyleNames[] = {
    QLatin1StringView("dsFocus"), QLatin1StringView("dsSelected"), QLatin1StringView("dsNormal"),
    QLatin1StringView("dsTransparent")};
const QLatin1StringView kImageTypeNames[] = {QLatin1StringView("itImage"),
                                             QLatin1StringView("itMask")};

std::uint16_t designLeft(std::uint32_t info) {
    return std::uint16_t(info & 0xFFFF);
}
std::uint16_t designTop(std::uint32_t info) {
    return std::uint16_t(info >> 16);
}

bool isValidComponentName(const QString& name) {
    const auto letter = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    };
    if (name.isEmpty() || !letter(name.front()))
        return false;
    return std::all_of(name.cbegin(), name.cend(),
                       [&](QChar c) { return letter(c) || (c >= u'0' && c <= u'9'); });
}

// ---- writing

class PlugInWriter {
public:
    explicit PlugInWriter(QByteArray& out) : m_out(out) {}

    void write(const TSendPlugIn& plugIn) {
        m_out.writeSignature();
        writeRecordHeader("TSendPlugIn", plugIn.objectName());
        writeProperties(plugIn, plugInProperties());
        writeDesignInfo(plugIn.DesignInfo);
        m_out.writeName("Images");
        writeImageList(plugIn.Images());
        m_out.writeListEnd();
        m_out.writeListEnd(); // no child records
    }

private:
    void writeRecordHeader(const char* className, const QString& objectName) {
        m_out.writeName(className);
        m_out.writeName(objectName.toLatin1());
    }

    template <class Object>
    void writeProperties(const Object& object,
                         std::span<const PublishedProperty<Object>> properties) {
        for (const auto& property : properties) {
            switch (property.kind) {
            case PropertyKind::String: {
                const QString value = property.getString(object);
                if (!value.isEmpty()) {
                    m_out.writeName(property.name);
                    m_out.writeString(value);
                }
                break;
            }
            case PropertyKind::Integer:
                m_out.writeName(property.name);
                m_out.writeInteger(property.getInteger(object));
                break;
            case PropertyKind::Boolean:
                m_out.writeName(property.name);
                m_out.writeBoolean(property.getBoolean(object));
                break;
            case PropertyKind::Items:
                m_out.writeName(property.name);
                writeItems(property.items(object));
                break;
            }
        }
    }

    void writeItems(const TSendPlugInItems& items) {
        m_out.writeTag(ValueTag::Collection);
        for (const auto& item : items) {
            m_out.writeTag(ValueTag::List);
            writeProperties<TSendPlugInItem>(*item, itemProperties());
            m_out.writeListEnd();
        }
        m_out.writeListEnd();
    }

    void writeDesignInfo(std::uint32_t info) {
        if (designLeft(info)) {
            m_out.writeName("Left");
            m_out.writeInteger(designLeft(info));
        }
        if (designTop(info)) {
            m_out.writeName("Top");
            m_out.writeInteger(designTop(info));
        }
    }

    void writeColor(const char* name, ColorValue value) {
        if (value == clNone)
            return;
        m_out.writeName(name);
        const QByteArray ident = colorToIdent(value);
        if (ident.isEmpty())
            m_out.writeInteger(value);
        else
            m_out.writeIdent(ident);
    }

    void writeIntegerSetting(const char* name, std::int32_t value, std::int32_t defaultValue) {
        if (value != defaultValue) {
            m_out.writeName(name);
            m_out.writeInteger(value);
        }
    }

    void writeImageList(const ImageList& list) {
        const ImageListSettings& settings = list.Settings;
        const ImageListSettings defaults;
        writeRecordHeader("TImageList", list.Name);
        writeColor("BlendColor", settings.BlendColor);
        writeColor("BkColor", settings.BkColor);
        writeIntegerSetting("AllocBy", settings.AllocBy, defaults.AllocBy);
        if (settings.Style != defaults.Style) {
            m_out.writeName("DrawingStyle");
            m_out.writeIdent(QByteArray(kDrawingStyleNames[int(settings.Style)].data()));
        }
        writeIntegerSetting("Height", list.Height(), ImageList::kDefaultSize);
        if (settings.Type != defaults.Type) {
            m_out.writeName("ImageType");
            m_out.writeIdent(QByteArray(kImageTypeNames[int(settings.Type)].data()));
        }
        if (settings.Masked != defaults.Masked) {
            m_out.writeName("Masked");
            m_out.writeBoolean(settings.Masked);
        }
        if (settings.ShareImages != defaults.ShareImages) {
            m_out.writeName("ShareImages");
            m_out.writeBoolean(settings.ShareImages);
        }
        writeIntegerSetting("Width", list.Width(), ImageList::kDefaultSize);
        writeDesignInfo(list.DesignInfo);
        if (list.Count() > 0) {
            m_out.writeName("Bitmap");
            m_out.writeBinary(list.StreamData());
        }
        m_out.writeListEnd();
        m_out.writeListEnd();
    }

    ObjectStreamWriter m_out;
};

// ---- reading

class PlugInReader {
public:
    explicit PlugInReader(QByteArrayView data) : m_in(data) {}

    qsizetype read(TSendPlugIn& plugIn) {
        m_in.readSignature();
        plugIn.setObjectName(readRecordHeader().objectName);
        const QString objectName = nameForErrors(plugIn.objectName(), "TSendPlugIn");
        while (!m_in.endOfList())
            readProperty(objectName,
                         [&](const QString& name) { readPlugInProperty(plugIn, name); });
        m_in.readListEnd();
        readChildList();
        return m_in.position();
    }

private:
    static QString nameForErrors(const QString& objectName, const char* className) {
        return objectName.isEmpty() ? QString::fromLatin1(className) : objectName;
    }

    struct RecordHeader {
        QString className;
        QString objectName;
    };

    // Flags byte (with an optional child position), class name and object name. The flags are
    // not needed and the class name is not checked.
    RecordHeader readRecordHeader() {
        if (m_in.peekByte() >= 0xF0) {
            const std::uint8_t flags = m_in.readByte();
            if (flags & 0x02)
                m_in.readInteger();
        }
        RecordHeader header;
        header.className = m_in.readName();
        header.objectName = m_in.readName();
        if (!header.objectName.isEmpty() && !isValidComponentName(header.objectName))
            throw Error(
                QStringLiteral("EComponentError"),
                QStringLiteral("'%1' is not a valid component name").arg(header.objectName));
        return header;
    }

    // Neither the plug-in nor its image list owns components, so a child record cannot load.
    void readChildList() {
        if (!m_in.endOfList()) {
            const RecordHeader child = readRecordHeader();
            throw Error(QStringLiteral("EClassNotFound"),
                        QStringLiteral("Class %1 not found").arg(child.className));
        }
        m_in.readListEnd();
    }

    // Reads one property entry; an error while reading its value names the object and the
    // property.
    template <class ReadValue> void readProperty(const QString& objectName, ReadValue&& readValue) {
        const QString name = m_in.readName();
        try {
            readValue(name);
        } catch (const Error& inner) {
            const QString prefix =
                QStringLiteral("Error reading %1.%2: ").arg(objectName, shortenedForMessage(name));
            // Sub items fail inside sub items of the same kind; naming each level would make
            // the message as long as the tree is deep, so a run of them is named once.
            if (inner.message().startsWith(prefix))
                throw;
            throw Error(QStringLiteral("EReadError"), prefix + inner.message());
        }
    }

    [[noreturn]] static void noSuchProperty(const QString& name) {
        throw Error(QStringLiteral("EReadError"),
                    QStringLiteral("Property %1 does not exist").arg(shortenedForMessage(name)));
    }

    template <class Object>
    bool readPublished(Object& object, std::span<const PublishedProperty<Object>> properties,
                       const QString& name) {
        const PublishedProperty<Object>* property = findProperty(properties, name);
        if (!property)
            return false;
        switch (property->kind) {
        case PropertyKind::String:
            if (!storeString(object, *property, m_in.readString()))
                throwInvalidPropertyValue();
            break;
        case PropertyKind::Integer:
            property->setInteger(object, m_in.readInteger());
            break;
        case PropertyKind::Boolean:
            property->setBoolean(object, m_in.readBoolean());
            break;
        case PropertyKind::Items:
            readItems(property->mutableItems(object));
            break;
        }
        return true;
    }

    bool readDesignInfo(std::uint32_t& info, const QString& name) {
        if (name.compare(u"Left", Qt::CaseInsensitive) == 0)
            info = (info & 0xFFFF0000u) | std::uint16_t(m_in.readInteger());
        else if (name.compare(u"Top", Qt::CaseInsensitive) == 0)
            info = (info & 0x0000FFFFu) | std::uint32_t(std::uint16_t(m_in.readInteger())) << 16;
        else
            return false;
        return true;
    }

    void readPlugInProperty(TSendPlugIn& plugIn, const QString& name) {
        if (readPublished(plugIn, plugInProperties(), name) ||
            readDesignInfo(plugIn.DesignInfo, name))
            return;
        if (name.compare(u"Images", Qt::CaseInsensitive) != 0)
            noSuchProperty(name);
        ImageList& list = plugIn.Images();
        list.Name = readRecordHeader().objectName;
        const QString objectName = nameForErrors(list.Name, "TImageList");
        while (!m_in.endOfList())
            readProperty(objectName,
                         [&](const QString& entry) { readImageListProperty(list, entry); });
        m_in.readListEnd();
        readChildList();
    }

    void readItems(TSendPlugInItems& items) {
        if (m_in.readTag() != ValueTag::Collection)
            throwInvalidPropertyValue();
        if (++m_depth > kMaxItemDepth)
            throw Error(QStringLiteral("EReadError"), ItemsTooDeepMessage());
        if (!m_in.endOfList())
            items.Clear();
        while (!m_in.endOfList()) {
            const ValueTag tag = m_in.nextTag();
            if (tag == ValueTag::Int8 || tag == ValueTag::Int16 || tag == ValueTag::Int32)
                m_in.readInteger(); // an element index, not needed
            m_in.readListBegin();
            TSendPlugInItem& item = *items.Add();
            while (!m_in.endOfList())
                readProperty(QStringLiteral("TSendPlugInItem"), [&](const QString& name) {
                    if (!readPublished<TSendPlugInItem>(item, itemProperties(), name))
                        noSuchProperty(name);
                });
            m_in.readListEnd();
        }
        m_in.readListEnd();
        --m_depth;
    }

    ColorValue readColor() {
        if (m_in.nextTag() != ValueTag::Ident)
            return m_in.readInteger();
        const std::optional<ColorValue> value = colorFromIdent(m_in.readIdent());
        if (!value)
            throwInvalidPropertyValue();
        return *value;
    }

    template <std::size_t N> int readEnum(const QLatin1StringView (&names)[N]) {
        const QString ident = m_in.readIdent();
        for (std::size_t i = 0; i < N; ++i)
            if (ident.compare(names[i], Qt::CaseInsensitive) == 0)
                return int(i);
        throwInvalidPropertyValue();
    }

    int readPictureSize() {
        const std::int32_t size = m_in.readInteger();
        if (!ImageList::IsValidSize(size, size))
            throwInvalidPropertyValue();
        return size;
    }

    void readImageListProperty(ImageList& list, const QString& name) {
        ImageListSettings& settings = list.Settings;
        const auto is = [&](const char* candidate) {
            return name.compare(QLatin1StringView(candidate), Qt::CaseInsensitive) == 0;
        };
        if (is("BlendColor"))
            settings.BlendColor = readColor();
        else if (is("BkColor"))
            settings.BkColor = readColor();
        else if (is("AllocBy"))
            settings.AllocBy = m_in.readInteger();
        else if (is("DrawingStyle"))
            settings.Style = DrawingStyle(readEnum(kDrawingStyleNames));
        else if (is("Height"))
            list.SetSize(list.Width(), readPictureSize());
        else if (is("ImageType"))
            settings.Type = ImageType(readEnum(kImageTypeNames));
        else if (is("Masked"))
            settings.Masked = m_in.readBoolean();
        else if (is("OnChange"))
            readNoHandler();
        else if (is("ShareImages"))
            settings.ShareImages = m_in.readBoolean();
        else if (is("Width"))
            list.SetSize(readPictureSize(), list.Height());
        else if (is("Bitmap"))
            list.ReadStreamData(m_in.readBinary());
        else if (!readDesignInfo(list.DesignInfo, name))
            noSuchProperty(name);
    }

    // An event handler can only be "nil" here: no method of the reading root can be found.
    void readNoHandler() {
        if (m_in.readTag() != ValueTag::Nil)
            throwInvalidPropertyValue();
    }

    ObjectStreamReader m_in;
    int m_depth = 0;
};

QString systemErrorText(const QFileDevice& file) {
    return file.errorString();
}

// Writes every byte of an unbuffered file. A write cut short (a full disk, a size limit) is
// reported by Qt without a reason; the next write of the rest fails with the system's reason,
// so the error text says why.
bool writeAll(QFileDevice& file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

} // namespace

QByteArray TSendPlugIn::SaveToBytes() const {
    QByteArray bytes;
    PlugInWriter(bytes).write(*this);
    return bytes;
}

void TSendPlugIn::SaveToStream(QIODevice& stream) const {
    const QByteArray bytes = SaveToBytes();
    if (stream.write(bytes) != bytes.size())
        throw Error(QStringLiteral("EWriteError"), QStringLiteral("Stream write error"));
}

void TSendPlugIn::LoadFromBytes(const QByteArray& bytes) {
    PlugInReader(bytes).read(*this);
}

void TSendPlugIn::LoadFromStream(QIODevice& stream) {
    const qint64 start = stream.pos();
    const QByteArray bytes =
        readAtMost(stream, readLimits().plugInFile, QStringLiteral("the plug-in stream"));
    const qsizetype used = PlugInReader(bytes).read(*this);
    // Bytes after the record belong to whoever wrote them there.
    if (!stream.isSequential())
        stream.seek(start + used);
}

void TSendPlugIn::SaveToFile(const QString& path, bool recordFileName) {
    // The new content goes to a temporary file that replaces the old one only when complete,
    // so a failed save leaves the previous file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Error(
            QStringLiteral("EFCreateError"),
            QStringLiteral("Cannot create file \"%1\". %2").arg(path, systemErrorText(file)));
    if (recordFileName)
        SetFileNameSaved(path.mid(path.lastIndexOf(u'/') + 1));
    FilePath = path;
    if (!writeAll(file, SaveToBytes()) || !file.commit())
        throw Error(QStringLiteral("EWriteError"), systemErrorText(file));
}

void TSendPlugIn::LoadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("EFOpenError"),
                    QStringLiteral("Cannot open file \"%1\". %2").arg(path, systemErrorText(file)));
    PlugInReader(readAtMost(file, readLimits().plugInFile, QStringLiteral("file \"%1\"").arg(path)))
        .read(*this);
    FilePath = path;
}

} // namespace rv
