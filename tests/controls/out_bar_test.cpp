// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/colors.h"
#include "controls/look_and_feel.h"
#include "controls/out_bar.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace rv::controls::test {
namespace {

class OutBarTest : public ::testing::Test {
protected:
    ThbOutBar* NewBar() {
        auto* bar = new ThbOutBar(host.get());
        bar->resize(300, 34);
        bar->show();
        return bar;
    }
    Host host;
};

TEST_F(OutBarTest, ClientAreaForChildren) {
    auto* bar = NewBar();
    EXPECT_EQ(bar->height(), 34);
    EXPECT_EQ(bar->ClientRectForChildren(), QRect(QPoint(1, 7), QPoint(298, 28)))
        << "y from 7 to 29, x from 1 to width - 1";
    bar->SetBorderTop(0);
    bar->SetBorderBottom(0);
    EXPECT_EQ(bar->ClientRectForChildren(), QRect(1, 1, 298, 32)) << "inset by one pixel only";
    bar->SetBorderTop(-1);
    EXPECT_EQ(bar->BorderTop(), 0) << "a negative border is ignored";
}

TEST_F(OutBarTest, ButtonLandsInTheBand) {
    auto* bar = NewBar();
    auto* button = new ThbOutBarButton(bar);
    ImageList* images = MakeImages(bar);
    button->SetImages(images);
    button->SetImageIndex(0);
    button->SetCaption("Menu Items");
    button->SetShowButton(true);
    button->SetAutoSize(true);
    bar->InsertControl(button);
    QCoreApplication::processEvents();
    EXPECT_EQ(button->pos(), QPoint(1, 7));
    EXPECT_EQ(button->height(), 22);
    const int textWidth = button->fontMetrics().size(Qt::TextShowMnemonic, "Menu Items").width();
    EXPECT_EQ(button->width(), 4 + 16 + 7 + textWidth + 4 + 6 * 2);
}

TEST_F(OutBarTest, PaintersDrawBordersAndBand) {
    auto* bar = NewBar();
    bar->SetColor(Qt::green);
    const QRgb face = Rgb(sysColor(SysColor::BtnFace));
    const QRgb light = Rgb(sysColor(SysColor::BtnHighlight));
    struct Case {
        const char* name;
        TdxLookAndFeelPaintStyle style;
        int borderTop;
        QRgb top, border, band;
    } cases[] = {
        {"standard", lfpsStandard, 6, light, face, Rgb(Qt::green)},
        {"standard, top border 1: no edge", lfpsStandard, 1, face, face, Rgb(Qt::green)},
        {"flat", lfpsFlat, 6, face, face, Rgb(Qt::green)},
        {"xp ignores Color", lfpsXP, 6, Rgb(ToolbarThemeFillColor()), Rgb(ToolbarThemeFillColor()),
         Rgb(sysColor(SysColor::BtnShadow))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->LookAndFeelHelper()->SetPaintStyle(c.style);
        bar->SetBorderTop(c.borderTop);
        const QImage image = Render(bar);
        EXPECT_EQ(PixelAt(image, 10, 0), c.top);
        EXPECT_EQ(PixelAt(image, 10, bar->height() - 1), c.border);
        EXPECT_EQ(PixelAt(image, 10, c.borderTop + 2), c.band);
    }
    bar->LookAndFeelHelper()->SetPaintStyle(lfpsStandard);
    bar->SetBorderTop(0);
    bar->SetBorderBottom(0);
    const QImage image = Render(bar);
    EXPECT_EQ(PixelAt(image, 10, 0), Rgb(Qt::green)) << "no borders: the band fills the bar";
    EXPECT_EQ(PixelAt(image, 10, 33), Rgb(Qt::green));
}

TEST_F(OutBarTest, GrowingRepaintsTheOldBottomBand) {
    auto* bar = NewBar();
    bar->SetColor(Qt::green);
    (void)Render(bar);
    bar->resize(300, 50);
    const QImage image = Render(bar);
    EXPECT_EQ(PixelAt(image, 10, 31), Rgb(Qt::green)) << "no stale border inside the band";
    EXPECT_EQ(PixelAt(image, 10, 48), Rgb(sysColor(SysColor::BtnFace)));
}

TEST_F(OutBarTest, StyleFont) {
    auto* bar = NewBar();
    QFont font("Serif");
    font.setPixelSize(21);
    font.setItalic(true);
    bar->setFont(font);
    bar->SetUseStyleFont(true);
    EXPECT_EQ(bar->font().family(), QApplication::font().family());
    EXPECT_FALSE(bar->font().italic());
    EXPECT_EQ(bar->font().pixelSize(), 21) << "the size stays";
    // The style's colour, or black or white where it would not read on the band.
    const QColor text = bar->palette().color(QPalette::WindowText);
    EXPECT_EQ(text, ReadableTextColor(bar->Painter().ContentColor(*bar),
                                      sysColor(SysColor::BtnHighlight)));
    EXPECT_GE(ContrastRatio(text, bar->Painter().ContentColor(*bar)), kTextContrast);

    bar->LookAndFeelHelper()->SetPaintStyle(lfpsOffice11);
    EXPECT_TRUE(bar->font().bold());
    EXPECT_EQ(bar->font().family(), "Arial");

    bar->SetUseStyleFont(false);
    bar->LookAndFeelHelper()->SetPaintStyle(lfpsStandard);
    EXPECT_TRUE(bar->font().bold()) << "turning it off does not restore the old font";
}

} // namespace
} // namespace rv::controls::test
