// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The menu item panel: caption, short cut, hint, picture, the group and event switches, and the
// two event tabs whose memos hold the bodies of the item's OnExecute and OnUpdate subroutines
// (a notice stands in for the memo of a switched-off event). The panel edits one item: each
// control writes its value into it at its moment (the caption, short cut, picture and
// switches on every change; the hint and the memos when left, through the window, which
// knows when the focus leaves a control) and says so with Changed.

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QStackedWidget;
class QTabWidget;

namespace rv {
class ImageList;
class TSendPlugInItem;
} // namespace rv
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

    // Fills the controls from the item, which the panel edits from now on; none: the panel is
    // disabled and shows no picture. Loading writes back what the controls make of the item's
    // values (a blank caption becomes "Menu Item") without reporting it as a change.
    void Load(TSendPlugInItem* item);
    TSendPlugInItem* Item() const { return m_item; }
    // Lets go of the item without touching the controls (it is about to go or be replaced).
    void Release() { m_item = nullptr; }
    // What writes each control's value into the item when the control is left.
    using ExitWriter = std::pair<QWidget*, std::function<void()>>;
    std::vector<ExitWriter> ExitWriters();
    // The warning beside the short cut: the other entries that use it (none: no warning).
    void ShowShortCutUsers(const QStringList& users);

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

signals:
    // A control wrote its value into the item: what changed, for the undo history; steps with
    // the same non-empty merge key in a row are one.
    void Changed(const QString& what, const QString& mergeKey);
    // The item's caption or short cut changed (also while loading).
    void CaptionChanged(TSendPlugInItem* item);
    void ShortCutChanged();

private:
    void WireControls();
    void Report(const QString& what, const QString& mergeKey = {});
    void Edit_CaptionChange();
    void Edit_CaptionExit();
    void ShowEventEditors();
    QWidget* CreateTop(const ImageList& images);
    QWidget* CreateEventTab(const QString& header, ScriptMemo*& memo, EventNotice*& notice,
                            QStackedWidget*& stack, EventNotice::TextSource noticeText);

    QStackedWidget* m_onExecuteStack = nullptr;
    QStackedWidget* m_onUpdateStack = nullptr;
    TSendPlugInItem* m_item = nullptr;
    bool m_loading = false;
};

} // namespace rv::app
