// SPDX-License-Identifier: GPL-3.0-or-later
// The menu images panel: adding pictures from files with their errors, deleting, reordering and
// exporting, and what the items show afterwards.

#include "editor_test_support.h"

#include "app/images_panel.h"
#include "app/item_image_preview.h"
#include "controls/flat_memo.h"
#include "controls/xp_speed_button.h"
#include "document/picture_image.h"

#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTimer>

namespace rv::test {

namespace {

class Images : public EditorFixture {
protected:
    // A square picture with a white background and a coloured cross.
    QString Picture(const QString& name, int size, QRgb cross, const char* format = "BMP") {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int i = 0; i < size; ++i) {
            image.setPixel(i, size / 2, cross);
            image.setPixel(size / 2, i, cross);
        }
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    // Replaces the plug-in's pictures by three of plain colours and shows it again.
    void UseThreePictures() {
        plugIn().Images().Clear();
        for (QRgb colour : {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)}) {
            QImage picture(16, 16, QImage::Format_ARGB32);
            picture.fill(colour);
            plugIn().Images().Add(pictureOf(picture));
        }
        window->ShowPlugIn();
    }
    app::ImagesPanel& panel() { return *window->ImagesControls; }
    int Count() { return window->ImageList_Menu.Count(); }
    QRgb Pixel(int picture, int x, int y) {
        return window->ImageList_Menu.Picture(picture).pixel(x, y);
    }
};

TEST_F(Images, AddReportsEachFailingFileAndKeepsTheOthers) {
    UseThreePictures();
    Trigger(window->Action_ViewImages);
    ASSERT_EQ(Count(), 3);
    const QString red = Picture(QStringLiteral("red.bmp"), 16, qRgb(255, 0, 0));
    const QString large = Picture(QStringLiteral("large.bmp"), 32, qRgb(0, 0, 255));
    const QString green = Picture(QStringLiteral("green.png"), 16, qRgb(0, 255, 0), "PNG");
    const QString broken = folder.filePath(QStringLiteral("broken.png"));
    QFile(broken).open(QIODevice::WriteOnly);
    const QString blue = Picture(QStringLiteral("blue.xpm"), 16, qRgb(0, 0, 255), "XPM");
    prompter->files = {{red, large, green, broken, blue}};
    window->ImagesControls->SpeedButton_ImageAdd->Click();

    ASSERT_EQ(prompter->dialogs.size(), 1u);
    EXPECT_EQ(prompter->dialogs[0].title, QStringLiteral("Add Images"));
    EXPECT_EQ(prompter->dialogs[0].mode, FileDialogRequest::Mode::OpenMultiple);
    ASSERT_EQ(prompter->boxes.size(), 2);
    EXPECT_EQ(prompter->boxes[0],
              QStringLiteral("Error loading image in file:\n%1\n\nError: Invalide image size.  "
                             "Must be 16 by 16.")
                  .arg(large));
    const QString unreadable =
        QStringLiteral("Error loading image in file:\n%1\n\nError: ").arg(broken);
    EXPECT_TRUE(prompter->boxes[1].startsWith(unreadable));
    EXPECT_GT(prompter->boxes[1].size(), unreadable.size()); // the reader's own text

    ASSERT_EQ(Count(), 6);
    EXPECT_EQ(panel().ListBox_Images->count(), 6);
    EXPECT_TRUE(plugIn().IsModified());
    EXPECT_TRUE(plugIn().Images().SamePictures(window->ImageList_Menu));
    // The top-left pixel's colour (white) is transparent; the cross is not.
    for (const auto& [picture, colour] :
         {std::pair{3, qRgb(255, 0, 0)}, std::pair{4, qRgb(0, 255, 0)},
          std::pair{5, qRgb(0, 0, 255)}}) {
        EXPECT_EQ(qAlpha(Pixel(picture, 0, 0)), 0);
        EXPECT_EQ(Pixel(picture, 8, 3), colour);
    }
    // The next Add starts in the folder of the first file chosen.
    prompter->files = {};
    window->ImagesControls->SpeedButton_ImageAdd->Click();
    EXPECT_EQ(prompter->dialogs[1].initialFolder, folder.path());
}

TEST_F(Images, DeleteAndMovesKeepItemNumbers) {
    plugIn().Items().Clear();
    for (int index : {1, 2}) {
        TSendPlugInItem* item = plugIn().Items().Add();
        item->SetCaption(QStringLiteral("Uses %1").arg(index));
        item->SetImageIndex(index);
    }
    UseThreePictures();
    const rv::Picture third = window->ImageList_Menu.Picture(2);
    Trigger(window->Action_ViewImages);
    panel().Select(0);
    panel().SpeedButton_ImageDelete->Click();
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(panel().Selected(), 0);
    EXPECT_EQ(window->ImageList_Menu.Picture(1), third);

    Select(QStringLiteral("Uses 1"));
    EXPECT_TRUE(window->ItemControls->PaintBox_Images->ShowsPicture());
    Select(QStringLiteral("Uses 2"));
    EXPECT_FALSE(window->ItemControls->PaintBox_Images->ShowsPicture());
    EXPECT_EQ(item(QStringLiteral("Uses 2"))->ImageIndex(), 2);

    Trigger(window->Action_ViewImages);
    panel().Select(1);
    panel().SpeedButton_ImageDown->Click(); // the last: nothing
    EXPECT_EQ(window->ImageList_Menu.Picture(1), third);
    panel().SpeedButton_ImageUp->Click();
    EXPECT_EQ(window->ImageList_Menu.Picture(0), third);
    EXPECT_EQ(panel().Selected(), 0);
    panel().SpeedButton_ImageUp->Click(); // the first: nothing
    EXPECT_EQ(panel().Selected(), 0);
    EXPECT_TRUE(plugIn().Images().SamePictures(window->ImageList_Menu));

    // The last pictures go: no selection, and every item shows "(No Image)".
    panel().SpeedButton_ImageDelete->Click();
    panel().SpeedButton_ImageDelete->Click();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(panel().Selected(), -1);
    panel().SpeedButton_ImageDelete->Click();
    EXPECT_EQ(plugIn().Images().Count(), 0);
    Select(QStringLiteral("Uses 1"));
    EXPECT_FALSE(window->ItemControls->PaintBox_Images->ShowsPicture());
    EXPECT_EQ(window->ItemControls->UpDown_Image->Maximum(), -1);
}

// By keyboard and screen reader: the rows say their numbers, Delete in the list deletes, and
// the context menu (Shift+F10) offers the five commands.
// The commands' captions show whole beside their pictures, one width for the column.
TEST_F(Images, ButtonsShowTheirCaptionsWhole) {
    const QList<controls::TXPSpeedButton*> buttons = window->ImagesControls->Buttons();
    for (const controls::TXPSpeedButton* button : buttons) {
        const QFontMetrics metrics(button->font());
        EXPECT_GE(button->width(), metrics.horizontalAdvance(button->Caption()) + 16)
            << button->Caption().toStdString();
        EXPECT_EQ(button->width(), buttons.front()->width());
    }
}

TEST_F(Images, ListByKeyboard) {
    UseThreePictures();
    Trigger(window->Action_ViewImages);
    auto* list = panel().ListBox_Images;
    auto rowNames = [list] {
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    };
    EXPECT_EQ(rowNames(), QStringList({"0", "1", "2"}));
    list->setFocus();
    panel().Select(0);
    QTest::keyClick(list, Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(rowNames(), QStringList({"0", "1"})) << "renumbered after the first went";

    QStringList offered;
    QTimer::singleShot(0, [&offered] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                offered << action->text();
            menu->close();
        }
    });
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(offered, QStringList({"Add...", "Export...", "Delete", "Move Up", "Move Down"}));
}

TEST_F(Images, ExportWritesMagentaWhereTransparentAndAddsBackTheSame) {
    UseThreePictures();
    Trigger(window->Action_ViewImages);
    const QString red = Picture(QStringLiteral("red.bmp"), 16, qRgb(255, 0, 0));
    prompter->files = {{red}};
    panel().SpeedButton_ImageAdd->Click();
    ASSERT_EQ(panel().Selected(), 0);
    panel().Select(3);

    const QString exported = folder.filePath(QStringLiteral("exported.bmp"));
    prompter->files = {{exported}};
    panel().SpeedButton_ImageExport->Click();
    EXPECT_EQ(prompter->dialogs.back().title, QStringLiteral("Export Image"));
    EXPECT_EQ(prompter->dialogs.back().filter, QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
    const QImage written(exported, "BMP");
    ASSERT_EQ(written.size(), QSize(16, 16));
    EXPECT_EQ(written.pixel(0, 0), qRgb(255, 0, 255));
    EXPECT_EQ(written.pixel(8, 3), qRgb(255, 0, 0));

    prompter->files = {{exported}};
    panel().SpeedButton_ImageAdd->Click();
    ASSERT_EQ(Count(), 5);
    EXPECT_EQ(window->ImageList_Menu.Picture(4), window->ImageList_Menu.Picture(3));

    // A file that cannot be written: the standard error box.
    prompter->files = {{folder.filePath(QStringLiteral("missing/x.bmp"))}};
    panel().SpeedButton_ImageExport->Click();
    EXPECT_EQ(prompter->errors.size(), 1);
}

} // namespace

} // namespace rv::test
