// SPDX-License-Identifier: GPL-3.0-or-later
// Text the kit draws reads against its background (4.5:1) in the light palette and in a dark
// one, in every look: computed from the colours the controls draw with.

#include "controls/colors.h"
#include "controls/look_and_feel.h"
#include "controls/office11_colors.h"
#include "controls/out_bar.h"
#include "controls/task_header.h"
#include "controls/xp_speed_button.h"
#include "test_support.h"

#include <QPalette>
#include <QStyle>
#include <gtest/gtest.h>

namespace rv::controls::test {
namespace {

// A dark desktop palette: light text on dark grey, a deep blue highlight.
QPalette DarkPalette() {
    QPalette p;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, QColor(0x2d, 0x2d, 0x30)},
        {QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0)},
        {QPalette::Base, QColor(0x1e, 0x1e, 0x1e)},
        {QPalette::Text, QColor(0xf0, 0xf0, 0xf0)},
        {QPalette::Button, QColor(0x3c, 0x3c, 0x3f)},
        {QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0)},
        {QPalette::Light, QColor(0x5a, 0x5a, 0x5e)},
        {QPalette::Midlight, QColor(0x48, 0x48, 0x4b)},
        {QPalette::Mid, QColor(0x38, 0x38, 0x3a)},
        {QPalette::Dark, QColor(0x42, 0x42, 0x45)},
        {QPalette::Shadow, QColor(Qt::black)},
        {QPalette::Highlight, QColor(0x12, 0x60, 0x8a)},
        {QPalette::HighlightedText, QColor(Qt::white)},
        {QPalette::BrightText, QColor(Qt::white)},
    };
    for (const auto& [role, colour] : roles)
        p.setColor(role, colour);
    return p;
}

struct PaletteCase {
    const char* name;
    std::function<QPalette()> palette;
};

const PaletteCase kPalettes[] = {
    {"light", [] { return QApplication::style()->standardPalette(); }},
    {"dark", DarkPalette},
};

const TdxLookAndFeelPaintStyle kLooks[] = {lfpsStandard, lfpsFlat, lfpsXP, lfpsOffice11};

class ContrastTest : public ::testing::Test {
public:
    ContrastTest() : m_saved(QApplication::palette()) {}
    ~ContrastTest() override { QApplication::setPalette(m_saved); }

    // Every text colour and background pair the kit draws, in the application palette now set.
    void ExpectReadable(const char* what, const QColor& text, const QColor& background) {
        EXPECT_GE(ContrastRatio(text, background), kTextContrast)
            << what << ": " << text.name().toStdString() << " on "
            << background.name().toStdString();
    }

private:
    QPalette m_saved;
};

TEST_F(ContrastTest, TextReadsInEveryPaletteAndLook) {
    for (const PaletteCase& palette : kPalettes) {
        QApplication::setPalette(palette.palette());
        const Host host; // made in the palette, as the editor's window is at start-up
        for (const TdxLookAndFeelPaintStyle look : kLooks) {
            SCOPED_TRACE(std::string(palette.name) + " palette, look " + std::to_string(look));
            // Made afresh in the palette, as the editor makes them at start-up.
            auto* bar = new ThbOutBar(host.get());
            auto* button = new ThbOutBarButton(bar);
            bar->InsertControl(button);
            button->SetCaption("Plug In Properties");
            bar->SetUseStyleFont(true);
            bar->LookAndFeelHelper()->SetPaintStyle(look);
            button->SetLookAndFeelHelper(*bar->LookAndFeelHelper());
            const QColor band = bar->Painter().ContentColor(*bar);
            ExpectReadable("out bar caption, docked", button->GetTextColor(), band);
            button->SetShowButton(true);
            ExpectReadable("out bar caption", button->GetTextColor(), band);
            button->Press();
            ASSERT_TRUE(button->Down());
            ExpectReadable("out bar caption, dropped down", button->GetTextColor(), band);

            auto* header = new TTaskHeader(host.get());
            header->SetCaption("Scripting Object Model");
            header->LookAndFeelHelper()->SetPaintStyle(look);
            const QColor caption = header->palette().color(QPalette::WindowText);
            ExpectReadable("task header caption", caption, header->Color());
            if (look == lfpsOffice11) {
                ExpectReadable("task header caption, gradient top", caption,
                               Office11ColorSet::Colors().LightBackground);
                ExpectReadable("task header caption, gradient bottom", caption,
                               Office11ColorSet::Colors().DarkBackground);
            }

            auto* speed = new TXPSpeedButton(host.get());
            speed->SetCaption("Add...");
            speed->LookAndFeelHelper()->SetPaintStyle(look);
            ExpectReadable("button caption", speed->GetTextColor(), speed->Color());
            delete bar;
            delete header;
            delete speed;
        }
    }
}

// The rule the kit follows: the design's colour where it reads, black or white otherwise.
TEST_F(ContrastTest, ReadableTextColourKeepsTheDesignWhereItReads) {
    const struct {
        QColor background, preferred, expected;
    } cases[] = {
        {QColor(0xb8, 0xb8, 0xb8), Qt::white, Qt::black},                // 1.98:1 before
        {QColor(0x42, 0x42, 0x45), QColor(0x12, 0x60, 0x8a), Qt::white}, // 1.46:1 before
        {Qt::white, QColor(0x30, 0x8c, 0xc6), Qt::black},                // 3.6:1 before
        {QColor(0x80, 0x80, 0x80), Qt::black, Qt::black},                // 5.3:1 stays
        {Qt::black, Qt::white, Qt::white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background.name().toStdString() + " / " + c.preferred.name().toStdString());
        EXPECT_EQ(ReadableTextColor(c.background, c.preferred), c.expected);
    }
    EXPECT_NEAR(ContrastRatio(Qt::white, QColor(0xb8, 0xb8, 0xb8)), 1.98, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x12, 0x60, 0x8a), QColor(0x42, 0x42, 0x45)), 1.46, 0.01);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
}

} // namespace
} // namespace rv::controls::test
