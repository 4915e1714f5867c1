// The window's side of the plug-in properties panel and the menu item panel: filling them from
// the plug-in and the current item, and writing each control's value back at its moment.

#include "app/main_window.h"

#include "app/hot_key_edit.h"
#include "app/image_preview.h"
#include "app/images_panel.h"
#include "app/item_panel.h"
#include "app/properties_panel.h"
#include "app/script_memo.h"
#include "app/shortcut_conflicts.h"
#include "controls/flat_edits.h"
#include "controls/flat_memo.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"
#include "menus/bar_items.h"
#include "menus/plugins_control.h"

#include <QLabel>
#include <QSpinBox>
#include <QTreeWidgetItem>

namespace rv::app {

namespace {

// The text of a field without leading and trailing blanks.
QString trimmedText(const QString& text) {
    return text.trimmed();
}

} // namespace

QWidget* TForm_Main::CreatePropertiesPanel() {
    PropertiesControls = new PropertiesPanel;
    WirePropertiesPanel();
    return PropertiesControls;
}

QWidget* TForm_Main::CreateMenuItemsPanel() {
    ItemControls = new ItemPanel(ImageList_Menu);
    WireItemPanel();
    return ItemControls;
}

void TForm_Main::WirePropertiesPanel() {
    PropertiesPanel& panel = *PropertiesControls;
    // Name, creator and description: stored without blanks around them, and shown so.
    // Plain function pointers as setters: GCC's sanitizer builds miscompile lambdas that capture
    // member pointers (the captured this reads as garbage).
    using TextSetter = void (*)(TSendPlugIn&, const QString&);
    const std::pair<controls::ThbEdit*, TextSetter> texts[] = {
        {panel.Edit_Name, [](TSendPlugIn& p, const QString& v) { p.SetPlugInName(v); }},
        {panel.Edit_CreatedBy, [](TSendPlugIn& p, const QString& v) { p.SetCreator(v); }}};
    for (const auto& [edit, setter] : texts)
        SetExitHandler(edit, [this, edit, setter] {
            if (!PlugIn)
                return;
            edit->setText(trimmedText(edit->text()));
            setter(*PlugIn, edit->text());
            RecordChange(QStringLiteral("Plug In Properties"));
        });
    SetExitHandler(panel.Memo_Description, [this] {
        if (!PlugIn)
            return;
        controls::ThbMemo* memo = PropertiesControls->Memo_Description;
        const QString text = trimmedText(memo->toPlainText());
        if (text != memo->toPlainText())
            memo->setPlainText(text);
        PlugIn->SetDescription(text);
        RecordChange(QStringLiteral("Description"));
    });
    SetExitHandler(panel.Edit_ID, [this] {
        if (!PlugIn)
            return;
        // The plug-in takes a valid ID only; the field shows what it holds either way.
        PlugIn->SetPlugInID(trimmedText(PropertiesControls->Edit_ID->text()));
        PropertiesControls->Edit_ID->setText(PlugIn->PlugInID());
        RecordChange(QStringLiteral("Plug In ID"));
    });
    using NumberSetter = void (*)(TSendPlugIn&, std::int32_t);
    const std::pair<QSpinBox*, NumberSetter> numbers[] = {
        {panel.SpinEdit_Major, [](TSendPlugIn& p, std::int32_t v) { p.SetVerMajor(v); }},
        {panel.SpinEdit_Minor, [](TSendPlugIn& p, std::int32_t v) { p.SetVerMinor(v); }},
        {panel.SpinEdit_Release, [](TSendPlugIn& p, std::int32_t v) { p.SetVerRelease(v); }},
        {panel.SpinEdit_Build, [](TSendPlugIn& p, std::int32_t v) { p.SetVerBuild(v); }}};
    for (const auto& [spin, setter] : numbers)
        connect(spin, &QSpinBox::valueChanged, this, [this, setter, spin](int value) {
            if (!PlugIn)
                return;
            setter(*PlugIn, value);
            RecordChange(QStringLiteral("Version"), spin->objectName());
        });
}

void TForm_Main::WireItemPanel() {
    ItemPanel& panel = *ItemControls;
    connect(panel.Edit_Caption, &QLineEdit::textChanged, this, &TForm_Main::Edit_CaptionChange);
    SetExitHandler(panel.Edit_Caption, [this] { Edit_CaptionExit(); });
    connect(panel.HotKey_ShortCut, &HotKeyEdit::OnChange, this, &TForm_Main::HotKey_ShortCutChange);
    SetExitHandler(panel.Edit_Hint, [this] {
        if (!CurrentItem)
            return;
        CurrentItem->SetHint(ItemControls->Edit_Hint->text()); // blanks included
        RecordChange(QStringLiteral("Hint"));
    });
    connect(panel.UpDown_Image, &UpDownArrows::Click, this, &TForm_Main::UpDown_ImageClick);

    using SwitchSetter = void (*)(TSendPlugInItem&, bool);
    const std::pair<controls::ThbCheckBox*, SwitchSetter> switches[] = {
        {panel.CheckBox_GroupBegin, [](TSendPlugInItem& i, bool v) { i.SetGroupBegin(v); }},
        {panel.CheckBox_GroupEnd, [](TSendPlugInItem& i, bool v) { i.SetGroupEnd(v); }},
        {panel.CheckBox_OnExecute, [](TSendPlugInItem& i, bool v) { i.SetOnExecuteEnabled(v); }},
        {panel.CheckBox_OnUpdate, [](TSendPlugInItem& i, bool v) { i.SetOnUpdateEnabled(v); }}};
    for (const auto& [box, setter] : switches)
        // Set by the program too: toggled follows every change of the check state.
        connect(box, &QCheckBox::toggled, this, [this, setter](bool checked) {
            if (!CurrentItem)
                return;
            setter(*CurrentItem, checked);
            UpdateEventEditors();
            RecordChange(QStringLiteral("Item Settings"));
        });

    using CodeSetter = void (*)(TSendPlugInItem&, const QString&);
    const std::pair<ScriptMemo*, CodeSetter> memos[] = {
        {panel.Memo_OnExecute, [](TSendPlugInItem& i, const QString& v) { i.SetOnExecuteCode(v); }},
        {panel.Memo_OnUpdate, [](TSendPlugInItem& i, const QString& v) { i.SetOnUpdateCode(v); }}};
    for (const auto& [memo, setter] : memos)
        SetExitHandler(memo, [this, memo, setter] {
            if (!CurrentItem)
                return;
            setter(*CurrentItem, memo->Text());
            RecordChange(QStringLiteral("Event Code"));
        });
    panel.setEnabled(false);
}

void TForm_Main::ClearPlugInViews() {
    CurrentItem = nullptr;
    ShortcutList->clear();
    MenuItemsNode = nullptr;
    ItemControls->setEnabled(false);
    ItemControls->PaintBox_Images->SetImage(false, -1);
}

void TForm_Main::LoadPlugInProperties() {
    if (!PlugIn)
        return;
    Memo_ScriptGlobal->SetText(PlugIn->GlobalCode());
    PropertiesControls->Load(*PlugIn);
}

void TForm_Main::SetIDEditable(bool editable) {
    PropertiesControls->SetIDEditable(editable);
}

void TForm_Main::LockPlugInID() {
    SetIDEditable(false);
}

void TForm_Main::ShowSelectedItem(TSendPlugInItem* item) {
    CommitFocusedEdit();
    ShowPanel(Action_ViewMenuItems);
    CurrentItem = item;
    ItemPanel& panel = *ItemControls;
    panel.setEnabled(item != nullptr);
    if (!item) {
        panel.PaintBox_Images->SetImage(false, -1);
        return;
    }
    m_loadingItem = true;
    panel.Edit_Caption->setText(item->Caption());
    Edit_CaptionChange(); // also when the text was the same
    panel.HotKey_ShortCut->SetShortCut(item->ShortCut());
    panel.Edit_Hint->setText(item->Hint());
    panel.UpDown_Image->SetPosition(item->ImageIndex());
    panel.PaintBox_Images->SetImage(true, item->ImageIndex());
    panel.CheckBox_GroupBegin->setChecked(item->GroupBegin());
    panel.CheckBox_GroupEnd->setChecked(item->GroupEnd());
    panel.CheckBox_OnExecute->setEnabled(item->Items().Count() == 0);
    panel.CheckBox_OnExecute->setChecked(item->OnExecuteEnabled());
    panel.CheckBox_OnUpdate->setChecked(item->OnUpdateEnabled());
    panel.Memo_OnExecute->SetText(item->OnExecuteCode());
    panel.Memo_OnUpdate->SetText(item->OnUpdateCode());
    m_loadingItem = false;
    UpdateEventEditors();
}

void TForm_Main::UpdateEventEditors() {
    if (CurrentItem)
        ItemControls->ShowEventEditors(CurrentItem->OnExecuteEnabled(),
                                       CurrentItem->OnUpdateEnabled());
}

QTreeWidgetItem* TForm_Main::NodeOfItem(const TSendPlugInItem* item) const {
    if (!MenuItemsNode || !item)
        return nullptr;
    for (QTreeWidgetItemIterator it(MenuItemsNode); *it; ++it)
        if (ItemOfNode(*it) == item)
            return *it;
    return nullptr;
}

void TForm_Main::Edit_CaptionChange() {
    if (!CurrentItem)
        return;
    QString caption = trimmedText(ItemControls->Edit_Caption->text());
    if (caption.isEmpty())
        caption = QStringLiteral("Menu Item");
    CurrentItem->SetCaption(caption);
    if (QTreeWidgetItem* node = NodeOfItem(CurrentItem))
        node->setText(0, caption);
    RecordChange(QStringLiteral("Caption"), QStringLiteral("Caption"));
}

void TForm_Main::Edit_CaptionExit() {
    if (CurrentItem && ItemControls->Edit_Caption->text() != CurrentItem->Caption())
        ItemControls->Edit_Caption->setText(CurrentItem->Caption());
}

void TForm_Main::HotKey_ShortCutChange() {
    if (!CurrentItem)
        return;
    CurrentItem->SetShortCut(ItemControls->HotKey_ShortCut->ShortCut());
    ShowShortCutConflicts();
    RecordChange(QStringLiteral("Short Cut"));
}

void TForm_Main::UpDown_ImageClick() {
    if (!CurrentItem)
        return;
    CurrentItem->SetImageIndex(ItemControls->UpDown_Image->Position());
    ItemControls->PaintBox_Images->SetImage(true, CurrentItem->ImageIndex());
    RecordChange(QStringLiteral("Image"), QStringLiteral("Image"));
}

void TForm_Main::ShowShortCutConflicts() {
    QLabel* label = ItemControls->Label_ShortCutConflict;
    std::vector<const TSendPlugIn*> installed;
    if (InstalledPlugIns && !InstalledPlugIns->Controllers().empty())
        for (const auto& plugIn : InstalledPlugIns->Controllers().front()->PlugIns())
            installed.push_back(plugIn.get());
    const QStringList users = ShortCutUsers(*PlugIn, CurrentItem, installed);
    label->setVisible(!users.isEmpty());
    if (users.isEmpty())
        return;
    label->setText(users.size() == 1 ? QStringLiteral("Also used by %1").arg(users.front())
                                     : QStringLiteral("Also used by %1 and %2 more")
                                           .arg(users.front())
                                           .arg(users.size() - 1));
    label->setToolTip(QStringLiteral("Also used by:\n") + users.join(u'\n'));
}

} // namespace rv::app
