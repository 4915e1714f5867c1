// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/colors.h"
#include "controls/look_and_feel.h"
#include "controls/office11_colors.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace rv::controls::test {
namespace {

// Puts a palette in place for the life of the object.
class PaletteScope {
public:
    explicit PaletteScope(const QPalette& palette) : m_saved(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteScope() { QApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

TEST(LookAndFeelTest, EffectiveStyle) {
    QWidget owner;
    TdxLookAndFeelHelper helper(&owner, nullptr);
    struct Case {
        const char* name;
        TdxLookAndFeelPaintStyle paintStyle;
        TcxLookAndFeel lookAndFeel;
        bool themes;
        TEffectiveStyle expected;
    } cases[] = {
        {"standard", lfpsStandard, {lfOffice11, true}, true, TEffectiveStyle::Standard},
        {"flat", lfpsFlat, {}, true, TEffectiveStyle::Flat},
        {"xp, even without themes", lfpsXP, {}, false, TEffectiveStyle::XP},
        {"office", lfpsOffice11, {}, true, TEffectiveStyle::Office11},
        {"native with themes", lfpsUseLookAndFeel, {lfFlat, true}, true, TEffectiveStyle::XP},
        {"native without themes",
         lfpsUseLookAndFeel,
         {lfUltraFlat, true},
         false,
         TEffectiveStyle::Flat},
        {"kind flat", lfpsUseLookAndFeel, {lfFlat, false}, true, TEffectiveStyle::Standard},
        {"kind standard", lfpsUseLookAndFeel, {lfStandard, false}, true, TEffectiveStyle::Standard},
        {"kind ultra flat", lfpsUseLookAndFeel, {lfUltraFlat, false}, true, TEffectiveStyle::Flat},
        {"kind office", lfpsUseLookAndFeel, {lfOffice11, false}, true, TEffectiveStyle::Office11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setStyle(c.themes ? "fusion" : "windows");
        EXPECT_EQ(ThemesActive(), c.themes);
        helper.SetPaintStyle(c.paintStyle);
        helper.SetLookAndFeel(c.lookAndFeel);
        EXPECT_EQ(helper.EffectiveStyle(), c.expected);
    }
    QApplication::setStyle("fusion");
}

TEST(LookAndFeelTest, ChangeCallbackAndAssign) {
    QWidget owner;
    int changes = 0;
    TdxLookAndFeelHelper helper(&owner, [&] { ++changes; });
    helper.SetPaintStyle(lfpsFlat);
    helper.SetPaintStyle(lfpsFlat);
    EXPECT_EQ(changes, 1) << "an equal value is no change";
    helper.SetLookAndFeel({lfOffice11, false});
    EXPECT_EQ(changes, 2);

    QApplication::setStyle("windows");
    QApplication::setStyle("fusion");
    EXPECT_GE(changes, 4) << "a theme change reaches the owner";
    changes = 0;
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, Qt::yellow);
    { PaletteScope scope(palette); }
    EXPECT_GE(changes, 1) << "so does a change of the system colours";

    TdxLookAndFeelHelper other(&owner, nullptr);
    other.SetPaintStyle(lfpsOffice11);
    other.SetLookAndFeel({lfUltraFlat, true});
    changes = 0;
    helper.Assign(other);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(helper.PaintStyle(), lfpsOffice11);
    EXPECT_EQ(helper.LookAndFeel(), (TcxLookAndFeel{lfUltraFlat, true}));
}

TEST(LookAndFeelTest, HelpersHoldTheOffice11ColourSet) {
    const int before = Office11ColorSet::RefCount();
    {
        QWidget owner;
        TdxLookAndFeelHelper a(&owner, nullptr);
        TdxLookAndFeelHelper b(&owner, nullptr);
        EXPECT_EQ(Office11ColorSet::RefCount(), before + 2);
    }
    EXPECT_EQ(Office11ColorSet::RefCount(), before);
}

TEST(LookAndFeelTest, Office11NoSchemeValues) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, QColor(212, 208, 200));
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::HighlightedText, QColor(250, 250, 250));
    PaletteScope scope(palette);
    const TOffice11Colors& c = Office11ColorSet::Colors();
    // L(b, h, w) channel by channel, each term rounded.
    auto light = [](int b, int h, int w, int face, int high, int win) {
        auto term = [](int value, int percent) {
            return static_cast<int>(std::lround(value * percent / 100.0));
        };
        return std::clamp(term(face, b) + term(high, h) + term(win, w), 0, 255);
    };
    EXPECT_EQ(c.HotGradientTop,
              QColor(light(-2, 30, 72, 212, 10, 255), light(-2, 30, 72, 208, 36, 255),
                     light(-2, 30, 72, 200, 106, 255)));
    EXPECT_EQ(c.HotGradientBottom, c.HotGradientTop);
    EXPECT_EQ(c.PressedFirst,
              QColor(light(14, 44, 40, 212, 10, 255), light(14, 44, 40, 208, 36, 255),
                     light(14, 44, 40, 200, 106, 255)));
    EXPECT_EQ(c.PressedSecond, c.PressedFirst);
    EXPECT_EQ(c.DownSolid, QColor(light(41, 11, 48, 212, 10, 255), light(41, 11, 48, 208, 36, 255),
                                  light(41, 11, 48, 200, 106, 255)));
    EXPECT_EQ(c.SelectionFrame, QColor(10, 36, 106));
    EXPECT_EQ(c.LightBackground, blendColor(QColor(212, 208, 200), Qt::white, 22));
    EXPECT_EQ(c.DarkBackground, blendColor(QColor(212, 208, 200), Qt::white, 96));
    EXPECT_EQ(c.HeaderGradientTop, QColor(128, 128, 128));
    EXPECT_EQ(c.HeaderGradientBottom, QColor(128, 128, 128));
    EXPECT_EQ(c.HeaderText, QColor(250, 250, 250));
    EXPECT_EQ(blendColor(QColor(200, 100, 0), QColor(0, 0, 0), 50), QColor(100, 50, 0));
}

TEST(LookAndFeelTest, Office11LightIsTheHighlightOnABlackOrWhiteFace) {
    for (const QColor face : {QColor(Qt::black), QColor(Qt::white)}) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Button, face);
        palette.setColor(QPalette::Highlight, QColor(1, 2, 3));
        PaletteScope scope(palette);
        EXPECT_EQ(Office11ColorSet::Colors().DownSolid, QColor(1, 2, 3));
    }
}

} // namespace
} // namespace rv::controls::test
