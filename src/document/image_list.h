// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/picture.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace rv {

// Colour values: red in the low byte; 0xFF000000 plus n is system colour n.
using ColorValue = std::int32_t;
inline constexpr ColorValue clNone = 0x1FFFFFFF;
inline constexpr ColorValue clDefault = 0x20000000;

enum class DrawingStyle { Focus, Selected, Normal, Transparent };
enum class ImageType { Image, Mask };

// Settings an image list stores in its record when they differ from these defaults. The system
// never changes them; they are kept so that files that carry them load and save unchanged.
struct ImageListSettings {
    ColorValue BlendColor = clNone;
    ColorValue BkColor = clNone;
    std::int32_t AllocBy = 4;
    DrawingStyle Style = DrawingStyle::Normal;
    ImageType Type = ImageType::Image;
    bool Masked = true;
    bool ShareImages = false;

    bool operator==(const ImageListSettings&) const = default;
};

// A list of pictures of one size (16 by 16 unless a file says otherwise), each with a mask:
// pictures are ARGB images whose transparent pixels are 0 and whose other pixels are opaque.
// That is what the stream the list writes can hold; pictures read with partial alpha are
// made so too (alpha below 128 transparent, the rest opaque).
//
// The list keeps the bytes of the picture stream it was read from and writes them back
// unchanged until its pictures are edited, so a file from any writer round-trips exactly.
class ImageList {
public:
    static constexpr int kDefaultSize = 16;
    // Pictures are from 1 to kMaxSize pixels on a side.
    static constexpr int kMaxSize = 256;
    static bool IsValidSize(int width, int height) {
        return width > 0 && width <= kMaxSize && height > 0 && height <= kMaxSize;
    }

    ImageList() = default;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // A new size drops every picture.
    void SetSize(int width, int height);

    int Count() const { return int(m_pictures.size()); }
    const rv::Picture& Picture(int index) const { return m_pictures.at(std::size_t(index)); }

    // Appends a picture of the list's size whose pixels of the given colour are transparent;
    // returns its index. Fails with "Invalid image size" for another size.
    int AddMasked(const rv::Picture& picture, Argb transparentColour);
    // Appends a picture of the list's size whose alpha channel is the mask.
    int Add(const rv::Picture& picture);
    void Delete(int index);
    void Move(int from, int to);
    void Clear();

    // The picture stream stored as the "Bitmap" property.
    QByteArray StreamData() const;
    // Replaces the pictures by those of a picture stream; fails with EReadError
    // "Failed to read ImageList data from stream".
    void ReadStreamData(const QByteArray& data);

    bool SamePictures(const ImageList& other) const;

    // Component state kept from the file: the object name and the design position
    // (left in the low 16 bits, top in the high 16 bits).
    QString Name;
    std::uint32_t DesignInfo = 0;
    ImageListSettings Settings;

private:
    void Edited() { m_keptStream.clear(); }
    // Checks that a picture may be added; a copy of it to be masked.
    rv::Picture Checked(const rv::Picture& picture) const;

    int m_width = kDefaultSize;
    int m_height = kDefaultSize;
    std::vector<rv::Picture> m_pictures;
    QByteArray m_keptStream;
};

} // namespace rv
