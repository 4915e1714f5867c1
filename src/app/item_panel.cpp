// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/item_panel.h"

#include "app/announcement.h"
#include "app/hot_key_edit.h"
#include "app/item_image_preview.h"
#include "app/script_memo.h"
#include "controls/flat_edits.h"
#include "document/send_plugin.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace rv::app {

namespace {

constexpr int kTopHeight = 160;
constexpr int kEventMemoMargin = 10;

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

controls::ThbCheckBox* checkBox(const QString& text, const char* name, QWidget* parent) {
    auto* box = new controls::ThbCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

EventNotice::EventNotice(TextSource text, QWidget* parent)
    : QWidget(parent), m_text(std::move(text)) {}

void EventNotice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintDisabledEvent(*this, painter, m_text());
}

void PaintDisabledEvent(QWidget& paintBox, QPainter& painter, const QString& text) {
    painter.fillRect(paintBox.rect(), paintBox.palette().color(QPalette::Base));
    QFont font = paintBox.window()->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(paintBox.palette().color(QPalette::Text));
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap;
    QRect measured =
        painter.boundingRect(QRect(0, 0, paintBox.width(), 0), flags | Qt::AlignTop, text);
    measured.moveTo((paintBox.width() - measured.width()) / 2,
                    (paintBox.height() - measured.height()) / 2);
    painter.drawText(measured, flags | Qt::TextDontClip, text);
}

ItemPanel::ItemPanel(const ImageList& images, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreateTop(images));

    PageControl_ItemEvents = new QTabWidget(this);
    PageControl_ItemEvents->setObjectName(QStringLiteral("PageControl_ItemEvents"));
    PageControl_ItemEvents->setDocumentMode(true);
    PageControl_ItemEvents->tabBar()->setDrawBase(false);
    TabSheet_OnExecute = CreateEventTab(
        QStringLiteral("Sub OnExecute()"), Memo_OnExecute, PaintBox_OnExecute, m_onExecuteStack,
        [this] {
            return CheckBox_OnExecute->isEnabled()
                       ? QStringLiteral("The OnExecute Event is disabled for this menu item.")
                       : QStringLiteral(
                             "A Menu item with sub items cannot have an OnExecute event.");
        });
    TabSheet_OnUpdate = CreateEventTab(
        QStringLiteral("Sub OnUpdate(AItem)"), Memo_OnUpdate, PaintBox_OnUpdate, m_onUpdateStack,
        [] { return QStringLiteral("The OnUpdate Event is disabled for this menu item."); });
    Memo_OnExecute->setObjectName(QStringLiteral("Memo_OnExecute"));
    Memo_OnUpdate->setObjectName(QStringLiteral("Memo_OnUpdate"));
    PaintBox_OnExecute->setObjectName(QStringLiteral("PaintBox_OnExecute"));
    PaintBox_OnUpdate->setObjectName(QStringLiteral("PaintBox_OnUpdate"));
    PageControl_ItemEvents->addTab(TabSheet_OnExecute, QStringLiteral("OnExecute"));
    PageControl_ItemEvents->addTab(TabSheet_OnUpdate, QStringLiteral("OnUpdate"));
    layout->addWidget(PageControl_ItemEvents, 1);

    setTabOrder(Edit_Caption, HotKey_ShortCut);
    setTabOrder(HotKey_ShortCut, Edit_Hint);
    setTabOrder(Edit_Hint, UpDown_Image);
    setTabOrder(UpDown_Image, CheckBox_GroupBegin);
    setTabOrder(CheckBox_GroupBegin, CheckBox_GroupEnd);
    setTabOrder(CheckBox_GroupEnd, CheckBox_OnExecute);
    setTabOrder(CheckBox_OnExecute, CheckBox_OnUpdate);
    setTabOrder(CheckBox_OnUpdate, PageControl_ItemEvents);
    WireControls();
    setEnabled(false);
}

void ItemPanel::WireControls() {
    connect(Edit_Caption, &QLineEdit::textChanged, this, &ItemPanel::Edit_CaptionChange);
    connect(HotKey_ShortCut, &HotKeyEdit::OnChange, this, [this] {
        if (!m_item)
            return;
        m_item->SetShortCut(HotKey_ShortCut->ShortCut());
        emit ShortCutChanged();
        Report(QStringLiteral("Short Cut"));
    });
    connect(UpDown_Image, &UpDownArrows::Click, this, [this] {
        if (!m_item)
            return;
        m_item->SetImageIndex(UpDown_Image->Position());
        PaintBox_Images->SetImage(true, m_item->ImageIndex());
        Report(QStringLiteral("Image"), QStringLiteral("Image"));
    });
    // Plain function pointers as setters: GCC's sanitizer builds miscompile lambdas that capture
    // member pointers (the captured this reads as garbage).
    using SwitchSetter = void (*)(TSendPlugInItem&, bool);
    const std::pair<controls::ThbCheckBox*, SwitchSetter> switches[] = {
        {CheckBox_GroupBegin, [](TSendPlugInItem& i, bool v) { i.SetGroupBegin(v); }},
        {CheckBox_GroupEnd, [](TSendPlugInItem& i, bool v) { i.SetGroupEnd(v); }},
        {CheckBox_OnExecute, [](TSendPlugInItem& i, bool v) { i.SetOnExecuteEnabled(v); }},
        {CheckBox_OnUpdate, [](TSendPlugInItem& i, bool v) { i.SetOnUpdateEnabled(v); }}};
    for (const auto& [box, setter] : switches)
        // Set by the program too: toggled follows every change of the check state.
        connect(box, &QCheckBox::toggled, this, [this, setter](bool checked) {
            if (!m_item)
                return;
            setter(*m_item, checked);
            ShowEventEditors();
            Report(QStringLiteral("Item Settings"));
        });
}

std::vector<ItemPanel::ExitWriter> ItemPanel::ExitWriters() {
    using CodeSetter = void (*)(TSendPlugInItem&, const QString&);
    const std::pair<ScriptMemo*, CodeSetter> memos[] = {
        {Memo_OnExecute, [](TSendPlugInItem& i, const QString& v) { i.SetOnExecuteCode(v); }},
        {Memo_OnUpdate, [](TSendPlugInItem& i, const QString& v) { i.SetOnUpdateCode(v); }}};
    std::vector<ExitWriter> writers{{Edit_Caption, [this] { Edit_CaptionExit(); }},
                                    {Edit_Hint, [this] {
                                         if (!m_item)
                                             return;
                                         m_item->SetHint(Edit_Hint->text()); // blanks included
                                         Report(QStringLiteral("Hint"));
                                     }}};
    for (const auto& [memo, setter] : memos)
        writers.emplace_back(memo, [this, memo, setter] {
            if (!m_item)
                return;
            setter(*m_item, memo->Text());
            Report(QStringLiteral("Event Code"));
        });
    return writers;
}

void ItemPanel::Load(TSendPlugInItem* item) {
    m_item = item;
    setEnabled(item != nullptr);
    if (!item) {
        // No item: no other item's values stay on show (and none is written anywhere).
        Edit_Caption->clear();
        HotKey_ShortCut->SetShortCut(0);
        Edit_Hint->clear();
        Memo_OnExecute->SetText({});
        Memo_OnUpdate->SetText({});
        Label_ShortCutConflict->hide();
        PaintBox_Images->SetImage(false, -1);
        return;
    }
    m_loading = true;
    Edit_Caption->setText(item->Caption());
    Edit_CaptionChange(); // also when the text was the same
    HotKey_ShortCut->SetShortCut(item->ShortCut());
    Edit_Hint->setText(item->Hint());
    UpDown_Image->SetPosition(item->ImageIndex());
    PaintBox_Images->SetImage(true, item->ImageIndex());
    CheckBox_GroupBegin->setChecked(item->GroupBegin());
    CheckBox_GroupEnd->setChecked(item->GroupEnd());
    CheckBox_OnExecute->setEnabled(item->Items().Count() == 0);
    CheckBox_OnExecute->setChecked(item->OnExecuteEnabled());
    CheckBox_OnUpdate->setChecked(item->OnUpdateEnabled());
    Memo_OnExecute->SetText(item->OnExecuteCode());
    Memo_OnUpdate->SetText(item->OnUpdateCode());
    m_loading = false;
    ShowEventEditors();
}

void ItemPanel::Report(const QString& what, const QString& mergeKey) {
    if (!m_loading)
        emit Changed(what, mergeKey);
}

void ItemPanel::Edit_CaptionChange() {
    if (!m_item)
        return;
    QString caption = Edit_Caption->text().trimmed();
    if (caption.isEmpty())
        caption = QStringLiteral("Menu Item");
    m_item->SetCaption(caption);
    emit CaptionChanged(m_item);
    Report(QStringLiteral("Caption"), QStringLiteral("Caption"));
}

void ItemPanel::Edit_CaptionExit() {
    if (m_item && Edit_Caption->text() != m_item->Caption())
        Edit_Caption->setText(m_item->Caption());
}

void ItemPanel::ShowShortCutUsers(const QStringList& users) {
    Label_ShortCutConflict->setVisible(!users.isEmpty());
    if (users.isEmpty())
        return;
    Label_ShortCutConflict->setText(users.size() == 1
                                        ? QStringLiteral("Also used by %1").arg(users.front())
                                        : QStringLiteral("Also used by %1 and %2 more")
                                              .arg(users.front())
                                              .arg(users.size() - 1));
    Label_ShortCutConflict->setToolTip(QStringLiteral("Also used by:\n") + users.join(u'\n'));
    AnnounceTextChange(Label_ShortCutConflict);
}

QWidget* ItemPanel::CreateTop(const ImageList& images) {
    Panel_ItemsTop = new QWidget(this);
    Panel_ItemsTop->setObjectName(QStringLiteral("Panel_ItemsTop"));
    Panel_ItemsTop->setFixedHeight(kTopHeight);

    Edit_Caption = new controls::ThbEdit(Panel_ItemsTop);
    Edit_Caption->setObjectName(QStringLiteral("Edit_Caption"));
    HotKey_ShortCut = new HotKeyEdit(Panel_ItemsTop);
    HotKey_ShortCut->setObjectName(QStringLiteral("HotKey_ShortCut"));
    Label_ShortCutConflict = new QLabel(Panel_ItemsTop);
    Label_ShortCutConflict->setObjectName(QStringLiteral("Label_ShortCutConflict"));
    Label_ShortCutConflict->setWordWrap(true);
    QPalette warning = Label_ShortCutConflict->palette();
    warning.setColor(QPalette::WindowText, QColor(0x99, 0x00, 0x00));
    Label_ShortCutConflict->setPalette(warning);
    Label_ShortCutConflict->hide();
    Edit_Hint = new controls::ThbEdit(Panel_ItemsTop);
    Edit_Hint->setObjectName(QStringLiteral("Edit_Hint"));
    PaintBox_Images = new ImagePreview(images, Panel_ItemsTop);
    UpDown_Image = new UpDownArrows(Panel_ItemsTop);
    CheckBox_GroupBegin =
        checkBox(QStringLiteral("&Begin Group"), "CheckBox_GroupBegin", Panel_ItemsTop);
    CheckBox_GroupEnd = checkBox(QStringLiteral("End &Group"), "CheckBox_GroupEnd", Panel_ItemsTop);
    CheckBox_OnExecute =
        checkBox(QStringLiteral("OnE&xecute Event"), "CheckBox_OnExecute", Panel_ItemsTop);
    CheckBox_OnUpdate =
        checkBox(QStringLiteral("On&Update Event"), "CheckBox_OnUpdate", Panel_ItemsTop);

    // The picture and, beside it, the four switches in two columns.
    auto* pictureRow = new QHBoxLayout;
    pictureRow->setSpacing(2);
    pictureRow->addWidget(PaintBox_Images);
    pictureRow->addWidget(UpDown_Image);
    pictureRow->addSpacing(10);
    auto* switches = new QGridLayout;
    switches->setHorizontalSpacing(10);
    switches->setVerticalSpacing(2);
    switches->addWidget(CheckBox_GroupBegin, 0, 0);
    switches->addWidget(CheckBox_GroupEnd, 1, 0);
    switches->addWidget(CheckBox_OnExecute, 0, 1);
    switches->addWidget(CheckBox_OnUpdate, 1, 1);
    pictureRow->addLayout(switches);
    pictureRow->addStretch();

    auto* grid = new QGridLayout(Panel_ItemsTop);
    grid->setContentsMargins(10, 10, 10, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->addWidget(buddyLabel(QStringLiteral("&Caption:"), Edit_Caption, Panel_ItemsTop), 0, 0);
    grid->addWidget(Edit_Caption, 0, 1, 1, 2);
    grid->addWidget(buddyLabel(QStringLiteral("&Short Cut:"), HotKey_ShortCut, Panel_ItemsTop), 1,
                    0);
    grid->addWidget(HotKey_ShortCut, 1, 1);
    grid->addWidget(Label_ShortCutConflict, 1, 2);
    grid->addWidget(buddyLabel(QStringLiteral("Hi&nt:"), Edit_Hint, Panel_ItemsTop), 2, 0);
    grid->addWidget(Edit_Hint, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Image:"), Panel_ItemsTop), 3, 0);
    grid->addLayout(pictureRow, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    return Panel_ItemsTop;
}

QWidget* ItemPanel::CreateEventTab(const QString& header, ScriptMemo*& memo, EventNotice*& notice,
                                   QStackedWidget*& stack, EventNotice::TextSource noticeText) {
    auto* tab = new QWidget(PageControl_ItemEvents);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(header, tab));
    stack = new QStackedWidget(tab);
    memo = new ScriptMemo(kEventMemoMargin, stack);
    memo->setAccessibleName(header);
    notice = new EventNotice(std::move(noticeText), stack);
    stack->addWidget(memo);
    stack->addWidget(notice);
    layout->addWidget(stack, 1);
    layout->addWidget(new QLabel(QStringLiteral("End Sub"), tab));
    return tab;
}

// Each event's memo shows while the event is on, its notice otherwise.
void ItemPanel::ShowEventEditors() {
    if (!m_item)
        return;
    m_onExecuteStack->setCurrentWidget(
        m_item->OnExecuteEnabled() ? static_cast<QWidget*>(Memo_OnExecute) : PaintBox_OnExecute);
    m_onUpdateStack->setCurrentWidget(
        m_item->OnUpdateEnabled() ? static_cast<QWidget*>(Memo_OnUpdate) : PaintBox_OnUpdate);
    PaintBox_OnExecute->update();
}

} // namespace rv::app
