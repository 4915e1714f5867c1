#pragma once

// The menu item panel: caption, short cut, hint, picture, the group and event switches, and the
// two event tabs whose memos hold the bodies of the item's OnExecute and OnUpdate subroutines
// (a notice stands in for the memo of a switched-off event). The window decides when each
// control's value is written into the item.

#include <QWidget>

#include <functional>

class QLabel;
class QStackedWidget;
class QTabWidget;

namespace rv {
class ImageList;
}
namespace rv::controls {
class ThbCheckBox;
class ThbEdit;
} // namespace rv::controls

namespace rv::app {

class HotKeyEdit;
class ImagePreview;
class ScriptMemo;
class UpDownArrows;

// A notice painted in place of a switched-off event's memo.
class EventNotice : public QWidget {
    Q_OBJECT
public:
    using TextSource = std::function<QString()>;
    EventNotice(TextSource text, QWidget* parent = nullptr);
    QString Text() const { return m_text(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextSource m_text;
};

// Paints the text in bold, word-wrapped with centred lines, in the middle of the widget's
// window-coloured client area.
void PaintDisabledEvent(QWidget& paintBox, QPainter& painter, const QString& text);

class ItemPanel : public QWidget {
    Q_OBJECT
public:
    ItemPanel(const ImageList& images, QWidget* parent = nullptr);

    // Each event's memo shows while the event is on, its notice otherwise.
    void ShowEventEditors(bool onExecute, bool onUpdate);

    QWidget* Panel_ItemsTop = nullptr;
    controls::ThbEdit* Edit_Caption = nullptr;
    HotKeyEdit* HotKey_ShortCut = nullptr;
    // The warning beside the short-cut control when its keys are taken already.
    QLabel* Label_ShortCutConflict = nullptr;
    controls::ThbEdit* Edit_Hint = nullptr;
    ImagePreview* PaintBox_Images = nullptr;
    UpDownArrows* UpDown_Image = nullptr;
    controls::ThbCheckBox* CheckBox_GroupBegin = nullptr;
    controls::ThbCheckBox* CheckBox_GroupEnd = nullptr;
    controls::ThbCheckBox* CheckBox_OnExecute = nullptr;
    controls::ThbCheckBox* CheckBox_OnUpdate = nullptr;
    QTabWidget* PageControl_ItemEvents = nullptr;
    QWidget* TabSheet_OnExecute = nullptr;
    QWidget* TabSheet_OnUpdate = nullptr;
    ScriptMemo* Memo_OnExecute = nullptr;
    ScriptMemo* Memo_OnUpdate = nullptr;
    EventNotice* PaintBox_OnExecute = nullptr;
    EventNotice* PaintBox_OnUpdate = nullptr;

private:
    QWidget* CreateTop(const ImageList& images);
    QWidget* CreateEventTab(const QString& header, ScriptMemo*& memo, EventNotice*& notice,
                            QStackedWidget*& stack, EventNotice::TextSource noticeText);

    QStackedWidget* m_onExecuteStack = nullptr;
    QStackedWidget* m_onUpdateStack = nullptr;
};

} // namespace rv::app
