#include "host/host_window.h"

#include "host_app.h"

#include <QDBusVariant>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace rv::host {
namespace {

class WindowTest : public ::testing::Test {
protected:
    WindowTest()
        : app((testing::application(), QStringLiteral("/plug-ins"))), server(app),
          window(app, server) {}

    QDBusMessage setProperty(const QString& path, const QString& name, const QVariant& value) {
        auto message = QDBusMessage::createMethodCall(
            QStringLiteral("com.corvell.Rivelin"), path,
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        message << QString() << name << QVariant::fromValue(QDBusVariant(value));
        return server.answer(message);
    }
    QPlainTextEdit* editor() const { return window.findChild<QPlainTextEdit*>(); }

    Application app;
    AutomationServer server;
    HostWindow window;
};

TEST_F(WindowTest, VisibleShowsAndHidesTheWindow) {
    EXPECT_FALSE(window.isVisible());
    setProperty(QStringLiteral("/Application"), QStringLiteral("Visible"), true);
    EXPECT_TRUE(window.isVisible());
    setProperty(QStringLiteral("/Application"), QStringLiteral("Visible"), false);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowTest, EveryCallIsLoggedWithItsResultOrError) {
    setProperty(QStringLiteral("/Application"), QStringLiteral("StatusText"), QStringLiteral("Hi"));
    setProperty(QStringLiteral("/Application"), QStringLiteral("Name"), QStringLiteral("X"));
    // Rows come in batches, shortly after the calls.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.callLog()->topLevelItemCount() == 2; }));
    ASSERT_EQ(window.callLog()->topLevelItemCount(), 2);
    const QTreeWidgetItem* ok = window.callLog()->topLevelItem(0);
    EXPECT_EQ(ok->text(1), QStringLiteral("Application /Application"));
    EXPECT_EQ(ok->text(2), QStringLiteral("let StatusText"));
    EXPECT_EQ(ok->text(3), QStringLiteral("\"Hi\""));
    const QTreeWidgetItem* failed = window.callLog()->topLevelItem(1);
    EXPECT_TRUE(
        failed->text(4).startsWith(QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly")));

    const auto labels = window.statusBar()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* l) { return l->text() == QStringLiteral("Hi"); }));
}

TEST_F(WindowTest, TheEditorAndTheActiveDocumentShareTextAndSelection) {
    Document* d = app.documents().add(QStringLiteral("Notes"), QStringLiteral("hello world"));
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("hello world"));

    d->setSelection(6, 5); // a script selects: the editor shows it
    EXPECT_EQ(editor()->textCursor().selectedText(), QStringLiteral("world"));

    QTextCursor cursor = editor()->textCursor(); // the user selects: scripts read it
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
    EXPECT_EQ(d->selText(), QStringLiteral("hello"));

    editor()->insertPlainText(QStringLiteral("goodbye")); // the user types over the selection
    EXPECT_EQ(d->text(), QStringLiteral("goodbye world"));

    d->close();
    EXPECT_FALSE(editor()->isEnabled());
}

} // namespace
} // namespace rv::host
