// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plug-in properties panel: name, creator, plug-in ID (read-only until unlocked through its
// context menu), the four version numbers and the description. The panel edits one plug-in:
// the version numbers write into it on every change, the texts when left (through the window,
// which knows when the focus leaves a control), and each write says so with Changed.

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QSpinBox;

namespace rv {
class TSendPlugIn;
}
namespace rv::controls {
class ThbEdit;
class ThbMemo;
class TXPPopupMenu;
} // namespace rv::controls

namespace rv::app {

class PropertiesPanel : public QWidget {
    Q_OBJECT
public:
    explicit PropertiesPanel(QWidget* parent = nullptr);

    // Fills the controls from the plug-in, which the panel edits from now on, and locks the ID
    // field.
    void Load(TSendPlugIn& plugIn);
    // Lets go of the plug-in without touching the controls (it is about to go).
    void Release() { m_plugIn = nullptr; }
    // What writes each text control's value into the plug-in when the control is left.
    using ExitWriter = std::pair<QWidget*, std::function<void()>>;
    std::vector<ExitWriter> ExitWriters();
    void SetIDEditable(bool editable);
    bool IDEditable() const;

    controls::ThbEdit* Edit_Name = nullptr;
    controls::ThbEdit* Edit_CreatedBy = nullptr;
    controls::ThbEdit* Edit_ID = nullptr;
    // Why the last ID typed was refused; hidden while there is nothing to say.
    QLabel* Label_IDRefused = nullptr;
    QSpinBox* SpinEdit_Major = nullptr;
    QSpinBox* SpinEdit_Minor = nullptr;
    QSpinBox* SpinEdit_Release = nullptr;
    QSpinBox* SpinEdit_Build = nullptr;
    controls::ThbMemo* Memo_Description = nullptr;
    controls::TXPPopupMenu* PopupMenu_PlugInID = nullptr;
    QAction* MenuItem_IDEdit = nullptr;
    QAction* MenuItem_IDGenerate = nullptr;

signals:
    // A control wrote its value into the plug-in: what changed, for the undo history; steps
    // with the same non-empty merge key in a row are one.
    void Changed(const QString& what, const QString& mergeKey);

private:
    void WireVersionNumbers();
    void CreateIDMenu();
    void PopupMenu_PlugInIDPopup();
    void MenuItem_IDGenerateClick();
    void WriteID();

    TSendPlugIn* m_plugIn = nullptr;
    bool m_loading = false;
};

} // namespace rv::app
