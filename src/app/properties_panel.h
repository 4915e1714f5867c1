#pragma once

// The plug-in properties panel: name, creator, plug-in ID (read-only until unlocked through its
// context menu), the four version numbers and the description. The window decides when each
// control's value is written into the plug-in.

#include <QWidget>

class QAction;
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

    // Fills the controls from the plug-in and locks the ID field.
    void Load(const TSendPlugIn& plugIn);
    void SetIDEditable(bool editable);
    bool IDEditable() const;

    controls::ThbEdit* Edit_Name = nullptr;
    controls::ThbEdit* Edit_CreatedBy = nullptr;
    controls::ThbEdit* Edit_ID = nullptr;
    QSpinBox* SpinEdit_Major = nullptr;
    QSpinBox* SpinEdit_Minor = nullptr;
    QSpinBox* SpinEdit_Release = nullptr;
    QSpinBox* SpinEdit_Build = nullptr;
    controls::ThbMemo* Memo_Description = nullptr;
    controls::TXPPopupMenu* PopupMenu_PlugInID = nullptr;
    QAction* MenuItem_IDEdit = nullptr;
    QAction* MenuItem_IDGenerate = nullptr;

private:
    void CreateIDMenu();
    void PopupMenu_PlugInIDPopup();
    void MenuItem_IDGenerateClick();
};

} // namespace rv::app
