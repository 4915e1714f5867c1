// SPDX-License-Identifier: GPL-3.0-or-later
// What the kit's controls tell a screen reader, and the keys that press them.

#include "controls/flat_edits.h"
#include "controls/kit_accessible.h"
#include "controls/out_bar.h"
#include "controls/task_header.h"
#include "controls/xp_speed_button.h"
#include "test_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace rv::controls::test {
namespace {

class KitAccessibleTest : public ::testing::Test {
public:
    static QAccessibleInterface* Of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    static QStringList Actions(QObject* object) {
        return Of(object)->actionInterface()->actionNames();
    }
    // The action runs once the assistive technology's call has returned.
    static void Do(QObject* object, const QString& action) {
        Of(object)->actionInterface()->doAction(action);
        QCoreApplication::processEvents();
    }

    Host host;
};

class GroupedButton : public TXPSpeedButton {
public:
    explicit GroupedButton(QWidget* parent) : TXPSpeedButton(parent) {
        SetGroupIndex(1);
        SetAllowAllUp(true);
    }
};

TEST_F(KitAccessibleTest, ButtonsByKind) {
    auto* plain = new TXPSpeedButton(host.get());
    plain->SetCaption("&Add && Go...");
    plain->SetHint("Adds pictures");
    auto* grouped = new GroupedButton(host.get());
    grouped->SetCaption("Bold");
    auto* drop = new ThbOutBarButton(host.get());
    drop->SetCaption("Menu Items");
    drop->SetShowButton(true);
    auto* docked = new ThbOutBarButton(host.get());
    docked->SetCaption("Menu Images");
    const struct {
        const char* name;
        TCustomXPButton* button;
        QAccessible::Role role;
        QString accessibleName;
        QStringList actions;
    } cases[] = {
        {"push button",
         plain,
         QAccessible::Button,
         "Add & Go...",
         {QAccessibleActionInterface::pressAction()}},
        {"latching",
         grouped,
         QAccessible::CheckBox,
         "Bold",
         {QAccessibleActionInterface::toggleAction()}},
        {"drop-down",
         drop,
         QAccessible::ButtonMenu,
         "Menu Items",
         {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()}},
        {"drop-down without its button", docked, QAccessible::ButtonMenu, "Menu Images", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Of(c.button)->role(), c.role);
        EXPECT_EQ(Of(c.button)->text(QAccessible::Name), c.accessibleName);
        EXPECT_EQ(Actions(c.button), c.actions);
        EXPECT_EQ(c.button->focusPolicy() != Qt::NoFocus && c.button->isEnabled(),
                  !c.actions.isEmpty())
            << "what acts takes the focus";
    }
    EXPECT_EQ(Of(plain)->text(QAccessible::Description), "Adds pictures");
}

TEST_F(KitAccessibleTest, ActionsPressAsAClickDoes) {
    auto* plain = new TXPSpeedButton(host.get());
    QSignalSpy clicks(plain, &TCustomXPButton::OnClick);
    Do(plain, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);

    auto* grouped = new GroupedButton(host.get());
    Do(grouped, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(grouped->Down());
    EXPECT_TRUE(Of(grouped)->state().checked);

    auto* drop = new ThbOutBarButton(host.get());
    drop->SetShowButton(true);
    EXPECT_TRUE(Of(drop)->state().collapsed);
    Do(drop, QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(drop->Down());
    EXPECT_TRUE(Of(drop)->state().expanded);
}

TEST_F(KitAccessibleTest, SpaceAndReturnPressTheFocusedButton) {
    auto* button = new TXPSpeedButton(host.get());
    button->show();
    button->setFocus();
    QSignalSpy clicks(button, &TCustomXPButton::OnClick);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(button, key);
    EXPECT_EQ(clicks.count(), 3);
    QTest::keyClick(button, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(clicks.count(), 3) << "a key with a modifier is some other command's";
}

TEST_F(KitAccessibleTest, HeadersAndBars) {
    auto* header = new TTaskHeader(host.get());
    header->SetCaption("Scripting &Object Model");
    EXPECT_EQ(Of(header)->role(), QAccessible::Heading);
    EXPECT_EQ(Of(header)->text(QAccessible::Name), "Scripting Object Model");
    EXPECT_EQ(Of(header->CloseButton())->text(QAccessible::Name), "Close") << "the hint names it";
    header->SetCloseBtnType(thcbPin);
    EXPECT_EQ(Of(header->CloseButton())->text(QAccessible::Name), "Click to keep open");

    auto* bar = new ThbOutBar(host.get());
    auto* button = new ThbOutBarButton(bar);
    bar->InsertControl(button);
    button->SetCaption("Menu Images");
    EXPECT_EQ(Of(bar)->role(), QAccessible::ToolBar);
    EXPECT_EQ(Of(bar)->text(QAccessible::Name), "Menu Images") << "the bar says the view";
}

TEST_F(KitAccessibleTest, FlatEditIsReadOnlyOrEditable) {
    auto* layout = new QVBoxLayout(host.get());
    auto* label = new QLabel("Plug In &ID:", host.get());
    auto* edit = new ThbEdit(host.get());
    label->setBuddy(edit);
    layout->addWidget(label);
    layout->addWidget(edit);
    edit->setText("{id}");
    EXPECT_EQ(Of(edit)->text(QAccessible::Name), "Plug In ID:");
    EXPECT_EQ(Of(edit)->text(QAccessible::Value), "{id}");
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "editable");
        edit->setReadOnly(readOnly);
        EXPECT_EQ(Of(edit)->state().readOnly, readOnly);
        EXPECT_EQ(Of(edit)->state().editable, !readOnly);
        EXPECT_EQ(Of(edit)->editableTextInterface() != nullptr, !readOnly);
        EXPECT_EQ(Of(edit)->textInterface()->text(1, 3), "id");
    }
    Of(edit)->editableTextInterface()->replaceText(1, 3, "new");
    EXPECT_EQ(edit->text(), "{new}");
}

TEST_F(KitAccessibleTest, CaptionsReadWithoutAccelerators) {
    const std::pair<QString, QString> cases[] = {{"&File", "File"},
                                                 {"Save &As...", "Save As..."},
                                                 {"R&&D", "R&D"},
                                                 {"Plain", "Plain"},
                                                 {"End &", "End "}};
    for (const auto& [caption, read] : cases)
        EXPECT_EQ(WithoutAccelerators(caption), read) << caption.toStdString();
}

} // namespace
} // namespace rv::controls::test
