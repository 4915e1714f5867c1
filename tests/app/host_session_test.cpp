// SPDX-License-Identifier: GPL-3.0-or-later
// The editor bound to Rivelin: started on demand inside a private session bus, the installed
// plug-ins in the Test menu, a test handler driving Rivelin, and the end of the program when
// Rivelin closes.

#include "editor_test_support.h"

#include "menus/bar_items.h"
#include "rivelin_property.h"
#include "scripting/dbus_names.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rv::test {
namespace {

using app::TForm_Main;

QString plugInsFolder() {
    return QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("rivelin/plug-ins"));
}

void quitHost() {
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QString(scripting::bus::serviceName), QString(scripting::bus::applicationPath),
        QString(scripting::bus::applicationInterface), QStringLiteral("Quit")));
}

QStringList captions(QMenu* menu) {
    QStringList result;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible())
            result << action->text();
    }
    return result;
}

TEST(HostSession, TheEditorDrivesRivelinAndEndsWithIt) {
    QDir().mkpath(plugInsFolder());
    const QString installed = QDir(plugInsFolder()).filePath(QStringLiteral("demo.rvplg"));
    QFile::remove(installed);
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(RV_SOURCE_DIR "/resources/samples/demo.rvplg"), installed));

    PrompterScope prompter;
    TForm_Main window;
    showWindow(window);
    ASSERT_NE(window.hostLink(), nullptr) << prompter->errors.join(u'\n').toStdString();
    EXPECT_EQ(QDir(window.PlugInsFolder()).canonicalPath(), QDir(plugInsFolder()).canonicalPath());
    EXPECT_TRUE(rivelinProperty(QStringLiteral("Visible")).toBool());

    // The installed plug-ins fill Rivelin's submenus.
    EXPECT_TRUE(window.dxBarSubItem_SendToMain->Enabled());
    window.dxBarSubItem_SendToMain->Popup();
    EXPECT_TRUE(
        captions(window.dxBarSubItem_SendToMain->Menu()).contains(QStringLiteral("Mail Recipient")))
        << captions(window.dxBarSubItem_SendToMain->Menu()).join(u'|').toStdString();
    window.dxBarSubItem_SendToMain->CloseUp();

    // A test handler reaches Rivelin through its global names.
    window.NewPlugIn();
    TSendPlugInItem* item = window.PlugIn()->Items()[0];
    item->SetOnExecuteEnabled(true);
    item->SetOnExecuteCode(QStringLiteral("StatusText = \"from the test menu\""));
    window.dxBarSubItem_SendToTestMain->Popup();
    auto* button = qobject_cast<menus::BarButton*>(
        menus::BarItem::fromAction(window.dxBarSubItem_SendToTestMain->Menu()->actions().value(0)));
    ASSERT_NE(button, nullptr);
    button->Click();
    window.dxBarSubItem_SendToTestMain->CloseUp();
    EXPECT_EQ(rivelinProperty(QStringLiteral("StatusText")).toString(),
              QStringLiteral("from the test menu"));

    // Rivelin closes while the plug-in holds changes: the warning, then the save question
    // until a save succeeds (the first, into a folder that does not exist, fails).
    QTemporaryDir saved;
    const QString kept = saved.filePath(QStringLiteral("kept.rvplg"));
    window.PlugIn()->SetCreator(QStringLiteral("unsaved"));
    QSignalSpy handled(&window, &TForm_Main::hostClosedHandled);
    prompter->boxes.clear();
    prompter->answers = {IdOk, IdYes, IdYes};
    prompter->files = {QStringList{saved.filePath(QStringLiteral("missing/x.rvplg"))},
                       QStringList{kept}};
    quitHost();
    ASSERT_TRUE(handled.wait(15000));
    const QString question = QStringLiteral("Save changes to this Plug In (\"Untitled\")?");
    EXPECT_EQ(prompter->boxes,
              QStringList({QStringLiteral("Since Rivelin has closed, this application must close.\n"
                                          "Any changes you have made to open files have not been "
                                          "saved."),
                           question, question}));
    EXPECT_EQ(prompter->errors.size(), 1);
    TSendPlugIn reread;
    reread.LoadFromFile(kept);
    EXPECT_EQ(reread.Creator(), QStringLiteral("unsaved"));
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace rv::test
