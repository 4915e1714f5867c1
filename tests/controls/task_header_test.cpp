// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/system_metrics.h"
#include "controls/task_header.h"
#include "controls/task_header_images.h"
#include "controls/toolbar_manager.h"
#include "controls/xp_popup_menu.h"
#include "test_support.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace rv::controls::test {
namespace {

class TaskHeaderTest : public ::testing::Test {
protected:
    TTaskHeader* NewHeader() {
        auto* header = new TTaskHeader(host.get());
        header->resize(250, 10);
        header->SetCaption("Scripting Object Model");
        header->show();
        return header;
    }
    Host host;
};

TEST_F(TaskHeaderTest, KeepsItsFixedHeightAndSquareButtons) {
    auto* header = NewHeader();
    const int fixed = SmallCaptionHeight() + 1;
    EXPECT_EQ(header->height(), fixed);
    header->resize(250, 40);
    EXPECT_EQ(header->height(), fixed);
    EXPECT_EQ(header->CloseButton()->width(), header->CloseButton()->height());
    EXPECT_EQ(header->CloseButton()->geometry().right(), header->width() - 2);

    // A system font change gives a new small caption height.
    const QFont original = QApplication::font();
    QFont bigger = original;
    bigger.setPointSize(original.pointSize() + 6);
    QApplication::setFont(bigger);
    EXPECT_EQ(header->height(), SmallCaptionHeight() + 1);
    EXPECT_GT(header->height(), fixed);
    EXPECT_EQ(header->CloseButton()->width(), header->CloseButton()->height());
    QApplication::setFont(original);
}

TEST_F(TaskHeaderTest, CloseButtonTypeAndHints) {
    auto* header = NewHeader();
    TCloseBtn* close = header->CloseButton();
    EXPECT_EQ(close->ImageIndex(), TaskHeaderImages::CloseBtn);
    EXPECT_EQ(close->Hint(), "Close");

    header->SetHintPinBtn("Keep");
    EXPECT_EQ(close->Hint(), "Close") << "the pin hint waits for the pin type";
    header->SetCloseBtnType(thcbPin);
    EXPECT_EQ(close->Hint(), "Keep");
    EXPECT_EQ(close->ImageIndex(), TaskHeaderImages::PinBtnUp);
    QTest::mousePress(close, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(close->ImageIndex(), TaskHeaderImages::PinBtnDown) << "held: pushed in";
    QSignalSpy closeClicks(header, &TTaskHeader::OnCloseClick);
    QTest::mouseRelease(close, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(close->ImageIndex(), TaskHeaderImages::PinBtnUp);
    EXPECT_EQ(closeClicks.count(), 1);
    EXPECT_FALSE(close->Down()) << "group 0: it never latches";

    header->SetHintCloseBtn("Shut");
    EXPECT_EQ(close->Hint(), "Keep");
    header->SetCloseBtnType(thcbClose);
    EXPECT_EQ(close->Hint(), "Shut");
}

TEST_F(TaskHeaderTest, MenuButtonShowsTheMenuAndStaysDownMeanwhile) {
    auto* header = NewHeader();
    TDropDownBtn* menuButton = header->MenuButton();
    EXPECT_TRUE(menuButton->isHidden()) << "no menu: no menu button";

    auto* menu = new QMenu(header);
    menu->addAction("Other pane");
    header->SetDropDownMenu(menu);
    EXPECT_FALSE(menuButton->isHidden());
    EXPECT_LT(menuButton->x(), header->CloseButton()->x());

    bool downWhileOpen = false;
    QPoint shownAt;
    WhenPopupShows([&](QWidget* popup) {
        downWhileOpen = menuButton->Down() && menuButton->Busy();
        shownAt = popup->pos();
        popup->close();
    });
    QTest::mousePress(menuButton, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(downWhileOpen);
    EXPECT_EQ(shownAt, menuButton->mapToGlobal(QPoint(0, menuButton->height() - 1)));
    EXPECT_FALSE(menuButton->Down()) << "up again once the menu has closed";
    EXPECT_FALSE(menuButton->Busy());

    delete menu;
    EXPECT_EQ(header->DropDownMenu(), nullptr);
    EXPECT_TRUE(menuButton->isHidden());
}

TEST_F(TaskHeaderTest, XPPopupMenuPopsUpForTheHeader) {
    auto* header = NewHeader();
    ToolbarManager manager;
    TXPPopupMenu menu;
    menu.addAction("Other pane");
    header->SetDropDownMenu(&menu);
    WhenPopupShows([](QWidget* popup) { popup->close(); });
    QTest::mousePress(header->MenuButton(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(menu.PopupComponent(), header);
    header->SetDropDownMenu(nullptr);
}

TEST_F(TaskHeaderTest, ImagesAreSharedAndCounted) {
    EXPECT_EQ(TaskHeaderImages::RefCount(), 0);
    auto* first = NewHeader();
    EXPECT_EQ(TaskHeaderImages::RefCount(), 2);
    auto* second = NewHeader();
    EXPECT_EQ(TaskHeaderImages::RefCount(), 4);
    ImageList* images = TaskHeaderImages::Images();
    delete first;
    EXPECT_EQ(TaskHeaderImages::Images(), images) << "the other header keeps its pictures";
    EXPECT_EQ(second->CloseButton()->Images(), images);
    delete second;
    EXPECT_EQ(TaskHeaderImages::RefCount(), 0);
    EXPECT_EQ(TaskHeaderImages::Images(), nullptr);
}

TEST_F(TaskHeaderTest, PicturesFollowThePixelTable) {
    ImageList* images = TaskHeaderImages::AddRef();
    ASSERT_EQ(images->Count(), 4);
    EXPECT_EQ(images->Width(), 14);
    EXPECT_EQ(images->Height(), 13);
    struct Pixel {
        int image, x, y;
        QRgb argb;
    } pixels[] = {
        {TaskHeaderImages::CloseBtn, 0, 0, 0},          // magenta: transparent
        {TaskHeaderImages::CloseBtn, 3, 3, 0xFF000000}, // black
        {TaskHeaderImages::CloseBtn, 6, 6, 0xFF000000},
        {TaskHeaderImages::CloseBtn, 5, 6, 0},
        {TaskHeaderImages::PinBtnUp, 6, 5, 0xFFC0C0C0},   // silver
        {TaskHeaderImages::PinBtnUp, 9, 5, 0xFF808080},   // grey
        {TaskHeaderImages::PinBtnUp, 7, 5, 0xFFFFFFFF},   // white
        {TaskHeaderImages::PinBtnDown, 7, 2, 0xFFFFFF00}, // yellow
        {TaskHeaderImages::PinBtnDown, 2, 10, 0xFF000000},
        {TaskHeaderImages::MenuBtn, 3, 5, 0xFF000000},
        {TaskHeaderImages::MenuBtn, 6, 8, 0xFF000000},
        {TaskHeaderImages::MenuBtn, 7, 8, 0},
    };
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(testing::Message() << "image " << p.image << " at " << p.x << "," << p.y);
        const QImage image =
            images->Image(p.image).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image.pixel(p.x, p.y), p.argb);
    }
    TaskHeaderImages::Release();
}

} // namespace
} // namespace rv::controls::test
