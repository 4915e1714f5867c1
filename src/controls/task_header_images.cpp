// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/task_header_images.h"

#include "controls/image_list.h"

#include <QImage>
#include <array>
#include <memory>

namespace rv::controls {

namespace {

constexpr int kWidth = 14;
constexpr int kHeight = 13;
using Picture = std::array<const char*, kHeight>;

// TTASKHEADERCLOSEBTN, TTASKHEADERPINBTNUP, TTASKHEADERPINBTNDOWN, TTASKHEADERMENUBTN,
// pixel by pixel: '.' magenta (transparent), '#' black, 'g' grey, 's' silver,
// 'w' white, 'y' yellow.
constexpr std::array<Picture, 4> kPictures = {{
    {"..............", "..............", "..............", "...##....##...", "....##..##....",
     ".....####.....", "......##......", ".....####.....", "....##..##....", "...##....##...",
     "..............", "..............", ".............."},
    {"..............", "..............", ".....#........", ".....##...##..", ".....#w###w#..",
     ".....#swwgs#..", ".#####sssgs#..", ".....#s#g#g#..", ".....#g###g#..", ".....##...##..",
     ".....#........", "..............", ".............."},
    {"..............", ".......####...", ".....##ywyg#..", "....#y#wywg#..", "...#yw#ywgg#..",
     "...#wy#ggg##..", "...#gwy####...", "...#gggg###...", "...##gg###....", "...######.....",
     "..#...........", "..............", ".............."},
    {"..............", "..............", "..............", "..............", "..............",
     "...#######....", "....#####.....", ".....###......", "......#.......", "..............",
     "..............", "..............", ".............."},
}};

QRgb pixelColor(char code) {
    switch (code) {
    case '#':
        return qRgb(0x00, 0x00, 0x00);
    case 'g':
        return qRgb(0x80, 0x80, 0x80);
    case 's':
        return qRgb(0xC0, 0xC0, 0xC0);
    case 'w':
        return qRgb(0xFF, 0xFF, 0xFF);
    case 'y':
        return qRgb(0xFF, 0xFF, 0x00);
    default:
        return qRgb(0xFF, 0x00, 0xFF);
    }
}

QImage pictureImage(const Picture& picture) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, pixelColor(picture[y][x]));
    return image;
}

struct SharedImages {
    int refCount = 0;
    std::unique_ptr<ImageList> list;
};

SharedImages& shared() {
    static SharedImages instance;
    return instance;
}

} // namespace

ImageList* TaskHeaderImages::AddRef() {
    SharedImages& s = shared();
    if (!s.list) {
        s.list = std::make_unique<ImageList>(kWidth, kHeight);
        for (const Picture& picture : kPictures)
            s.list->AddMasked(pictureImage(picture), QColor(0xFF, 0x00, 0xFF));
    }
    ++s.refCount;
    return s.list.get();
}

void TaskHeaderImages::Release() {
    SharedImages& s = shared();
    if (--s.refCount <= 0) {
        s.refCount = 0;
        s.list.reset();
    }
}

int TaskHeaderImages::RefCount() {
    return shared().refCount;
}

ImageList* TaskHeaderImages::Images() {
    return shared().list.get();
}

} // namespace rv::controls
