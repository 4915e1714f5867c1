// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/image_list.h"
#include "controls/rect.h"

#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QAction;

namespace rv::controls {

class TdxLookAndFeelHelper;
class TXPButtonPainter;

enum TXPButtonState { xbsUp, xbsDisabled, xbsDown, xbsExclusive };

// The kit's own message telling the buttons under one parent that a button of
// a group went down (a QEvent in the user range, 2000 above its start).
constexpr int WM_XPBUTTONPRESSED = 0x0400 + 2000;

class XPButtonPressedEvent : public QEvent {
public:
    XPButtonPressedEvent(int groupIndex, class TCustomXPButton* button)
        : QEvent(static_cast<QEvent::Type>(WM_XPBUTTONPRESSED)), GroupIndex(groupIndex),
          Button(button) {}
    const int GroupIndex;
    TCustomXPButton* const Button;
};

// The base button of the kit: a windowless (alien) widget that lays out an
// image and a caption, sizes itself, tracks the mouse, latches in groups, and
// leaves drawing the background and the image to the painter that its
// look-and-feel helper selects.
//
// VCL notions: Color is the palette's Window role (inherited from the parent
// unless set, as ParentColor); the font colour is the WindowText role; Hint is
// the tool tip; OnClick and OnDblClick are signals; the caption's '&' marks an
// Alt+letter accelerator. Properties that only some descendants publish have
// protected setters here.
class TCustomXPButton : public QWidget {
    Q_OBJECT
public:
    explicit TCustomXPButton(QWidget* parent = nullptr);
    ~TCustomXPButton() override;

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    bool AllowAllUp() const { return m_allowAllUp; }
    bool Down() const { return m_down; }
    void SetDown(bool value);
    QPixmap Glyph() const { return m_glyph; }
    int GroupIndex() const { return m_groupIndex; }
    int ImageIndex() const { return GetImageIndex(); }
    void SetImageIndex(int value);
    ImageList* Images() const { return m_images; }
    void SetImages(ImageList* value);
    int Margin() const { return m_margin; }
    void SetMargin(int value);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int value);
    bool RaiseImage() const { return m_raiseImage; }
    bool ShowCaption() const { return m_showCaption; }
    bool SysMenuFont() const { return m_sysMenuFont; }
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    QColor Color() const;
    void SetColor(const QColor& value);
    QString Hint() const { return toolTip(); }
    void SetHint(const QString& value) { setToolTip(value); }

    TdxLookAndFeelHelper* LookAndFeelHelper() const { return m_lookAndFeelHelper; }
    void SetLookAndFeelHelper(const TdxLookAndFeelHelper& value);

    TXPButtonState State() const { return m_state; }
    bool Hot() const { return m_hot; }
    bool Pressing() const { return m_pressing; }
    const TXPButtonPainter& Painter() const { return *m_painter; }

    bool HasImage() const;
    bool ShowsCaption() const;
    QSize ImageSize() const;

    // Raises OnClick and executes the action.
    void Click();
    // A press from the keyboard or an assistive technology: the same as a left click on the
    // button (a latching button toggles, a drop-down button drops down).
    void Press();
    // The caption without its accelerator marks, or else the hint: what the button is called.
    QString AccessibleName() const;
    void UpdateTracking();
    // Re-size: with AutoSize the natural width and the natural height, at least 22.
    void AdjustSize();
    QSize sizeHint() const override;

    // For the painters.
    void DrawNormalImage(QPainter& painter, int x, int y) const;
    void DrawDisabledImage(QPainter& painter, int x, int y) const;
    QColor DisabledColor() const;

    virtual TRect CalcButtonSize(TRect rect) const;
    virtual bool IsCaptionCentered() const;
    virtual bool IsImageCentered() const;
    virtual QColor GetTextColor() const;
    virtual int GetImageIndex() const;

signals:
    void OnClick();
    void OnDblClick();

protected:
    void SetAllowAllUp(bool value);
    void SetGlyph(const QPixmap& value);
    void SetGroupIndex(int value);
    void SetRaiseImage(bool value) { m_raiseImage = value; }
    void SetShowCaption(bool value);
    void SetSysMenuFont(bool value);
    QAction* Action() const { return m_action; }
    void SetActionReference(QAction* action) { m_action = action; }

    virtual void PaintButton(QPainter& painter);
    virtual void UpdateExclusive();
    virtual void XPButtonPressed(int groupIndex, TCustomXPButton* sender);
    virtual void MouseDown(Qt::MouseButton button, QPoint pos);
    virtual void MouseMove(QPoint pos);
    virtual void MouseUp(Qt::MouseButton button, QPoint pos);

    TRect LayoutContent(TRect rect) const;
    // The caption's extent in the button's font (a single space when empty).
    QSize CaptionExtent() const;
    // Draws the caption on one line, vertically centred, cut with an ellipsis,
    // with the button's font in GetTextColor(); '&' marks the accelerator.
    void DrawCaption(QPainter& painter, const TRect& rect, bool centered) const;
    void SetState(TXPButtonState value) { m_state = value; }
    // Down cleared without notification, click or repaint; the state becomes xbsUp.
    void ClearDown();
    void SetHot(bool value) { m_hot = value; }

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SelectPainter();
    void MouseEnter();
    void MouseLeave();
    void ApplySysMenuFont();
    void UpdateAccelerator();
    void DrawFocus(QPainter& painter) const;
    void AnnounceDownChange();
    bool IsInside(QPoint pos) const;
    void ImagesChanged();

    bool m_allowAllUp = false;
    bool m_down = false;
    bool m_pressing = false;
    QPixmap m_glyph;
    int m_groupIndex = 0;
    int m_imageIndex = -1;
    QPointer<ImageList> m_images;
    QMetaObject::Connection m_imagesChanged;
    TdxLookAndFeelHelper* m_lookAndFeelHelper;
    int m_margin = 4;
    bool m_hot = false;
    const TXPButtonPainter* m_painter;
    bool m_raiseImage = true;
    bool m_showCaption = false;
    int m_spacing = 7;
    TXPButtonState m_state = xbsUp;
    bool m_sysMenuFont = false;
    bool m_applyingMenuFont = false;
    bool m_transparent = false;
    bool m_autoSize = false;
    QString m_caption;
    int m_acceleratorId = 0;
    QPointer<QAction> m_action;
};

} // namespace rv::controls
