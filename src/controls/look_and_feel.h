// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace rv::controls {

// The paint style a control is asked for; lfpsUseLookAndFeel defers to the
// helper's look-and-feel description.
enum TdxLookAndFeelPaintStyle { lfpsStandard, lfpsFlat, lfpsXP, lfpsOffice11, lfpsUseLookAndFeel };

enum TcxLookAndFeelKind { lfFlat, lfStandard, lfUltraFlat, lfOffice11 };

struct TcxLookAndFeel {
    TcxLookAndFeelKind Kind = lfStandard;
    bool NativeStyle = false;
    bool operator==(const TcxLookAndFeel&) const = default;
};

// The four looks the kit's painters draw.
enum class TEffectiveStyle { Standard, Flat, XP, Office11 };

// Themes are active when the application draws with a themed widget style. The
// classic "Windows" style of Qt is the unthemed look; every other style (Fusion,
// the desktop's own) counts as a theme. The answer is read afresh on each call,
// so it follows a change of the application style.
bool ThemesActive();

// The toolbar theme's fill colour: the background a toolbar gets from the
// current style and palette.
QColor ToolbarThemeFillColor();

// The look-and-feel helper every kit control with a look owns. It tells its
// owner, through the change callback, when PaintStyle or LookAndFeel change and
// when the system theme changes (a new application style reaches the owner
// widget, or the application palette changes). Creating a helper takes a reference on the Office
// 2003 colour set; destroying it releases the reference.
class TdxLookAndFeelHelper : public QObject {
    Q_OBJECT
public:
    using ChangeCallback = std::function<void()>;

    TdxLookAndFeelHelper(QWidget* owner, ChangeCallback onChange);
    ~TdxLookAndFeelHelper() override;

    TdxLookAndFeelPaintStyle PaintStyle() const { return m_paintStyle; }
    void SetPaintStyle(TdxLookAndFeelPaintStyle value);
    TcxLookAndFeel LookAndFeel() const { return m_lookAndFeel; }
    void SetLookAndFeel(const TcxLookAndFeel& value);

    // Copies LookAndFeel and PaintStyle (one change notice at most).
    void Assign(const TdxLookAndFeelHelper& source);

    TEffectiveStyle EffectiveStyle() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Changed();

    ChangeCallback m_onChange;
    TdxLookAndFeelPaintStyle m_paintStyle = lfpsStandard;
    TcxLookAndFeel m_lookAndFeel;
};

} // namespace rv::controls
