// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/look_and_feel.h"

#include "controls/office11_colors.h"
#include "controls/system_metrics.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace rv::controls {

bool ThemesActive() {
    const QStyle* style = QApplication::style();
    return style && style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

QColor ToolbarThemeFillColor() {
    // Qt styles paint tool bars in the button colour of the palette; without a
    // theme the same colour is the natural toolbar background as well.
    return QApplication::palette().color(QPalette::Button);
}

TdxLookAndFeelHelper::TdxLookAndFeelHelper(QWidget* owner, ChangeCallback onChange)
    : QObject(owner), m_onChange(std::move(onChange)) {
    Office11ColorSet::AddRef();
    if (owner)
        owner->installEventFilter(this);
    connect(&SystemNotifier::Instance(), &SystemNotifier::SystemColorsChanged, this,
            &TdxLookAndFeelHelper::Changed);
}

TdxLookAndFeelHelper::~TdxLookAndFeelHelper() {
    Office11ColorSet::Release();
}

void TdxLookAndFeelHelper::SetPaintStyle(TdxLookAndFeelPaintStyle value) {
    if (value == m_paintStyle)
        return;
    m_paintStyle = value;
    Changed();
}

void TdxLookAndFeelHelper::SetLookAndFeel(const TcxLookAndFeel& value) {
    if (value == m_lookAndFeel)
        return;
    m_lookAndFeel = value;
    Changed();
}

void TdxLookAndFeelHelper::Assign(const TdxLookAndFeelHelper& source) {
    if (&source == this ||
        (source.m_paintStyle == m_paintStyle && source.m_lookAndFeel == m_lookAndFeel))
        return;
    m_paintStyle = source.m_paintStyle;
    m_lookAndFeel = source.m_lookAndFeel;
    Changed();
}

TEffectiveStyle TdxLookAndFeelHelper::EffectiveStyle() const {
    switch (m_paintStyle) {
    case lfpsStandard:
        return TEffectiveStyle::Standard;
    case lfpsFlat:
        return TEffectiveStyle::Flat;
    case lfpsXP:
        return TEffectiveStyle::XP;
    case lfpsOffice11:
        return TEffectiveStyle::Office11;
    case lfpsUseLookAndFeel:
        break;
    }
    if (m_lookAndFeel.NativeStyle && ThemesActive())
        return TEffectiveStyle::XP;
    switch (m_lookAndFeel.Kind) {
    case lfUltraFlat:
        return TEffectiveStyle::Flat;
    case lfOffice11:
        return TEffectiveStyle::Office11;
    case lfFlat:
    case lfStandard:
        break;
    }
    return TEffectiveStyle::Standard;
}

bool TdxLookAndFeelHelper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::ThemeChange:
        Changed();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TdxLookAndFeelHelper::Changed() {
    if (m_onChange)
        m_onChange();
}

} // namespace rv::controls
