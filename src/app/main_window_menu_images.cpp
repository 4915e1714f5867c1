// SPDX-License-Identifier: GPL-3.0-or-later
// The menu images commands: adding pictures from files, deleting, reordering and exporting
// them, and keeping the image panel, the item panel's preview and the plug-in's Images in step
// with the window's menu image list.

#include "app/main_window.h"

#include "app/images_panel.h"
#include "app/item_image_preview.h"
#include "app/item_panel.h"
#include "app/picture_files.h"
#include "controls/flat_memo.h"
#include "controls/xp_speed_button.h"
#include "document/error.h"
#include "scripting/prompter.h"

#include <QFileInfo>

namespace rv::app {

QWidget* TForm_Main::CreateImagesPanel() {
    ImagesControls = new ImagesPanel(ImageList_Menu, ImageList_Main);
    WireImagesPanel();
    return ImagesControls;
}

void TForm_Main::WireImagesPanel() {
    const std::pair<controls::TXPSpeedButton*, void (TForm_Main::*)()> buttons[] = {
        {ImagesControls->SpeedButton_ImageAdd, &TForm_Main::SpeedButton_ImageAddClick},
        {ImagesControls->SpeedButton_ImageExport, &TForm_Main::SpeedButton_ImageExportClick},
        {ImagesControls->SpeedButton_ImageDelete, &TForm_Main::SpeedButton_ImageDeleteClick},
        {ImagesControls->SpeedButton_ImageUp, &TForm_Main::SpeedButton_ImageUpClick},
        {ImagesControls->SpeedButton_ImageDown, &TForm_Main::SpeedButton_ImageDownClick}};
    for (const auto& [button, handler] : buttons)
        connect(button, &controls::TCustomXPButton::OnClick, this, handler);
}

// The menu image list changed: the rows and the item panel's picture follow.
void TForm_Main::ImagesChanged() {
    ItemControls->UpDown_Image->SetRange(-1, ImageList_Menu.Count() - 1);
    ImagesControls->SyncRows(ImageList_Menu.Count());
    ItemControls->PaintBox_Images->update();
}

void TForm_Main::StoreMenuImages() {
    if (!PlugIn())
        return;
    PlugIn()->Images() = ImageList_Menu;
    ImagesControls->ListBox_Images->viewport()->update();
    RecordChange(QStringLiteral("Menu Images"));
}

void TForm_Main::SpeedButton_ImageAddClick() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::OpenMultiple;
    request.title = QStringLiteral("Add Images");
    request.filter = PictureOpenFilter();
    request.initialFolder = m_pictureFolder;
    const std::optional<QStringList> files = prompter().FileDialog(request);
    if (!files || files->isEmpty())
        return;
    m_pictureFolder = QFileInfo(files->front()).absolutePath();
    for (const QString& path : *files) {
        try {
            AddPictureFile(ImageList_Menu, path);
        } catch (const std::exception& error) {
            ShowErrorBox(
                formatMessage(QStringLiteral("Error loading image in file:\n%s\n\nError: %s"),
                              {path, QString::fromUtf8(error.what())}));
        }
    }
    ImagesChanged();
    StoreMenuImages();
}

void TForm_Main::SpeedButton_ImageDeleteClick() {
    const int index = ImagesControls->Selected();
    if (index < 0 || index >= ImageList_Menu.Count())
        return;
    ImageList_Menu.Delete(index);
    ImagesChanged();
    ImagesControls->Select(std::min(index, ImageList_Menu.Count() - 1));
    StoreMenuImages();
}

void TForm_Main::SpeedButton_ImageUpClick() {
    const int index = ImagesControls->Selected();
    if (index <= 0 || index >= ImageList_Menu.Count())
        return;
    ImageList_Menu.Move(index, index - 1);
    ImagesControls->Select(index - 1);
    StoreMenuImages();
}

void TForm_Main::SpeedButton_ImageDownClick() {
    const int index = ImagesControls->Selected();
    if (index < 0 || index >= ImageList_Menu.Count() - 1)
        return;
    ImageList_Menu.Move(index, index + 1);
    ImagesControls->Select(index + 1);
    StoreMenuImages();
}

void TForm_Main::SpeedButton_ImageExportClick() {
    const int index = ImagesControls->Selected();
    if (index < 0 || index >= ImageList_Menu.Count())
        return;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = QStringLiteral("Export Image");
    request.filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp");
    request.defaultExtension = QStringLiteral(".bmp");
    request.overwritePrompt = true;
    const std::optional<QStringList> chosen = prompter().FileDialog(request);
    if (!chosen || chosen->isEmpty())
        return;
    try {
        ExportPictureFile(ImageList_Menu, index, chosen->front());
    } catch (const std::exception& error) {
        ShowStandardError(error);
    }
}

} // namespace rv::app
