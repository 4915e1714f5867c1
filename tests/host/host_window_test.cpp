// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/host_window.h"

#include <QDBusVariant>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace rv::host {
namespace {

QString cell(const HistoryModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

// The view that shows `model`.
QTreeView* viewOf(const HostWindow& window, const HistoryModel& model) {
    for (QTreeView* view : window.findChildren<QTreeView*>())
        if (view->model() == &model)
            return view;
    return nullptr;
}

bool atTheEnd(const QTreeView* view) {
    const QScrollBar* bar = view->verticalScrollBar();
    return bar->maximum() > 0 && bar->value() == bar->maximum();
}

class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(qsizetype historyLimit = defaultHistoryLimit)
        : app(QStringLiteral("/plug-ins"), historyLimit), server(app), window(app, server) {}

    QDBusMessage send(const QString& text) {
        auto message = QDBusMessage::createMethodCall(QStringLiteral("com.corvell.Rivelin"),
                                                      QStringLiteral("/Application"), QString(),
                                                      QStringLiteral("Send"));
        message << QStringLiteral("Mail") << text;
        return server.answer(message);
    }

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
    const HistoryModel& log = window.callLog();
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.rowCount() == 2; }));
    ASSERT_EQ(log.rowCount(), 2);
    EXPECT_EQ(cell(log, 0, 1), QStringLiteral("Application /Application"));
    EXPECT_EQ(cell(log, 0, 2), QStringLiteral("let StatusText"));
    EXPECT_EQ(cell(log, 0, 3), QStringLiteral("\"Hi\""));
    EXPECT_TRUE(
        cell(log, 1, 4).startsWith(QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly")));
    EXPECT_EQ(log.data(log.index(1, 4), Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkRed));
    EXPECT_EQ(log.data(log.index(0, 3), Qt::ToolTipRole), QStringLiteral("\"Hi\""));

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

TEST_F(WindowTest, FileQuitEndsTheHostAsTheQuitCallDoes) {
    QSignalSpy quit(&app, &Application::quitRequested);
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    const QList<QAction*> entries = menus[0]->menu()->actions();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("&Quit"));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quit.count(), 1);
    entries[0]->trigger();
    EXPECT_EQ(quit.count(), 2);

    auto call = QDBusMessage::createMethodCall(QStringLiteral("com.corvell.Rivelin"),
                                               QStringLiteral("/Application"), QString(),
                                               QStringLiteral("Quit"));
    EXPECT_EQ(server.answer(call).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(quit.count(), 3);
}

// The time and destination fit their texts; the text takes the rest of the width, and what
// the window gains.
TEST_F(WindowTest, TheTextColumnTakesTheRemainingWidth) {
    send(QStringLiteral("hello"));
    const HistoryModel& list = window.sentList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.rowCount() == 1; }));
    window.show();
    QTreeView* view = viewOf(window, list);
    const QHeaderView* header = view->header();
    const QFontMetrics metrics = view->fontMetrics();
    int textWidth = 0;
    for (const int width : {900, 1200, 1600}) {
        SCOPED_TRACE(width);
        window.resize(width, 600);
        QTest::qWait(50);
        for (int column : {0, 1})
            EXPECT_GT(header->sectionSize(column),
                      metrics.horizontalAdvance(cell(list, 0, column)));
        EXPECT_EQ(header->sectionPosition(2) + header->sectionSize(2), view->viewport()->width());
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
        EXPECT_GT(header->sectionSize(2), textWidth);
        textWidth = header->sectionSize(2);
    }
}

class BoundedHistoryTest : public WindowTest {
protected:
    BoundedHistoryTest() : WindowTest(100) {}
};

TEST_F(BoundedHistoryTest, KeepsTheLatestInOrderAndReportsTheDropped) {
    window.show();
    QDBusMessage reply;
    for (int i = 1; i <= 1000; ++i)
        reply = send(QStringLiteral("text %1").arg(i));
    EXPECT_EQ(reply.arguments().value(0).toInt(), 1000); // Send still counts every text

    const History<SentItem>& sent = app.sentItems();
    ASSERT_EQ(sent.size(), 100);
    EXPECT_EQ(sent.dropped(), 900);
    const HistoryModel& list = window.sentList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.rowCount() == 100; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.callLog().rowCount() == 100; }));
    for (int i = 0; i < 100; ++i) {
        const QString expected = QStringLiteral("text %1").arg(901 + i);
        EXPECT_EQ(sent.at(i).text, expected);
        EXPECT_EQ(cell(list, i, 2), expected);
    }
    EXPECT_EQ(list.dropped(), 900);
    EXPECT_EQ(window.callLog().dropped(), 900);
    EXPECT_TRUE(cell(window.callLog(), 99, 3).contains(QStringLiteral("text 1000")));

    QStringList titles;
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        titles << box->title();
    EXPECT_TRUE(
        titles.contains(QStringLiteral("Sent by plug-ins (the latest 100; 900 older dropped)")))
        << titles.join(u'|').toStdString();
    EXPECT_TRUE(
        titles.contains(QStringLiteral("Automation calls (the latest 100; 900 older dropped)")))
        << titles.join(u'|').toStdString();
}

TEST_F(BoundedHistoryTest, TheViewStaysWhereTheUserScrolled) {
    window.show();
    for (int i = 0; i < 200; ++i)
        send(QStringLiteral("first"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.callLog().rowCount() == 100; }));
    QTreeView* view = viewOf(window, window.callLog());
    ASSERT_TRUE(view);
    EXPECT_TRUE(QTest::qWaitFor([&] { return atTheEnd(view); }));

    view->verticalScrollBar()->setValue(0);
    window.resize(window.width(), window.height() - 100);
    for (int i = 0; i < 5; ++i)
        send(QStringLiteral("more"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.callLog().dropped() == 105; }));
    QTest::qWait(50);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
}

// A resize changes how many rows fit, and so where the end is: views that showed the end go
// on following new rows.
TEST_F(BoundedHistoryTest, ViewsAtTheEndFollowNewRowsAfterAResize) {
    window.resize(900, 600);
    window.show();
    QTreeView* const views[] = {viewOf(window, window.callLog()),
                                viewOf(window, window.sentList())};
    int sent = 0;
    const auto sendAndSee = [&](int count) {
        for (int i = 0; i < count; ++i)
            send(QStringLiteral("text %1").arg(++sent));
        return QTest::qWaitFor(
            [&] { return cell(window.sentList(), 99, 2) == QStringLiteral("text %1").arg(sent); });
    };
    ASSERT_TRUE(sendAndSee(200));
    for (const QSize size : {QSize(900, 400), QSize(900, 800), QSize(600, 350)}) {
        SCOPED_TRACE(size.height());
        window.resize(size);
        ASSERT_TRUE(sendAndSee(5));
        for (const QTreeView* view : views)
            EXPECT_TRUE(QTest::qWaitFor([&] { return atTheEnd(view); }))
                << view->verticalScrollBar()->value() << " of "
                << view->verticalScrollBar()->maximum();
    }
}

TEST_F(BoundedHistoryTest, AWindowShownLaterShowsTheLatestRows) {
    for (int i = 0; i < 200; ++i)
        send(QStringLiteral("early"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.sentList().rowCount() == 100; }));
    window.show();
    for (const HistoryModel* model : {&window.callLog(), &window.sentList()})
        EXPECT_TRUE(QTest::qWaitFor([&] { return atTheEnd(viewOf(window, *model)); }));
}

TEST_F(WindowTest, ALongSentTextIsShownShortenedAndKeptWhole) {
    const QString text(HistoryModel::maxShownLength + 10, QLatin1Char('z'));
    EXPECT_EQ(send(text).arguments().value(0).toInt(), 1);
    EXPECT_EQ(app.sentItems().last().text, text);
    const HistoryModel& list = window.sentList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.rowCount() == 1; }));
    const QString shown = cell(list, 0, 2);
    EXPECT_EQ(shown.size(), HistoryModel::maxShownLength + 1);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
}

} // namespace
} // namespace rv::host
