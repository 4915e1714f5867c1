// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/image_list.h"

#include "document/error.h"
#include "document/image_list_stream.h"

namespace rv {

namespace {

// The stream stores the image count in 16 bits.
constexpr int kMaxCount = 0x7FFF;

[[noreturn]] void invalidOperation(const QString& message) {
    throw Error(QStringLiteral("EInvalidOperation"), message);
}

} // namespace

void ImageList::SetSize(int width, int height) {
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    Clear();
}

rv::Picture ImageList::Checked(const rv::Picture& picture) const {
    if (picture.width() != m_width || picture.height() != m_height)
        invalidOperation(QStringLiteral("Invalid image size"));
    if (Count() >= kMaxCount)
        invalidOperation(QStringLiteral("Too many images"));
    return picture;
}

int ImageList::AddMasked(const rv::Picture& picture, Argb transparentColour) {
    rv::Picture image = Checked(picture);
    const Argb key = transparentColour & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        Argb* line = image.line(y);
        for (int x = 0; x < image.width(); ++x)
            line[x] = (line[x] & 0xFFFFFF) == key ? 0 : (line[x] | 0xFF000000);
    }
    m_pictures.push_back(std::move(image));
    Edited();
    return Count() - 1;
}

int ImageList::Add(const rv::Picture& picture) {
    rv::Picture image = Checked(picture);
    for (int y = 0; y < image.height(); ++y) {
        Argb* line = image.line(y);
        for (int x = 0; x < image.width(); ++x)
            line[x] = alphaOf(line[x]) < 128 ? 0 : (line[x] | 0xFF000000);
    }
    m_pictures.push_back(std::move(image));
    Edited();
    return Count() - 1;
}

void ImageList::Delete(int index) {
    if (index < 0 || index >= Count())
        invalidOperation(QStringLiteral("Image index out of bounds"));
    m_pictures.erase(m_pictures.begin() + index);
    Edited();
}

void ImageList::Move(int from, int to) {
    if (from < 0 || from >= Count() || to < 0 || to >= Count())
        invalidOperation(QStringLiteral("Image index out of bounds"));
    if (from == to)
        return;
    rv::Picture picture = std::move(m_pictures[std::size_t(from)]);
    m_pictures.erase(m_pictures.begin() + from);
    m_pictures.insert(m_pictures.begin() + to, std::move(picture));
    Edited();
}

void ImageList::Clear() {
    m_pictures.clear();
    Edited();
}

QByteArray ImageList::StreamData() const {
    if (!m_keptStream.isEmpty())
        return m_keptStream;
    return encodeImageListStream(m_width, m_height, m_pictures);
}

void ImageList::ReadStreamData(const QByteArray& data) {
    Clear();
    ImageListPictures decoded = decodeImageListStream(data, m_width, m_height);
    m_width = decoded.width;
    m_height = decoded.height;
    m_pictures = std::move(decoded.pictures);
    m_keptStream = data;
}

bool ImageList::SamePictures(const ImageList& other) const {
    return m_width == other.m_width && m_height == other.m_height && m_pictures == other.m_pictures;
}

} // namespace rv
