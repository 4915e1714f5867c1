// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/colors.h"
#include "controls/look_and_feel.h"
#include "controls/out_bar.h"
#include "controls/system_metrics.h"
#include "controls/toolbar_manager.h"
#include "controls/xp_button_painters.h"
#include "controls/xp_speed_button.h"
#include "test_support.h"

#include <QAction>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace rv::controls::test {
namespace {

class XPButtonTest : public ::testing::Test {
protected:
    TXPSpeedButton* NewButton(QWidget* parent = nullptr) {
        auto* button = new TXPSpeedButton(parent ? parent : host.get());
        button->show();
        return button;
    }
    Host host;
    ImageList* images = MakeImages(host.get());
};

// Natural size: Margin + image + Spacing + text + Margin, image or caption alone.
TEST_F(XPButtonTest, AutoSizeGivesTheNaturalSize) {
    auto* button = NewButton();
    const int textWidth = button->fontMetrics().size(Qt::TextShowMnemonic, "Caption").width();
    const int textHeight = button->fontMetrics().height();
    struct Case {
        const char* name;
        bool image;
        const char* caption;
        bool showCaption;
        int margin, spacing;
        QSize expected;
    } cases[] = {
        {"image and caption",
         true,
         "Caption",
         true,
         4,
         7,
         {4 + 16 + 7 + textWidth + 4, std::max(22, textHeight)}},
        {"image, caption not shown", true, "Caption", false, 4, 7, {4 + 16 + 4, 22}},
        {"image, empty caption shown", true, "", true, 4, 7, {4 + 16 + 4, 22}},
        {"caption alone",
         false,
         "Caption",
         false,
         4,
         7,
         {4 + textWidth + 4, std::max(22, textHeight)}},
        {"other margins",
         true,
         "Caption",
         true,
         2,
         3,
         {2 + 16 + 3 + textWidth + 2, std::max(22, textHeight)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->SetAutoSize(false);
        button->resize(23, 22);
        button->SetImages(c.image ? images : nullptr);
        button->SetImageIndex(c.image ? 0 : -1);
        button->SetCaption(c.caption);
        button->SetShowCaption(c.showCaption);
        button->SetMargin(c.margin);
        button->SetSpacing(c.spacing);
        button->SetAutoSize(true);
        EXPECT_EQ(button->size(), c.expected);
    }
}

TEST_F(XPButtonTest, ImageAndCaptionRules) {
    auto* button = NewButton();
    struct Case {
        const char* name;
        int imageIndex;
        const char* caption;
        bool showCaption;
        bool hasImage, showsCaption, captionCentred, imageCentred;
    } cases[] = {
        {"image, empty caption shown", 0, "", true, true, false, false, true},
        {"no image: caption always", -1, "Go", false, false, true, true, false},
        {"index past the list: no image", 9, "Go", false, false, true, true, false},
        {"image and caption", 1, "Go", true, true, true, false, false},
    };
    button->SetImages(images);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->SetImageIndex(c.imageIndex);
        button->SetCaption(c.caption);
        button->SetShowCaption(c.showCaption);
        EXPECT_EQ(button->HasImage(), c.hasImage);
        EXPECT_EQ(button->ShowsCaption(), c.showsCaption);
        EXPECT_EQ(button->IsCaptionCentered(), c.captionCentred);
        EXPECT_EQ(button->IsImageCentered(), c.imageCentred);
    }
    // A glyph wins over the list, and a destroyed list is dropped.
    QPixmap glyph(10, 12);
    glyph.fill(Qt::red);
    button->SetImageIndex(-1);
    button->SetGlyph(glyph);
    EXPECT_TRUE(button->HasImage());
    EXPECT_EQ(button->ImageSize(), QSize(10, 12));
    button->SetGlyph(QPixmap());
    button->SetImageIndex(0);
    delete images;
    images = nullptr;
    EXPECT_EQ(button->Images(), nullptr);
    EXPECT_FALSE(button->HasImage());
}

TEST_F(XPButtonTest, OutOfRangeValuesAreAbsorbed) {
    auto* button = NewButton();
    button->SetMargin(0);
    button->SetSpacing(-5);
    EXPECT_EQ(button->Margin(), 1);
    EXPECT_EQ(button->Spacing(), 1);
    auto* drop = new ThbOutBarButton(host.get());
    drop->SetArrowSize(0);
    drop->SetArrowSize(-1);
    EXPECT_EQ(drop->ArrowSize(), 2);
    drop->SetArrowSize(3);
    EXPECT_EQ(drop->ArrowSize(), 3);
}

TEST_F(XPButtonTest, PressDragOutAndBackIn) {
    auto* button = NewButton();
    button->SetCaption("Go");
    QSignalSpy clicks(button, &TCustomXPButton::OnClick);
    const QPoint inside(5, 5), outside(button->width() + 10, 5);

    QTest::mousePress(button, Qt::LeftButton, {}, inside);
    EXPECT_EQ(button->State(), xbsDown);
    QTest::mouseMove(button, outside);
    EXPECT_EQ(button->State(), xbsUp);
    QTest::mouseMove(button, inside);
    EXPECT_EQ(button->State(), xbsDown) << "dragging back in shows it pressed again";
    QTest::mouseMove(button, outside);
    QTest::mouseRelease(button, Qt::LeftButton, {}, outside);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(button->State(), xbsUp);
    EXPECT_FALSE(button->Down());

    QTest::mouseClick(button, Qt::LeftButton, {}, inside);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button->State(), xbsUp);
}

TEST_F(XPButtonTest, ReleaseOutsideWithoutMoveLeavesItUp) {
    auto* button = NewButton();
    QSignalSpy clicks(button, &TCustomXPButton::OnClick);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, 3));
    EXPECT_EQ(button->State(), xbsUp);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(XPButtonTest, GroupsLatchAndMoveTheLatch) {
    auto* a = NewButton();
    auto* b = NewButton();
    b->move(40, 0);
    for (TXPSpeedButton* button : {a, b})
        button->SetGroupIndex(1);
    QSignalSpy clicksA(a, &TCustomXPButton::OnClick);

    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(a->Down());
    EXPECT_EQ(a->State(), xbsExclusive);
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(a->Down()) << "without AllowAllUp the down button stays down";
    EXPECT_EQ(clicksA.count(), 2) << "its click is still raised";

    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    EXPECT_EQ(a->State(), xbsUp);

    // AllowAllUp of one reaches the others with the next broadcast.
    b->SetAllowAllUp(true);
    EXPECT_TRUE(a->AllowAllUp());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(b->Down());
}

TEST_F(XPButtonTest, DownNeedsAGroup) {
    auto* button = NewButton();
    button->SetDown(true);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(button->State(), xbsUp);
    button->SetGroupIndex(3);
    button->SetDown(true);
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(button->State(), xbsExclusive);
}

TEST_F(XPButtonTest, GroupPartnerUnchecksItsAction) {
    auto* a = NewButton();
    auto* b = NewButton();
    QAction action("A");
    action.setCheckable(true);
    action.setChecked(true);
    a->SetAction(&action);
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    a->SetDown(true);
    b->SetDown(true);
    EXPECT_FALSE(a->Down());
    EXPECT_FALSE(action.isChecked());
}

// A real double click: press, release, double-click press, release.
void DoubleClick(QWidget* widget) {
    const QPoint at(3, 3);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

TEST_F(XPButtonTest, DoubleClickRaisesOnDblClickOnlyWhenDown) {
    auto* button = NewButton();
    QSignalSpy clicks(button, &TCustomXPButton::OnClick);
    QSignalSpy doubles(button, &TCustomXPButton::OnDblClick);
    DoubleClick(button);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(doubles.count(), 0);

    button->SetGroupIndex(1);
    DoubleClick(button); // the first click latches it
    EXPECT_EQ(doubles.count(), 1);
}

TEST_F(XPButtonTest, DisabledButtonPaintsDisabledAndIgnoresPresses) {
    auto* button = NewButton();
    button->SetGroupIndex(1);
    button->SetDown(true);
    button->setEnabled(false);
    EXPECT_EQ(button->State(), xbsDisabled);
    QSignalSpy clicks(button, &TCustomXPButton::OnClick);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks.count(), 0);
    button->setEnabled(true);
    EXPECT_EQ(button->State(), xbsExclusive) << "painted enabled again, a latched button";
}

TEST_F(XPButtonTest, SysMenuFontFollowsTheSystemUntilTheFontIsSet) {
    auto* button = NewButton();
    const QFont original = QApplication::font();
    button->SetSysMenuFont(true);
    EXPECT_EQ(button->font(), MenuFont());
    QFont bigger = original;
    bigger.setPointSize(original.pointSize() + 5);
    QApplication::setFont(bigger);
    EXPECT_TRUE(button->SysMenuFont());
    EXPECT_EQ(button->font().pointSize(), bigger.pointSize());
    QApplication::setFont(original);

    QFont other = button->font();
    other.setItalic(true);
    button->setFont(other);
    EXPECT_FALSE(button->SysMenuFont());
}

TEST_F(XPButtonTest, AcceleratorClicks) {
    auto* button = NewButton();
    button->SetCaption("&Open");
    QSignalSpy clicks(button, &TCustomXPButton::OnClick);
    QTest::keyClick(host.get(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(XPButtonTest, ActionLinkFollowsTheAction) {
    auto* button = NewButton();
    QAction action("Save");
    action.setProperty("ImageIndex", 2);
    button->SetImageIndex(-1);
    button->SetAction(&action);
    EXPECT_EQ(button->Caption(), "Save");
    EXPECT_EQ(button->ImageIndex(), 2);
    action.setProperty("ImageIndex", 3);
    EXPECT_EQ(button->ImageIndex(), 3);
    action.setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    action.setEnabled(true);
    QSignalSpy triggered(&action, &QAction::triggered);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(triggered.count(), 1);
}

TEST_F(XPButtonTest, HotTracking) {
    auto* button = NewButton();
    button->resize(40, 22);
    QTest::mouseMove(host.get(), QPoint(200, 200));
    QTest::mouseMove(button, QPoint(5, 5));
    QCoreApplication::processEvents();
    if (!button->underMouse())
        GTEST_SKIP() << "this platform sends no enter events for synthetic moves";
    EXPECT_TRUE(button->Hot());
    QTest::mouseMove(host.get(), QPoint(300, 250));
    QCoreApplication::processEvents();
    EXPECT_FALSE(button->Hot());
}

// Drop-down buttons toggle on the press.
TEST_F(XPButtonTest, DropDownTogglesOnThePressAndClosesUp) {
    auto* drop = new ThbOutBarButton(host.get());
    drop->SetCaption("View");
    drop->SetShowButton(true);
    drop->show();
    QSignalSpy clicks(drop, &TCustomXPButton::OnClick);

    QTest::mousePress(drop, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(drop->Down());
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseRelease(drop, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks.count(), 1) << "the release raises nothing";

    drop->CloseUp();
    EXPECT_FALSE(drop->Down());
    EXPECT_EQ(clicks.count(), 2);
    drop->CloseUp();
    EXPECT_EQ(clicks.count(), 2) << "CloseUp on an up button does nothing";

    QTest::mouseClick(drop, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(drop, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(drop->Down()) << "every press toggles";
    EXPECT_EQ(clicks.count(), 4);
}

TEST_F(XPButtonTest, DropDownWithoutItsButton) {
    auto* drop = new ThbOutBarButton(host.get());
    drop->SetCaption("View");
    drop->SetShowButton(true);
    drop->SetAutoSize(true);
    drop->show();
    const int withArrow = drop->width();
    QTest::mouseClick(drop, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(drop->Down());
    QSignalSpy clicks(drop, &TCustomXPButton::OnClick);

    drop->SetShowButton(false);
    EXPECT_FALSE(drop->Down());
    EXPECT_EQ(clicks.count(), 0) << "cleared without a click";
    EXPECT_FALSE(drop->isEnabled());
    EXPECT_EQ(withArrow - drop->width(), 6 * drop->ArrowSize());
    drop->repaint();
    EXPECT_EQ(drop->State(), xbsUp) << "drawn in the normal state, not greyed";
}

TEST_F(XPButtonTest, DropDownCaptionTurnsMenuHighlightWhenDown) {
    auto* drop = new ThbOutBarButton(host.get());
    drop->SetCaption("View");
    drop->SetShowButton(true);
    QPalette palette = drop->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    drop->setPalette(palette);
    EXPECT_EQ(drop->GetTextColor(), QColor(Qt::white));
    QTest::mouseClick(drop, Qt::LeftButton, {}, QPoint(3, 3));
    // The highlight where it reads on the button's colour; black or white where it does not.
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    for (const QColor& face : {QColor(Qt::white), QColor(0x42, 0x42, 0x45)}) {
        SCOPED_TRACE(face.name().toStdString());
        drop->SetColor(face);
        const QColor text = drop->GetTextColor();
        EXPECT_GE(ContrastRatio(text, face), kTextContrast);
        if (ContrastRatio(highlight, face) >= kTextContrast)
            EXPECT_EQ(text, highlight);
        else
            EXPECT_TRUE(text == QColor(Qt::black) || text == QColor(Qt::white));
    }
}

// Painter selection follows the helper's effective style.
TEST_F(XPButtonTest, PainterFollowsTheLook) {
    auto* button = NewButton();
    struct Case {
        TdxLookAndFeelPaintStyle style;
        const char* style_name;
        bool themes;
        const std::type_info& painter;
    } cases[] = {
        {lfpsStandard, "standard", true, typeid(TXPButtonStandardPainter)},
        {lfpsFlat, "flat", true, typeid(TXPButtonFlatPainter)},
        {lfpsXP, "xp", true, typeid(TXPButtonXPPainter)},
        {lfpsXP, "xp without themes", false, typeid(TXPButtonStandardPainter)},
        {lfpsOffice11, "office 2003", false, typeid(TXPButtonOffice11Painter)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style_name);
        QApplication::setStyle(c.themes ? "fusion" : "windows");
        button->LookAndFeelHelper()->SetPaintStyle(lfpsStandard);
        button->LookAndFeelHelper()->SetPaintStyle(c.style);
        EXPECT_EQ(typeid(button->Painter()), c.painter);
    }
    // A theme change alone re-selects.
    button->LookAndFeelHelper()->SetPaintStyle(lfpsXP);
    QApplication::setStyle("fusion");
    EXPECT_EQ(typeid(button->Painter()), typeid(TXPButtonXPPainter));
}

TEST_F(XPButtonTest, FlatColoursComeFromTheFirstToolbarManager) {
    auto* button = NewButton();
    button->LookAndFeelHelper()->SetPaintStyle(lfpsFlat);
    button->repaint();
    EXPECT_TRUE(FlatColorCacheLoaded());
    button->LookAndFeelHelper()->SetPaintStyle(lfpsStandard);
    EXPECT_FALSE(FlatColorCacheLoaded()) << "any painter selection clears the cache";

    struct RedManager : ToolbarManager {
        TFlatToolbarColors FlatColors() const override { return {Qt::red, Qt::red, Qt::red}; }
    } manager;
    button->SetGroupIndex(1);
    button->SetDown(true);
    button->LookAndFeelHelper()->SetPaintStyle(lfpsFlat);
    const QImage image = Render(button);
    EXPECT_EQ(PixelAt(image, button->width() / 2, 1), Rgb(Qt::red));
    EXPECT_EQ(PixelAt(image, 0, 0), Rgb(QApplication::palette().color(QPalette::Highlight)));
}

TEST_F(XPButtonTest, DisabledGlyphIsASilhouette) {
    auto* button = NewButton();
    QImage glyph(8, 8, QImage::Format_RGB32);
    glyph.fill(Qt::white); // the bottom-left colour: transparent
    for (int i = 2; i < 6; ++i)
        glyph.setPixelColor(i, i, Qt::red);
    button->SetGlyph(QPixmap::fromImage(glyph));
    button->resize(20, 20);
    button->setEnabled(false);
    const QImage image = Render(button);
    const int x = (20 - 8) / 2, y = (20 - 8) / 2;
    EXPECT_EQ(PixelAt(image, x + 3, y + 3), Rgb(button->DisabledColor()));
    EXPECT_NE(PixelAt(image, x, y), Rgb(button->DisabledColor()));
}

} // namespace
} // namespace rv::controls::test
