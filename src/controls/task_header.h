// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/look_and_feel.h"
#include "controls/rect.h"
#include "controls/xp_speed_button.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

class QPainter;

namespace rv::controls {

class TdxLookAndFeelHelper;
class TTaskHeader;

enum TTaskHeaderCloseBtnType { thcbClose, thcbPin };

// Painters of the task header. DrawBackground may shrink the rectangle; the
// caption is drawn inside what is left.
class TTaskHeaderPainter {
public:
    virtual ~TTaskHeaderPainter() = default;
    // The panel look: a raised 1-pixel bevel, then the header's Color.
    virtual void DrawBackground(const TTaskHeader& header, QPainter& canvas, TRect& rect) const;
};

class TTaskHeaderOffice11Painter : public TTaskHeaderPainter {
public:
    void DrawBackground(const TTaskHeader& header, QPainter& canvas, TRect& rect) const override;
};

class TTaskHeaderXPPainter : public TTaskHeaderPainter {
public:
    void DrawBackground(const TTaskHeader& header, QPainter& canvas, TRect& rect) const override;
};

const TTaskHeaderPainter& TaskHeaderPainterFor(TEffectiveStyle style);

// A speed button owned by a task header, drawing its centred image from the
// shared task header images.
class TTaskHeaderButton : public TXPSpeedButton {
    Q_OBJECT
public:
    explicit TTaskHeaderButton(TTaskHeader* header);
    ~TTaskHeaderButton() override;
    TTaskHeader* Header() const { return m_header; }

private:
    TTaskHeader* m_header;
};

// The close button; while the header's type is thcbPin it is a pin, pushed in
// while the mouse is held on it.
class TCloseBtn : public TTaskHeaderButton {
    Q_OBJECT
public:
    using TTaskHeaderButton::TTaskHeaderButton;
    int GetImageIndex() const override;
};

// The menu button: a press latches it and shows the header's DropDownMenu
// below it; it comes up when the menu has closed.
class TDropDownBtn : public TTaskHeaderButton {
    Q_OBJECT
public:
    using TTaskHeaderButton::TTaskHeaderButton;
    int GetImageIndex() const override;
    bool Busy() const { return m_busy; }

protected:
    void MouseDown(Qt::MouseButton button, QPoint pos) override;

private:
    bool m_busy = false;
};

// A one-line caption bar in the small caption font, at the fixed height that
// font gives (small caption height + 1), with a close (or pin) button and a
// menu button at its right end. Color is the palette's Window role (button
// face at creation); the caption is drawn in the WindowText colour.
class TTaskHeader : public QWidget {
    Q_OBJECT
public:
    explicit TTaskHeader(QWidget* parent = nullptr);
    ~TTaskHeader() override;

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    TCloseBtn* CloseButton() const { return m_closeButton; }
    TDropDownBtn* MenuButton() const { return m_menuButton; }
    TTaskHeaderCloseBtnType CloseBtnType() const { return m_closeBtnType; }
    void SetCloseBtnType(TTaskHeaderCloseBtnType value);
    QMenu* DropDownMenu() const { return m_dropDownMenu; }
    // The menu button is visible exactly while a menu is set. A destroyed menu
    // is dropped (and the menu button hidden).
    void SetDropDownMenu(QMenu* value);
    QString HintCloseBtn() const { return m_hintCloseBtn; }
    void SetHintCloseBtn(const QString& value);
    QString HintPinBtn() const { return m_hintPinBtn; }
    void SetHintPinBtn(const QString& value);
    QAction* CloseAction() const { return m_closeButton->Action(); }
    void SetCloseAction(QAction* value) { m_closeButton->SetAction(value); }
    bool CloseEnabled() const { return m_closeButton->isEnabled(); }
    void SetCloseEnabled(bool value) { m_closeButton->setEnabled(value); }
    bool CloseVisible() const { return !m_closeButton->isHidden(); }
    void SetCloseVisible(bool value);
    QColor Color() const;
    void SetColor(const QColor& value);
    int FixedHeight() const { return m_fixedHeight; }

    TdxLookAndFeelHelper* LookAndFeelHelper() const { return m_lookAndFeelHelper; }
    void SetLookAndFeelHelper(const TdxLookAndFeelHelper& value);
    const TTaskHeaderPainter& Painter() const { return *m_painter; }

    // Reads the small caption font and height: the font becomes the header's,
    // the height + 1 its fixed height; then SquareButtons.
    void UpdateMetrics();
    // Each button as wide as it is high (the header's height less its bevel).
    void SquareButtons();

signals:
    void OnCloseClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SelectPainter();
    void UpdateCloseHint();
    void DropDownMenuDestroyed();

    QString m_caption;
    TTaskHeaderCloseBtnType m_closeBtnType = thcbClose;
    QPointer<QMenu> m_dropDownMenu;
    QString m_hintCloseBtn;
    QString m_hintPinBtn;
    TdxLookAndFeelHelper* m_lookAndFeelHelper;
    const TTaskHeaderPainter* m_painter;
    int m_fixedHeight = 18;
    TCloseBtn* m_closeButton = nullptr;
    TDropDownBtn* m_menuButton = nullptr;
};

} // namespace rv::controls
