// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/system_metrics.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>

namespace rv::controls {

QFont SmallCaptionFont() {
    return QApplication::font();
}

int SmallCaptionHeight() {
    return QFontMetrics(SmallCaptionFont()).height() + 4;
}

QFont MenuFont() {
    return QApplication::font("QMenu");
}

SystemNotifier& SystemNotifier::Instance() {
    static QPointer<SystemNotifier> instance;
    if (!instance)
        instance = new SystemNotifier();
    return *instance;
}

SystemNotifier::SystemNotifier() : QObject(qApp) {
    qApp->installEventFilter(this);
}

bool SystemNotifier::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp) {
        if (event->type() == QEvent::ApplicationFontChange)
            emit SystemFontChanged();
        else if (event->type() == QEvent::ApplicationPaletteChange)
            emit SystemColorsChanged();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace rv::controls
