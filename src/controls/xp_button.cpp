// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/xp_button.h"

#include "controls/colors.h"
#include "controls/image_list.h"
#include "controls/kit_accessible.h"
#include "controls/look_and_feel.h"
#include "controls/system_metrics.h"
#include "controls/xp_button_painters.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace rv::controls {

namespace {
constexpr int kMinAutoHeight = 22;
constexpr int kTextFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;
} // namespace

TCustomXPButton::TCustomXPButton(QWidget* parent)
    : QWidget(parent),
      m_lookAndFeelHelper(new TdxLookAndFeelHelper(this, [this] { SelectPainter(); })),
      m_painter(&XPButtonPainterFor(TEffectiveStyle::Standard)) {
    resize(23, 22);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Every command of the kit is reachable by keyboard, as a push button is; a click leaves
    // the focus where it was, as a speed button always has.
    setFocusPolicy(Qt::TabFocus);
    EnsureKitAccessibility();
    connect(&SystemNotifier::Instance(), &SystemNotifier::SystemFontChanged, this, [this] {
        if (m_sysMenuFont)
            ApplySysMenuFont();
    });
    SelectPainter();
}

TCustomXPButton::~TCustomXPButton() = default;

void TCustomXPButton::SetCaption(const QString& value) {
    if (value == m_caption)
        return;
    m_caption = value;
    UpdateAccelerator();
    AdjustSize();
    update();
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void TCustomXPButton::SetDown(bool value) {
    if (m_groupIndex == 0)
        value = false;
    if (value == m_down || (m_down && !m_allowAllUp))
        return;
    m_down = value;
    AnnounceDownChange();
    if (value) {
        if (m_state == xbsUp)
            update();
        m_state = xbsExclusive;
        UpdateExclusive();
    } else {
        m_state = xbsUp;
        repaint();
    }
}

void TCustomXPButton::SetImageIndex(int value) {
    m_imageIndex = value;
    AdjustSize();
    update();
}

void TCustomXPButton::SetImages(ImageList* value) {
    if (m_images)
        disconnect(m_images, nullptr, this, nullptr);
    m_images = value;
    if (value) {
        connect(value, &ImageList::Changed, this, &TCustomXPButton::ImagesChanged);
        connect(value, &QObject::destroyed, this, &TCustomXPButton::ImagesChanged);
    }
    ImagesChanged();
}

void TCustomXPButton::ImagesChanged() {
    AdjustSize();
    update();
}

void TCustomXPButton::SetMargin(int value) {
    if (value == m_margin)
        return;
    m_margin = std::max(1, value);
    AdjustSize();
    update();
}

void TCustomXPButton::SetSpacing(int value) {
    if (value == m_spacing)
        return;
    m_spacing = std::max(1, value);
    AdjustSize();
    update();
}

void TCustomXPButton::SetTransparent(bool value) {
    if (value == m_transparent)
        return;
    m_transparent = value;
    update();
}

void TCustomXPButton::SetAutoSize(bool value) {
    if (value == m_autoSize)
        return;
    m_autoSize = value;
    AdjustSize();
}

QColor TCustomXPButton::Color() const {
    return palette().color(QPalette::Window);
}

void TCustomXPButton::SetColor(const QColor& value) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, value);
    setPalette(pal);
}

void TCustomXPButton::SetLookAndFeelHelper(const TdxLookAndFeelHelper& value) {
    m_lookAndFeelHelper->Assign(value);
}

void TCustomXPButton::SetAllowAllUp(bool value) {
    if (value == m_allowAllUp)
        return;
    m_allowAllUp = value;
    UpdateExclusive();
}

void TCustomXPButton::SetGlyph(const QPixmap& value) {
    // Transparency is automatic: the colour of the bottom-left pixel.
    if (value.isNull() || value.hasAlphaChannel()) {
        m_glyph = value;
    } else {
        const QImage image = value.toImage();
        m_glyph = MaskedPixmap(image, image.pixelColor(0, image.height() - 1));
    }
    AdjustSize();
    update();
}

void TCustomXPButton::SetGroupIndex(int value) {
    if (value == m_groupIndex)
        return;
    m_groupIndex = value;
    UpdateExclusive();
}

void TCustomXPButton::SetShowCaption(bool value) {
    if (value == m_showCaption)
        return;
    m_showCaption = value;
    AdjustSize();
    update();
}

void TCustomXPButton::SetSysMenuFont(bool value) {
    if (value == m_sysMenuFont)
        return;
    m_sysMenuFont = value;
    if (value)
        ApplySysMenuFont();
}

void TCustomXPButton::ApplySysMenuFont() {
    m_applyingMenuFont = true;
    setFont(MenuFont());
    m_applyingMenuFont = false;
}

bool TCustomXPButton::HasImage() const {
    if (!m_glyph.isNull())
        return true;
    const int index = GetImageIndex();
    return m_images && index >= 0 && index < m_images->Count();
}

bool TCustomXPButton::ShowsCaption() const {
    return (m_showCaption && !m_caption.isEmpty()) || !HasImage();
}

QSize TCustomXPButton::ImageSize() const {
    if (!m_glyph.isNull())
        return m_glyph.deviceIndependentSize().toSize();
    return m_images ? QSize(m_images->Width(), m_images->Height()) : QSize();
}

bool TCustomXPButton::IsCaptionCentered() const {
    return !HasImage();
}

bool TCustomXPButton::IsImageCentered() const {
    return !ShowsCaption();
}

int TCustomXPButton::GetImageIndex() const {
    return m_imageIndex;
}

QColor TCustomXPButton::DisabledColor() const {
    const QColor shadow = sysColor(SysColor::BtnShadow);
    return Color() == shadow ? sysColor(SysColor::BtnFace) : shadow;
}

QColor TCustomXPButton::GetTextColor() const {
    return m_state == xbsDisabled ? DisabledColor() : palette().color(QPalette::WindowText);
}

TRect TCustomXPButton::LayoutContent(TRect rect) const {
    if (HasImage()) {
        rect.Offset(m_margin + ImageSize().width() + (ShowsCaption() ? m_spacing : 0), 0);
    } else {
        rect.Inflate(-1, -1);
        if (!IsCaptionCentered())
            rect.Left += m_margin;
    }
    return rect;
}

QSize TCustomXPButton::CaptionExtent() const {
    return fontMetrics().size(kTextFlags, m_caption.isEmpty() ? QStringLiteral(" ") : m_caption);
}

void TCustomXPButton::DrawCaption(QPainter& painter, const TRect& rect, bool centered) const {
    const Qt::Alignment horizontal =
        centered ? Qt::AlignHCenter : QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft);
    const QString text =
        fontMetrics().elidedText(m_caption, Qt::ElideRight, std::max(0, rect.Width()), kTextFlags);
    painter.setFont(font());
    painter.setPen(GetTextColor());
    painter.setBrush(Qt::NoBrush);
    painter.drawText(rect.ToQRect(), kTextFlags | Qt::AlignVCenter | horizontal, text);
}

TRect TCustomXPButton::CalcButtonSize(TRect rect) const {
    if (ShowsCaption()) {
        const QSize extent = CaptionExtent();
        rect.Right = rect.Left + extent.width();
        rect.Bottom = rect.Top + extent.height();
    } else {
        rect.Right = rect.Left;
    }
    rect.Right += m_margin;
    if (HasImage())
        rect = LayoutContent(rect);
    else
        rect.Right += m_margin;
    return rect;
}

void TCustomXPButton::AdjustSize() {
    if (!m_autoSize)
        return;
    const TRect natural = CalcButtonSize(TRect::Of(rect()));
    resize(natural.Right, std::max(natural.Bottom, kMinAutoHeight));
    updateGeometry();
}

QSize TCustomXPButton::sizeHint() const {
    if (!m_autoSize)
        return size();
    const TRect natural = CalcButtonSize(TRect::Of(rect()));
    return {natural.Right, std::max(natural.Bottom, kMinAutoHeight)};
}

void TCustomXPButton::Click() {
    const QPointer<QAction> action = m_action;
    emit OnClick();
    if (action)
        action->trigger();
}

void TCustomXPButton::Press() {
    if (!isEnabled())
        return;
    const QPoint centre = rect().center();
    MouseDown(Qt::LeftButton, centre);
    MouseUp(Qt::LeftButton, centre);
}

QString TCustomXPButton::AccessibleName() const {
    if (!accessibleName().isEmpty())
        return accessibleName();
    const QString caption = WithoutAccelerators(m_caption);
    return caption.isEmpty() ? Hint() : caption;
}

void TCustomXPButton::UpdateTracking() {
    if (!isEnabled()) {
        m_hot = false;
        return;
    }
    if (QApplication::widgetAt(QCursor::pos()) == this) {
        m_hot = false;
        MouseEnter();
    } else {
        m_hot = true;
        MouseLeave();
    }
}

void TCustomXPButton::MouseEnter() {
    if (!m_hot && isEnabled() && !QWidget::mouseGrabber() &&
        QGuiApplication::mouseButtons() == Qt::NoButton &&
        QGuiApplication::applicationState() == Qt::ApplicationActive) {
        m_hot = true;
        repaint();
    }
}

void TCustomXPButton::MouseLeave() {
    if (m_hot && isEnabled() && !m_pressing) {
        m_hot = false;
        update();
    }
}

void TCustomXPButton::UpdateExclusive() {
    QWidget* parent = parentWidget();
    if (m_groupIndex == 0 || !parent)
        return;
    const QObjectList siblings = parent->children();
    for (QObject* sibling : siblings) {
        XPButtonPressedEvent message(m_groupIndex, this);
        QCoreApplication::sendEvent(sibling, &message);
    }
}

void TCustomXPButton::XPButtonPressed(int groupIndex, TCustomXPButton* sender) {
    if (sender == this || groupIndex != m_groupIndex)
        return;
    if (sender->Down() && m_down) {
        ClearDown();
        if (m_action)
            m_action->setChecked(false);
        update();
    }
    m_allowAllUp = sender->AllowAllUp();
}

void TCustomXPButton::ClearDown() {
    if (m_down) {
        m_down = false;
        AnnounceDownChange();
    }
    m_state = xbsUp;
}

void TCustomXPButton::AnnounceDownChange() {
    QAccessible::State changed;
    changed.checked = changed.expanded = changed.collapsed = changed.pressed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool TCustomXPButton::IsInside(QPoint pos) const {
    return pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() <= height();
}

void TCustomXPButton::MouseDown(Qt::MouseButton button, QPoint) {
    if (button != Qt::LeftButton || !isEnabled())
        return;
    if (!m_down)
        m_state = xbsDown;
    m_pressing = true;
    update();
}

void TCustomXPButton::MouseMove(QPoint pos) {
    if (!m_pressing)
        return;
    const TXPButtonState state = m_down ? xbsExclusive : (IsInside(pos) ? xbsDown : xbsUp);
    if (state != m_state) {
        m_state = state;
        update();
    }
}

void TCustomXPButton::MouseUp(Qt::MouseButton, QPoint pos) {
    if (!m_pressing)
        return;
    m_pressing = false;
    const bool inside = IsInside(pos);
    if (m_groupIndex == 0) {
        m_state = xbsUp;
        m_hot = false;
        if (inside)
            update();
    } else if (inside) {
        SetDown(!m_down);
        if (m_down)
            repaint();
    } else {
        // Released outside: back to the latched or the up state (the state
        // table's "released outside"), even when no move reported the exit.
        m_state = m_down ? xbsExclusive : xbsUp;
        repaint();
    }
    if (inside)
        Click();
    UpdateTracking();
}

void TCustomXPButton::SelectPainter() {
    ClearFlatColorCache();
    m_painter = &XPButtonPainterFor(m_lookAndFeelHelper->EffectiveStyle());
    update();
}

void TCustomXPButton::UpdateAccelerator() {
    if (m_acceleratorId != 0)
        releaseShortcut(m_acceleratorId);
    const QKeySequence mnemonic = QKeySequence::mnemonic(m_caption);
    m_acceleratorId = mnemonic.isEmpty() ? 0 : grabShortcut(mnemonic);
}

void TCustomXPButton::DrawNormalImage(QPainter& painter, int x, int y) const {
    if (!m_glyph.isNull())
        painter.drawPixmap(x, y, m_glyph);
    else if (m_images)
        m_images->Draw(painter, x, y, GetImageIndex(), true);
}

void TCustomXPButton::DrawDisabledImage(QPainter& painter, int x, int y) const {
    if (!m_glyph.isNull()) {
        // A one-colour silhouette of the glyph in the disabled colour.
        QImage silhouette(m_glyph.size(), QImage::Format_ARGB32_Premultiplied);
        silhouette.setDevicePixelRatio(m_glyph.devicePixelRatio());
        silhouette.fill(DisabledColor());
        QPainter mask(&silhouette);
        mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        mask.drawPixmap(0, 0, m_glyph);
        mask.end();
        painter.drawImage(x, y, silhouette);
    } else if (m_images && m_state == xbsDisabled) {
        m_images->Draw(painter, x, y, GetImageIndex(), false);
    }
}

void TCustomXPButton::PaintButton(QPainter& painter) {
    TRect r{0, 0, width(), height()};
    const bool down = m_state == xbsDown || m_state == xbsExclusive;
    const bool enabled = m_state != xbsDisabled;
    m_painter->DrawBackground(*this, painter, r, down, enabled, m_transparent, m_hot);
    r = LayoutContent(r);
    if (ShowsCaption()) {
        r.Right = width() - 1;
        DrawCaption(painter, r, IsCaptionCentered());
    }
    if (HasImage()) {
        const QSize image = ImageSize();
        const int x = IsImageCentered() ? (width() - image.width()) / 2 : m_margin;
        const int y = (height() - image.height()) / 2;
        m_painter->DrawImage(*this, painter, x, y, down, enabled, m_hot && !m_pressing);
    }
}

void TCustomXPButton::paintEvent(QPaintEvent*) {
    if (!isEnabled()) {
        m_state = xbsDisabled;
        m_pressing = false;
    } else if (m_state == xbsDisabled) {
        m_state = m_down && m_groupIndex != 0 ? xbsExclusive : xbsUp;
    }
    QPainter painter(this);
    PaintButton(painter);
    if (hasFocus())
        DrawFocus(painter);
}

void TCustomXPButton::DrawFocus(QPainter& painter) const {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(2, 2, -2, -2);
    option.backgroundColor = Color();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void TCustomXPButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
            key == Qt::Key_Select) {
            Press();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TCustomXPButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TCustomXPButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

bool TCustomXPButton::event(QEvent* event) {
    switch (static_cast<int>(event->type())) {
    case QEvent::Shortcut: {
        QWidget* parent = parentWidget();
        if (isEnabled() && isVisible() && parent && parent->isVisible()) {
            Click();
            return true;
        }
        break;
    }
    case WM_XPBUTTONPRESSED: {
        auto* message = static_cast<XPButtonPressedEvent*>(event);
        XPButtonPressed(message->GroupIndex, message->Button);
        return true;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void TCustomXPButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        UpdateTracking();
        repaint();
        break;
    case QEvent::FontChange:
        if (!m_applyingMenuFont)
            m_sysMenuFont = false;
        AdjustSize();
        break;
    default:
        break;
    }
}

void TCustomXPButton::mousePressEvent(QMouseEvent* event) {
    MouseDown(event->button(), event->position().toPoint());
}

void TCustomXPButton::mouseMoveEvent(QMouseEvent* event) {
    MouseMove(event->position().toPoint());
}

void TCustomXPButton::mouseReleaseEvent(QMouseEvent* event) {
    MouseUp(event->button(), event->position().toPoint());
}

void TCustomXPButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is an ordinary press; OnDblClick is
    // raised only for a latched button.
    MouseDown(event->button(), event->position().toPoint());
    if (m_down)
        emit OnDblClick();
}

void TCustomXPButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    MouseEnter();
}

void TCustomXPButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    MouseLeave();
}

} // namespace rv::controls
