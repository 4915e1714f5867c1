// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The menu images panel: one owner-drawn row per picture of the window's menu image list and
// the five buttons Add, Export, Delete, Move Up and Move Down. The window runs the commands.
// In the list, Delete presses Delete, and the context menu (the Menu key, Shift+F10 or a right
// click) offers the five commands.

#include <QWidget>

namespace rv {
class ImageList;
}
namespace rv::controls {
class ImageList;
class ThbListBox;
class TXPSpeedButton;
} // namespace rv::controls

namespace rv::app {

class ImagesPanel : public QWidget {
    Q_OBJECT
public:
    // images: the pictures the rows show; buttonImages: the toolbar images of the buttons.
    ImagesPanel(const ImageList& images, controls::ImageList* buttonImages,
                QWidget* parent = nullptr);

    // The rows follow the number of pictures: rows are appended or the first ones go, then
    // the first row is selected when none is.
    void SyncRows(int pictureCount);
    // The selected row, or -1.
    int Selected() const;
    // Selects the row; -1 or a row past the end selects none.
    void Select(int row);

    controls::ThbListBox* ListBox_Images = nullptr;
    controls::TXPSpeedButton* SpeedButton_ImageAdd = nullptr;
    controls::TXPSpeedButton* SpeedButton_ImageExport = nullptr;
    controls::TXPSpeedButton* SpeedButton_ImageDelete = nullptr;
    controls::TXPSpeedButton* SpeedButton_ImageUp = nullptr;
    controls::TXPSpeedButton* SpeedButton_ImageDown = nullptr;
    // The five commands' buttons, top to bottom.
    QList<controls::TXPSpeedButton*> Buttons() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowListMenu(QPoint at);
};

} // namespace rv::app
