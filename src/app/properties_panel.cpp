// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/properties_panel.h"

#include "controls/flat_edits.h"
#include "controls/flat_group_box.h"
#include "controls/flat_memo.h"
#include "controls/xp_popup_menu.h"
#include "document/plugin_id.h"
#include "document/send_plugin.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QUuid>

namespace rv::app {

namespace {

constexpr int kVersionMaximum = 9999;

// The description takes line breaks (Enter); Tab moves on.
class DescriptionMemo : public controls::ThbMemo {
public:
    explicit DescriptionMemo(QWidget* parent) : ThbMemo(parent) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
    }
};

QSpinBox* versionSpin(const char* name, int minimum, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, kVersionMaximum);
    spin->setSingleStep(1);
    spin->setMinimumWidth(64);
    return spin;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

PropertiesPanel::PropertiesPanel(QWidget* parent) : QWidget(parent) {
    Edit_Name = new controls::ThbEdit(this);
    Edit_Name->setObjectName(QStringLiteral("Edit_Name"));
    Edit_CreatedBy = new controls::ThbEdit(this);
    Edit_CreatedBy->setObjectName(QStringLiteral("Edit_CreatedBy"));
    Edit_ID = new controls::ThbEdit(this);
    Edit_ID->setObjectName(QStringLiteral("Edit_ID"));

    auto* version = new controls::ThbGroupBox(QStringLiteral(" Ve&rsion Information: "), this);
    SpinEdit_Major = versionSpin("SpinEdit_Major", 1, version);
    SpinEdit_Minor = versionSpin("SpinEdit_Minor", 0, version);
    SpinEdit_Release = versionSpin("SpinEdit_Release", 0, version);
    SpinEdit_Build = versionSpin("SpinEdit_Build", 0, version);
    // Two rows of two numbers: the panel is narrow beside the shortcut list.
    auto* versionLayout = new QGridLayout(version);
    versionLayout->setContentsMargins(10, 6, 10, 8);
    versionLayout->setHorizontalSpacing(6);
    versionLayout->setVerticalSpacing(4);
    const std::pair<const char*, QSpinBox*> numbers[] = {{"Major:", SpinEdit_Major},
                                                         {"Minor:", SpinEdit_Minor},
                                                         {"Release:", SpinEdit_Release},
                                                         {"Build:", SpinEdit_Build}};
    for (int index = 0; index < 4; ++index) {
        const auto& [caption, spin] = numbers[index];
        const int row = index / 2;
        const int column = (index % 2) * 3;
        versionLayout->addWidget(buddyLabel(QString::fromLatin1(caption), spin, version), row,
                                 column);
        versionLayout->addWidget(spin, row, column + 1);
    }
    versionLayout->setColumnMinimumWidth(2, 16);
    versionLayout->setColumnStretch(5, 1);

    auto* description = new controls::ThbGroupBox(QStringLiteral(" De&scription: "), this);
    Memo_Description = new DescriptionMemo(description);
    Memo_Description->setObjectName(QStringLiteral("Memo_Description"));
    auto* descriptionLayout = new QVBoxLayout(description);
    descriptionLayout->setContentsMargins(10, 6, 10, 10);
    descriptionLayout->addWidget(Memo_Description);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->addWidget(buddyLabel(QStringLiteral("&Name:"), Edit_Name, this), 0, 0);
    grid->addWidget(Edit_Name, 0, 1);
    grid->addWidget(buddyLabel(QStringLiteral("&Created by:"), Edit_CreatedBy, this), 1, 0);
    grid->addWidget(Edit_CreatedBy, 1, 1);
    grid->addWidget(buddyLabel(QStringLiteral("Plug In &ID:"), Edit_ID, this), 2, 0);
    grid->addWidget(Edit_ID, 2, 1);
    Label_IDRefused = new QLabel(this);
    Label_IDRefused->setObjectName(QStringLiteral("Label_IDRefused"));
    Label_IDRefused->setWordWrap(true);
    Label_IDRefused->setStyleSheet(QStringLiteral("color: #b00000"));
    Label_IDRefused->hide();
    grid->addWidget(Label_IDRefused, 3, 1);
    grid->addWidget(version, 4, 0, 1, 2);
    grid->addWidget(description, 5, 0, 1, 2);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);

    setTabOrder(Edit_Name, Edit_CreatedBy);
    setTabOrder(Edit_CreatedBy, Edit_ID);
    setTabOrder(Edit_ID, SpinEdit_Major);
    setTabOrder(SpinEdit_Major, SpinEdit_Minor);
    setTabOrder(SpinEdit_Minor, SpinEdit_Release);
    setTabOrder(SpinEdit_Release, SpinEdit_Build);
    setTabOrder(SpinEdit_Build, Memo_Description);

    CreateIDMenu();
    SetIDEditable(false);
    WireVersionNumbers();
}

void PropertiesPanel::WireVersionNumbers() {
    // Plain function pointers as setters: GCC's sanitizer builds miscompile lambdas that capture
    // member pointers (the captured this reads as garbage).
    using NumberSetter = void (*)(TSendPlugIn&, std::int32_t);
    const std::pair<QSpinBox*, NumberSetter> numbers[] = {
        {SpinEdit_Major, [](TSendPlugIn& p, std::int32_t v) { p.SetVerMajor(v); }},
        {SpinEdit_Minor, [](TSendPlugIn& p, std::int32_t v) { p.SetVerMinor(v); }},
        {SpinEdit_Release, [](TSendPlugIn& p, std::int32_t v) { p.SetVerRelease(v); }},
        {SpinEdit_Build, [](TSendPlugIn& p, std::int32_t v) { p.SetVerBuild(v); }}};
    for (const auto& [spin, setter] : numbers)
        connect(spin, &QSpinBox::valueChanged, this, [this, setter, spin](int value) {
            if (!m_plugIn)
                return;
            setter(*m_plugIn, value);
            if (!m_loading)
                emit Changed(QStringLiteral("Version"), spin->objectName());
        });
}

std::vector<PropertiesPanel::ExitWriter> PropertiesPanel::ExitWriters() {
    // Name, creator and description: stored without blanks around them, and shown so.
    using TextSetter = void (*)(TSendPlugIn&, const QString&);
    const std::pair<controls::ThbEdit*, TextSetter> texts[] = {
        {Edit_Name, [](TSendPlugIn& p, const QString& v) { p.SetPlugInName(v); }},
        {Edit_CreatedBy, [](TSendPlugIn& p, const QString& v) { p.SetCreator(v); }}};
    std::vector<ExitWriter> writers;
    for (const auto& [edit, setter] : texts)
        writers.emplace_back(edit, [this, edit, setter] {
            if (!m_plugIn)
                return;
            edit->setText(edit->text().trimmed());
            setter(*m_plugIn, edit->text());
            emit Changed(QStringLiteral("Plug In Properties"), {});
        });
    writers.emplace_back(Memo_Description, [this] {
        if (!m_plugIn)
            return;
        const QString text = Memo_Description->toPlainText().trimmed();
        if (text != Memo_Description->toPlainText())
            Memo_Description->setPlainText(text);
        // Plug-in files break the description's lines with CR LF.
        m_plugIn->SetDescription(QString(text).replace(u'\n', QStringLiteral("\r\n")));
        emit Changed(QStringLiteral("Description"), {});
    });
    writers.emplace_back(Edit_ID, [this] { WriteID(); });
    return writers;
}

// The plug-in takes a valid ID only (braces may be left out when typing); the field shows what
// it holds either way, and a refusal says why beside the field.
void PropertiesPanel::WriteID() {
    if (!m_plugIn)
        return;
    QString typed = Edit_ID->text().trimmed();
    if (!typed.isEmpty() && !typed.startsWith(u'{') && !typed.endsWith(u'}'))
        typed = u'{' + typed + u'}';
    const bool refused = !IsValidPlugInID(typed);
    if (refused)
        Label_IDRefused->setText(
            QStringLiteral("\"%1\" is not a Plug In ID. An ID is a GUID in braces, such as %2; "
                           "the ID was kept.")
                .arg(Edit_ID->text().trimmed(), m_plugIn->PlugInID()));
    Label_IDRefused->setVisible(refused);
    m_plugIn->SetPlugInID(typed);
    Edit_ID->setText(m_plugIn->PlugInID());
    emit Changed(QStringLiteral("Plug In ID"), {});
}

void PropertiesPanel::CreateIDMenu() {
    PopupMenu_PlugInID = new controls::TXPPopupMenu(this);
    MenuItem_IDEdit = PopupMenu_PlugInID->addAction(QStringLiteral("Edit"));
    MenuItem_IDGenerate = PopupMenu_PlugInID->addAction(QStringLiteral("Generate New ID"));
    connect(PopupMenu_PlugInID, &controls::TXPPopupMenu::OnPopup, this,
            &PropertiesPanel::PopupMenu_PlugInIDPopup);
    connect(MenuItem_IDEdit, &QAction::triggered, this, [this] { SetIDEditable(true); });
    connect(MenuItem_IDGenerate, &QAction::triggered, this,
            &PropertiesPanel::MenuItem_IDGenerateClick);
    Edit_ID->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Edit_ID, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        controls::PopupMenuFor(*PopupMenu_PlugInID, Edit_ID, Edit_ID->mapToGlobal(at));
    });
}

void PropertiesPanel::Load(TSendPlugIn& plugIn) {
    m_plugIn = &plugIn;
    m_loading = true;
    Edit_Name->setText(plugIn.PlugInName());
    Edit_CreatedBy->setText(plugIn.Creator());
    Edit_ID->setText(plugIn.PlugInID());
    Label_IDRefused->hide();
    SetIDEditable(false);
    SpinEdit_Major->setValue(plugIn.VerMajor());
    SpinEdit_Minor->setValue(plugIn.VerMinor());
    SpinEdit_Release->setValue(plugIn.VerRelease());
    SpinEdit_Build->setValue(plugIn.VerBuild());
    Memo_Description->setPlainText(plugIn.Description());
    m_loading = false;
}

void PropertiesPanel::SetIDEditable(bool editable) {
    Edit_ID->setReadOnly(!editable);
    QPalette colours = Edit_ID->palette();
    colours.setColor(QPalette::Base, palette().color(editable ? QPalette::Base : QPalette::Button));
    Edit_ID->setPalette(colours);
}

bool PropertiesPanel::IDEditable() const {
    return !Edit_ID->isReadOnly();
}

void PropertiesPanel::PopupMenu_PlugInIDPopup() {
    MenuItem_IDEdit->setEnabled(!IDEditable());
    MenuItem_IDGenerate->setEnabled(IDEditable());
}

void PropertiesPanel::MenuItem_IDGenerateClick() {
    // Like typed text, the new ID reaches the plug-in when the field is left.
    Edit_ID->setText(QUuid::createUuid().toString(QUuid::WithBraces));
}

} // namespace rv::app
