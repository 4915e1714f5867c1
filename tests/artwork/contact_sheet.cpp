// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the artwork on one sheet: each image list entry at 1x magnified four
// times and at 2x magnified twice (so that blurry or misplaced pixels show), both also at their
// real size, and the application and file-type icons at their installed sizes.

#include "icons/artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kCellWidth = 150;
constexpr int kCellHeight = 110;
constexpr int kColumns = 7;
constexpr int kTitleHeight = 24;

struct Section {
    const char* title;
    int count;
    std::function<QString(int)> path;
};

QString highDensityPath(const QString& path) {
    return QString(path).replace(QLatin1String(".png"), QLatin1String("@2x.png"));
}

int sectionHeight(const Section& section) {
    return kTitleHeight + (section.count + kColumns - 1) / kColumns * kCellHeight;
}

void drawCell(QPainter& painter, QPoint origin, int index, const QString& path) {
    const QImage normal(path);
    const QImage dense(highDensityPath(path));
    painter.drawText(origin + QPoint(4, 14), QString::number(index));
    painter.drawImage(QRect(origin + QPoint(4, 20), QSize(64, 64)), normal);
    painter.drawImage(QRect(origin + QPoint(76, 20), QSize(64, 64)), dense);
    painter.drawImage(origin + QPoint(24, 88), normal);
    painter.drawImage(origin + QPoint(92, 88) - QPoint(0, 8), dense);
}

int drawSection(QPainter& painter, int top, const Section& section) {
    painter.drawText(QPoint(6, top + 17), QString::fromLatin1(section.title));
    for (int i = 0; i < section.count; ++i)
        drawCell(painter,
                 QPoint(i % kColumns * kCellWidth, top + kTitleHeight + i / kColumns * kCellHeight),
                 i, section.path(i));
    return top + sectionHeight(section);
}

int drawDesktopIcons(QPainter& painter, int top) {
    painter.drawText(QPoint(6, top + 17), QStringLiteral("application and file-type icons"));
    int x = 6;
    const char* const names[] = {"apps/com.corvell.rvplgedit", "mimetypes/application-x-rvplg"};
    for (const char* name : names) {
        for (int size : {16, 32, 48, 64, 128}) {
            const QImage image(QStringLiteral(RV_SOURCE_DIR "/resources/icons/hicolor/%1x%1/%2.png")
                                   .arg(size)
                                   .arg(QLatin1String(name)));
            painter.drawImage(QPoint(x, top + kTitleHeight), image);
            x += size + 10;
        }
    }
    return top + kTitleHeight + 140;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const Section sections[] = {
        {"toolbar (ImageList_Main)", rv::artwork::kToolbarImageCount,
         rv::artwork::toolbarImagePath},
        {"menu images (ImageList_Menu)", rv::artwork::kMenuImageCount, rv::artwork::menuImagePath},
        {"object model tree", rv::artwork::kApiTreeImageCount, rv::artwork::apiTreeImagePath},
    };
    int height = 140 + kTitleHeight;
    for (const Section& section : sections)
        height += sectionHeight(section);
    QImage sheet(kColumns * kCellWidth, height, QImage::Format_ARGB32);
    sheet.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&sheet);
    int top = 0;
    for (const Section& section : sections)
        top = drawSection(painter, top, section);
    drawDesktopIcons(painter, top);
    painter.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
