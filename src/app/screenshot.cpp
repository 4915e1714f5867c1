#include "app/screenshot.h"

#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace rv::app {

namespace {

QAction* viewAction(TForm_Main& window, const QString& view) {
    if (view == QLatin1String("properties"))
        return window.Action_ViewScriptProperties;
    if (view == QLatin1String("items"))
        return window.Action_ViewMenuItems;
    if (view == QLatin1String("global"))
        return window.Action_ViewGlobalScript;
    if (view == QLatin1String("preview"))
        return window.Action_ViewScriptPreview;
    if (view == QLatin1String("images"))
        return window.Action_ViewImages;
    return nullptr;
}

void settle() {
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}

} // namespace

int WriteScreenshot(TForm_Main& window, const QString& path, const QString& view) {
    window.show();
    settle(); // the first show opens the file
    window.UpdateActions();
    if (QAction* action = viewAction(window, view); action && window.PlugIn)
        action->trigger();
    settle();
    const QPixmap picture = window.grab();
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "rvplgedit: cannot write %s\n", qUtf8Printable(path));
        return 1;
    }
    return window.PlugIn || view.isEmpty() ? 0 : 1;
}

} // namespace rv::app
