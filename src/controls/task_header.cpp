// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/task_header.h"

#include "controls/colors.h"
#include "controls/kit_accessible.h"
#include "controls/look_and_feel.h"
#include "controls/office11_colors.h"
#include "controls/system_metrics.h"
#include "controls/task_header_images.h"
#include "controls/xp_button_painters.h"
#include "controls/xp_popup_menu.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace rv::controls {

namespace {
constexpr int kBevelWidth = 1;
} // namespace

void TTaskHeaderPainter::DrawBackground(const TTaskHeader& header, QPainter& canvas,
                                        TRect& rect) const {
    // Outer bevel raised, inner bevel none, border width 0.
    const QColor light = sysColor(SysColor::BtnHighlight);
    const QColor dark = sysColor(SysColor::BtnShadow);
    for (int i = 0; i < kBevelWidth && !rect.IsEmpty(); ++i) {
        canvas.fillRect(QRect(rect.Left, rect.Top, rect.Width() - 1, 1), light);
        canvas.fillRect(QRect(rect.Left, rect.Top, 1, rect.Height() - 1), light);
        canvas.fillRect(QRect(rect.Right - 1, rect.Top, 1, rect.Height()), dark);
        canvas.fillRect(QRect(rect.Left, rect.Bottom - 1, rect.Width(), 1), dark);
        rect.Inflate(-1, -1);
    }
    canvas.fillRect(rect.ToQRect(), header.Color());
}

void TTaskHeaderOffice11Painter::DrawBackground(const TTaskHeader&, QPainter& canvas,
                                                TRect& rect) const {
    const TOffice11Colors& colors = Office11ColorSet::Colors();
    FillVerticalGradient(canvas, rect, colors.LightBackground, colors.DarkBackground);
}

void TTaskHeaderXPPainter::DrawBackground(const TTaskHeader&, QPainter& canvas, TRect& rect) const {
    const QColor fill = ToolbarThemeFillColor();
    FillVerticalGradient(canvas, rect, fill,
                         nearestColor(blendColor(fill, sysColor(SysColor::BtnShadow), 70)));
}

const TTaskHeaderPainter& TaskHeaderPainterFor(TEffectiveStyle style) {
    static const TTaskHeaderPainter standard;
    static const TTaskHeaderXPPainter xp;
    static const TTaskHeaderOffice11Painter office11;
    switch (style) {
    case TEffectiveStyle::XP:
        return ThemesActive() ? static_cast<const TTaskHeaderPainter&>(xp) : standard;
    case TEffectiveStyle::Office11:
        return office11;
    case TEffectiveStyle::Standard:
    case TEffectiveStyle::Flat:
        break;
    }
    return standard;
}

TTaskHeaderButton::TTaskHeaderButton(TTaskHeader* header)
    : TXPSpeedButton(header), m_header(header) {
    SetRaiseImage(false);
    SetTransparent(true);
    SetImages(TaskHeaderImages::AddRef());
}

TTaskHeaderButton::~TTaskHeaderButton() {
    SetImages(nullptr);
    TaskHeaderImages::Release();
}

int TCloseBtn::GetImageIndex() const {
    if (Header()->CloseBtnType() == thcbClose)
        return TaskHeaderImages::CloseBtn;
    return State() == xbsDown ? TaskHeaderImages::PinBtnDown : TaskHeaderImages::PinBtnUp;
}

int TDropDownBtn::GetImageIndex() const {
    return TaskHeaderImages::MenuBtn;
}

void TDropDownBtn::MouseDown(Qt::MouseButton button, QPoint pos) {
    SetGroupIndex(-1);
    SetAllowAllUp(true);
    TTaskHeaderButton::MouseDown(button, pos);
    if (button != Qt::LeftButton)
        return;
    // Completing the click at once latches the button down while the menu shows.
    MouseUp(Qt::LeftButton, pos);
    const QPointer<TDropDownBtn> self = this;
    if (!m_busy) {
        m_busy = true;
        struct BusyGuard {
            QPointer<TDropDownBtn> button;
            ~BusyGuard() {
                if (button)
                    button->m_busy = false;
            }
        } guard{self};
        if (QMenu* menu = Header()->DropDownMenu()) {
            PopupMenuFor(*menu, Header(), mapToGlobal(QPoint(0, height() - 1)));
            QApplication::processEvents();
        }
    }
    if (!self)
        return;
    SetDown(false);
    UpdateTracking();
}

TTaskHeader::TTaskHeader(QWidget* parent)
    : QWidget(parent), m_hintCloseBtn(QStringLiteral("Close")),
      m_hintPinBtn(QStringLiteral("Click to keep open")),
      m_lookAndFeelHelper(
          new TdxLookAndFeelHelper(this,
                                   [this] {
                                       m_closeButton->SetLookAndFeelHelper(*m_lookAndFeelHelper);
                                       m_menuButton->SetLookAndFeelHelper(*m_lookAndFeelHelper);
                                       SelectPainter();
                                   })),
      m_painter(&TaskHeaderPainterFor(TEffectiveStyle::Standard)) {
    EnsureKitAccessibility();
    SelectPainter();
    SetColor(sysColor(SysColor::BtnFace));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(m_fixedHeight);
    m_closeButton = new TCloseBtn(this);
    m_menuButton = new TDropDownBtn(this);
    m_closeButton->SetHint(m_hintCloseBtn);
    m_menuButton->SetHint(QStringLiteral("Other Task Panes"));
    m_menuButton->hide();
    connect(m_closeButton, &TCustomXPButton::OnClick, this, &TTaskHeader::OnCloseClick);
    connect(&SystemNotifier::Instance(), &SystemNotifier::SystemFontChanged, this,
            &TTaskHeader::UpdateMetrics);
    UpdateMetrics();
}

TTaskHeader::~TTaskHeader() = default;

void TTaskHeader::SetCaption(const QString& value) {
    if (value == m_caption)
        return;
    m_caption = value;
    update();
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void TTaskHeader::SetCloseBtnType(TTaskHeaderCloseBtnType value) {
    if (value == m_closeBtnType)
        return;
    m_closeBtnType = value;
    UpdateCloseHint();
    m_closeButton->update();
}

void TTaskHeader::UpdateCloseHint() {
    m_closeButton->SetHint(m_closeBtnType == thcbPin ? m_hintPinBtn : m_hintCloseBtn);
}

void TTaskHeader::SetDropDownMenu(QMenu* value) {
    if (m_dropDownMenu)
        disconnect(m_dropDownMenu, &QObject::destroyed, this, nullptr);
    m_dropDownMenu = value;
    if (value)
        connect(value, &QObject::destroyed, this, &TTaskHeader::DropDownMenuDestroyed);
    m_menuButton->setVisible(value != nullptr);
    SquareButtons();
}

void TTaskHeader::DropDownMenuDestroyed() {
    // The menu is no QMenu any more: drop the reference without reading it.
    m_dropDownMenu = nullptr;
    m_menuButton->hide();
    SquareButtons();
}

void TTaskHeader::SetHintCloseBtn(const QString& value) {
    if (value == m_hintCloseBtn)
        return;
    m_hintCloseBtn = value;
    if (m_closeBtnType == thcbClose)
        UpdateCloseHint();
}

void TTaskHeader::SetHintPinBtn(const QString& value) {
    if (value == m_hintPinBtn)
        return;
    m_hintPinBtn = value;
    if (m_closeBtnType == thcbPin)
        UpdateCloseHint();
}

void TTaskHeader::SetCloseVisible(bool value) {
    m_closeButton->setVisible(value);
    SquareButtons();
}

QColor TTaskHeader::Color() const {
    return palette().color(QPalette::Window);
}

void TTaskHeader::SetColor(const QColor& value) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, value);
    setPalette(pal);
    update();
}

void TTaskHeader::SetLookAndFeelHelper(const TdxLookAndFeelHelper& value) {
    m_lookAndFeelHelper->Assign(value);
}

void TTaskHeader::UpdateMetrics() {
    setFont(SmallCaptionFont());
    m_fixedHeight = SmallCaptionHeight() + 1;
    setFixedHeight(m_fixedHeight);
    SquareButtons();
}

void TTaskHeader::SquareButtons() {
    // The buttons stand right-aligned inside the bevel, the close button at
    // the right end and the menu button left of it.
    const int side = std::max(0, height() - 2 * kBevelWidth);
    int right = width() - kBevelWidth;
    for (TTaskHeaderButton* button : {static_cast<TTaskHeaderButton*>(m_closeButton),
                                      static_cast<TTaskHeaderButton*>(m_menuButton)}) {
        button->setGeometry(right - side, kBevelWidth, side, side);
        if (!button->isHidden())
            right -= side;
    }
    update();
}

void TTaskHeader::SelectPainter() {
    m_painter = &TaskHeaderPainterFor(m_lookAndFeelHelper->EffectiveStyle());
    update();
}

void TTaskHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SquareButtons();
}

void TTaskHeader::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    TRect r = TRect::Of(rect());
    m_painter->DrawBackground(*this, canvas, r);
    if (!m_menuButton->isHidden())
        r.Right = m_menuButton->x() - 2;
    else if (!m_closeButton->isHidden())
        r.Right = m_closeButton->x() - 2;
    const int flags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignVCenter |
                      QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft);
    canvas.setFont(font());
    canvas.setPen(palette().color(QPalette::WindowText));
    canvas.drawText(r.ToQRect(), flags,
                    fontMetrics().elidedText(m_caption, Qt::ElideRight, std::max(0, r.Width()),
                                             Qt::TextShowMnemonic));
}

} // namespace rv::controls
