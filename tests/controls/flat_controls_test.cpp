// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/colors.h"
#include "controls/flat_edits.h"
#include "controls/flat_group_box.h"
#include "controls/flat_memo.h"
#include "controls/flat_splitter.h"
#include "test_support.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace rv::controls::test {
namespace {

// The rows of a vertical grip: where its frame starts and ends.
std::pair<int, int> GripRows(const QImage& image, int x) {
    const QRgb shadow = Rgb(sysColor(SysColor::BtnShadow));
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        if (PixelAt(image, x, y) == shadow) {
            if (first < 0)
                first = y;
            last = y;
        }
    return {first, last};
}

TEST(FlatControlsTest, SplitterGrip) {
    struct Case {
        int height, length;
    } cases[] = {{300, 100}, {150, 75}, {200, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        QImage image(4, c.height, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter painter(&image);
        PaintSplitterGrip(painter, image.size(), false);
        painter.end();
        const auto [top, bottom] = GripRows(image, 0);
        EXPECT_EQ(bottom - top + 1, c.length);
        EXPECT_EQ(top, (c.height - c.length) / 2) << "centred";
        // Inside the frame: two columns of alternating dots.
        const QRgb shadow = Rgb(sysColor(SysColor::BtnShadow));
        const QRgb window = Rgb(sysColor(SysColor::Window));
        for (int y = top + 1; y < top + 5; ++y) {
            const bool even = (y - (top + 1)) % 2 == 0;
            EXPECT_EQ(PixelAt(image, 1, y), even ? window : shadow);
            EXPECT_EQ(PixelAt(image, 2, y), even ? shadow : window);
        }
        EXPECT_EQ(PixelAt(image, 1, top - 1), Rgb(Qt::red));
    }
}

TEST(FlatControlsTest, SplitterHandlesCarryTheGrip) {
    Host host;
    auto* splitter = new ThbSplitter(Qt::Horizontal, host.get());
    splitter->setHandleWidth(4);
    splitter->addWidget(new QWidget);
    splitter->addWidget(new QWidget);
    splitter->resize(200, 300);
    splitter->show();
    QCoreApplication::processEvents();
    QSplitterHandle* handle = splitter->handle(1);
    const auto [top, bottom] = GripRows(Render(handle), 0);
    EXPECT_EQ(bottom - top + 1, 100);
    splitter->SetDrawGrip(false);
    EXPECT_EQ(GripRows(Render(handle), 1).first, -1);
}

TEST(FlatControlsTest, GroupBoxProperties) {
    ThbGroupBox box("Version");
    box.SetTextIndent(-3);
    EXPECT_EQ(box.TextIndent(), 8);
    box.SetTextIndent(12);
    EXPECT_EQ(box.TextIndent(), 12);
}

TEST(FlatControlsTest, GroupBoxWithTopEdgeOnly) {
    Host host;
    auto* box = new ThbGroupBox("Version", host.get());
    box->SetBevelEdges(beTop);
    box->resize(200, 60);
    box->show();
    const QRgb shadow = Rgb(sysColor(SysColor::BtnShadow));
    const int h = box->fontMetrics().height();
    const int width = box->fontMetrics().size(Qt::TextShowMnemonic, "Version").width();
    struct Case {
        const char* style;
        int lineY;
    } cases[] = {{"windows", h / 2 - 1}, {"fusion", h / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        QApplication::setStyle(c.style);
        const QImage image = Render(box);
        EXPECT_EQ(PixelAt(image, 2, c.lineY), shadow) << "the line left of the caption";
        EXPECT_EQ(PixelAt(image, 8 + width + 4, c.lineY), shadow) << "and right of it";
        EXPECT_NE(PixelAt(image, 8 + width / 2, c.lineY + 0), shadow) << "hidden by the caption";
        EXPECT_NE(PixelAt(image, 2, 40), shadow) << "no left edge";
    }
    QApplication::setStyle("fusion");
}

TEST(FlatControlsTest, MemoFlatFollowsItsFrame) {
    ThbMemo memo;
    EXPECT_TRUE(memo.Flat());
    EXPECT_EQ(memo.BevelKind(), bkFlat);
    EXPECT_EQ(memo.BorderStyle(), bsNone);
    memo.SetBorderStyle(bsSingle);
    EXPECT_FALSE(memo.Flat());
    EXPECT_EQ(memo.BevelKind(), bkFlat) << "no other change";
    memo.SetFlat(true);
    EXPECT_EQ(memo.BevelKind(), bkFlat);
    EXPECT_EQ(memo.BorderStyle(), bsNone);
    memo.SetFlat(false);
    EXPECT_EQ(memo.BevelKind(), bkNone);
    EXPECT_EQ(memo.BorderStyle(), bsSingle);
}

TEST(FlatControlsTest, ListBoxBevelGoesAroundTheScrollBar) {
    Host host;
    auto* list = new ThbListBox(host.get());
    for (int i = 0; i < 40; ++i)
        list->addItem(QString::number(i));
    list->resize(120, 80);
    list->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_EQ(list->frameWidth(), 2);
    const QImage image = Render(list);
    const QRgb shadow = Rgb(sysColor(SysColor::BtnShadow));
    const QRgb face = Rgb(sysColor(SysColor::BtnFace));
    EXPECT_EQ(PixelAt(image, list->width() - 1, 40), shadow) << "outside the scroll bar";
    EXPECT_EQ(PixelAt(image, list->width() - 2, 40), face);
    EXPECT_EQ(PixelAt(image, 0, 0), shadow);
    EXPECT_LE(list->verticalScrollBar()->parentWidget()->geometry().right(), list->width() - 3);
}

TEST(FlatControlsTest, EditFrame) {
    Host host;
    auto* edit = new ThbEdit(host.get());
    edit->resize(120, 24);
    edit->show();
    const QRgb shadow = Rgb(sysColor(SysColor::BtnShadow));
    const QRgb face = Rgb(sysColor(SysColor::BtnFace));
    QImage image = Render(edit);
    EXPECT_EQ(PixelAt(image, 0, 10), shadow);
    EXPECT_EQ(PixelAt(image, 1, 10), face);
    EXPECT_EQ(PixelAt(image, 119, 10), shadow);
    edit->SetFlat(false);
    EXPECT_TRUE(edit->hasFrame()) << "the style's ordinary frame";
}

TEST(FlatControlsTest, CheckBoxFlatBox) {
    Host host;
    auto* check = new ThbCheckBox("Enabled", host.get());
    check->setChecked(true);
    check->show();
    QStyleOptionButton option;
    option.initFrom(check);
    const QRect box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    const QImage image = Render(check);
    EXPECT_EQ(PixelAt(image, box.left(), box.center().y()), Rgb(sysColor(SysColor::BtnShadow)));
    EXPECT_EQ(PixelAt(image, box.left() + 1, box.top() + 1), Rgb(sysColor(SysColor::Window)));
}

} // namespace
} // namespace rv::controls::test
