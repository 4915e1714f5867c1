// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/image_list.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <optional>

class QMenu;
class QWidget;

namespace rv::controls {

class TBarPopupMenu;

// The flat-toolbar colours of a toolbar manager: a down item, a down item
// under the mouse, an item under the mouse.
struct TFlatToolbarColors {
    QColor Down;
    QColor DownHot;
    QColor Hot;
};

// A toolbar manager of the application, as far as the kit needs one: the
// application's managers in creation order, their flat-toolbar colours, their
// images, and the showing of bar popup menus. The application's bar layer
// creates one (or derives from this class to show bar popup menus its own way);
// while none exists, the kit's popup menus show as plain menus.
class ToolbarManager : public QObject {
    Q_OBJECT
public:
    explicit ToolbarManager(QObject* parent = nullptr);
    ~ToolbarManager() override;

    static QList<ToolbarManager*> Managers();

    ImageList* Images() const { return m_images; }
    void SetImages(ImageList* images) { m_images = images; }

    // Office-XP-like colours mixed from the highlight and window colours.
    virtual TFlatToolbarColors FlatColors() const;

    // Shows the menu (see TBarPopupMenu::Popup). This implementation builds a
    // QMenu from the items and runs it.
    virtual void ShowPopupMenu(TBarPopupMenu& menu, QPoint at, std::optional<QSize> avoidExtent);

    // The QMenu for a bar popup menu: one action or submenu per item link, a
    // separator where a group begins after an earlier item, checked-style buttons
    // as checkable actions (radio groups exclusive), pictures from Images().
    QMenu* BuildMenu(const TBarPopupMenu& menu, QWidget* parent = nullptr) const;

protected:
    // Where a menu of the given height shows for the point at: below it, or, with an extent to
    // keep clear and no room below, above that extent.
    static QPoint PopupPosition(QPoint at, int menuHeight, std::optional<QSize> avoidExtent);

private:
    QPointer<ImageList> m_images;
};

} // namespace rv::controls
