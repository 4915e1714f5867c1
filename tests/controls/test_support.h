// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/image_list.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace rv::controls::test {

// A shown top-level window to put controls on.
class Host {
public:
    Host() : window(std::make_unique<QWidget>()) {
        window->resize(400, 300);
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
    QWidget* get() const { return window.get(); }

    std::unique_ptr<QWidget> window;
};

// A list of count plain square pictures of the given size.
inline ImageList* MakeImages(QObject* parent, int count = 4, int size = 16) {
    auto* list = new ImageList(size, size, parent);
    for (int i = 0; i < count; ++i) {
        QPixmap picture(size, size);
        picture.fill(QColor::fromHsv(i * 60, 200, 200));
        list->Add(picture);
    }
    return list;
}

inline QImage Render(QWidget* widget) {
    return widget->grab().toImage();
}

// Pixel colours as 8-bit RGB, comparable with palette colours.
inline QRgb PixelAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}
inline QRgb Rgb(const QColor& color) {
    return color.rgb();
}

// Runs action on the popup menu as soon as it shows (the caller then opens it).
inline void WhenPopupShows(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            timer->stop();
            timer->deleteLater();
            action(popup);
        }
    });
    timer->start();
}

} // namespace rv::controls::test
