// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QObject>

namespace rv::controls {

// The small caption font of tool windows and task panes: the desktop's general
// user-interface font (the application font), so that a change of the system
// font (QEvent::ApplicationFontChange) reaches it.
QFont SmallCaptionFont();

// The height of a small caption: the small caption font's line height plus the
// padding of a caption bar (two pixels above and two below).
int SmallCaptionHeight();

// The font of menus.
QFont MenuFont();

// Tells the kit's controls of changes to the system font and the system
// colours (the application font or palette): Qt announces those to the
// application object and to top-level windows only.
class SystemNotifier : public QObject {
    Q_OBJECT
public:
    static SystemNotifier& Instance();

signals:
    void SystemFontChanged();
    void SystemColorsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SystemNotifier();
};

} // namespace rv::controls
