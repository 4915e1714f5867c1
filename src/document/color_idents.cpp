// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/color_idents.h"

namespace rv {

namespace {

struct ColorName {
    ColorValue value;
    const char* name;
};

constexpr ColorValue systemColor(int index) {
    return ColorValue(0xFF000000u + unsigned(index));
}

constexpr ColorName kColorNames[] = {
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {systemColor(10), "clActiveBorder"},
    {systemColor(2), "clActiveCaption"},
    {systemColor(12), "clAppWorkSpace"},
    {systemColor(1), "clBackground"},
    {systemColor(15), "clBtnFace"},
    {systemColor(20), "clBtnHighlight"},
    {systemColor(16), "clBtnShadow"},
    {systemColor(18), "clBtnText"},
    {systemColor(9), "clCaptionText"},
    {clDefault, "clDefault"},
    {systemColor(27), "clGradientActiveCaption"},
    {systemColor(28), "clGradientInactiveCaption"},
    {systemColor(17), "clGrayText"},
    {systemColor(13), "clHighlight"},
    {systemColor(14), "clHighlightText"},
    {systemColor(26), "clHotLight"},
    {systemColor(11), "clInactiveBorder"},
    {systemColor(3), "clInactiveCaption"},
    {systemColor(19), "clInactiveCaptionText"},
    {systemColor(24), "clInfoBk"},
    {systemColor(23), "clInfoText"},
    {systemColor(4), "clMenu"},
    {systemColor(30), "clMenuBar"},
    {systemColor(29), "clMenuHighlight"},
    {systemColor(7), "clMenuText"},
    {clNone, "clNone"},
    {systemColor(0), "clScrollBar"},
    {systemColor(21), "cl3DDkShadow"},
    {systemColor(22), "cl3DLight"},
    {systemColor(5), "clWindow"},
    {systemColor(6), "clWindowFrame"},
    {systemColor(8), "clWindowText"},
};

} // namespace

std::optional<ColorValue> colorFromIdent(const QString& ident) {
    for (const auto& entry : kColorNames)
        if (ident.compare(QLatin1StringView(entry.name), Qt::CaseInsensitive) == 0)
            return entry.value;
    return std::nullopt;
}

QByteArray colorToIdent(ColorValue value) {
    for (const auto& entry : kColorNames)
        if (entry.value == value)
            return entry.name;
    return {};
}

} // namespace rv
