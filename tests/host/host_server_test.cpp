// SPDX-License-Identifier: GPL-3.0-or-later
// The automation server answers calls for the model without a bus: each test builds the call
// message a client would send and checks the reply and the logged record.

#include "host/automation_server.h"
#include "host/host_model.h"
#include "scripting/dbus_names.h"

#include <QDBusObjectPath>
#include <QDBusVariant>

#include <gtest/gtest.h>

#include <limits>

namespace rv::host {
namespace {

namespace bus = scripting::bus;

const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString documentPath = QStringLiteral("/Application/Documents/1");

class ServerTest : public ::testing::Test {
protected:
    ServerTest() : application(QStringLiteral("/plug-ins")), server(application) {
        QObject::connect(&server, &AutomationServer::callAnswered,
                         [this](const CallRecord& r) { records.append(r); });
        application.documents().add(QStringLiteral("Notes"), QStringLiteral("one\ntwo"));
    }

    QDBusMessage call(const QString& path, const QString& interface, const QString& member,
                      const QVariantList& arguments = {}) {
        auto message =
            QDBusMessage::createMethodCall(QString(bus::serviceName), path, interface, member);
        message.setArguments(arguments);
        return server.answer(message);
    }
    QDBusMessage get(const QString& path, const QString& name) {
        return call(path, properties, QStringLiteral("Get"), {QString(), name});
    }
    QDBusMessage set(const QString& path, const QString& name, const QVariant& value) {
        return call(path, properties, QStringLiteral("Set"),
                    {QString(), name, QVariant::fromValue(QDBusVariant(value))});
    }
    static QVariant value(const QDBusMessage& reply) {
        const QVariant v = reply.arguments().value(0);
        return v.metaType() == QMetaType::fromType<QDBusVariant>()
                   ? v.value<QDBusVariant>().variant()
                   : v;
    }

    Application application;
    AutomationServer server;
    QList<CallRecord> records;
};

TEST_F(ServerTest, IntrospectionDescribesMembersTypesAndChildren) {
    const QString xml =
        call(QString(bus::applicationPath), QStringLiteral("org.freedesktop.DBus.Introspectable"),
             QStringLiteral("Introspect"))
            .arguments()
            .value(0)
            .toString();
    for (const char* part :
         {"<interface name=\"com.corvell.Rivelin.Application\">",
          "<property name=\"Visible\" type=\"b\" access=\"readwrite\"/>",
          "<property name=\"WindowState\" type=\"i\" access=\"readwrite\">\n"
          "      <annotation name=\"com.corvell.Rivelin.Automation.Type\" "
          "value=\"RvWindowState\"/>",
          "<arg name=\"Destination\" type=\"s\" direction=\"in\"/>", "<signal name=\"Closing\"/>",
          "<node name=\"Documents\"/>", "<node name=\"PlugInSettings\"/>"})
        EXPECT_TRUE(xml.contains(QLatin1String(part))) << part;

    const QString collection =
        call(QStringLiteral("/Application/Documents"),
             QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"))
            .arguments()
            .value(0)
            .toString();
    EXPECT_TRUE(collection.contains(QLatin1String(
        "<annotation name=\"com.corvell.Rivelin.Automation.DefaultMember\" value=\"Item\"/>")));
    EXPECT_TRUE(collection.contains(QLatin1String("<node name=\"1\"/>")));
}

TEST_F(ServerTest, PropertiesReadAndWriteWithTheirBusTypes) {
    EXPECT_EQ(
        value(get(QStringLiteral("/Application/PlugInSettings"), QStringLiteral("PlugInsFolder"))),
        QStringLiteral("/plug-ins"));
    EXPECT_EQ(value(get(QString(bus::applicationPath), QStringLiteral("ActiveDocument")))
                  .value<QDBusObjectPath>()
                  .path(),
              documentPath);

    ASSERT_EQ(set(documentPath, QStringLiteral("Lines"),
                  QStringList{QStringLiteral("a"), QStringLiteral("b")})
                  .type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(application.documents().active()->text(), QStringLiteral("a\nb"));
    ASSERT_EQ(set(documentPath, QStringLiteral("SelStart"), 2).type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(set(documentPath, QStringLiteral("SelLength"), 1).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(value(get(documentPath, QStringLiteral("SelText"))), QStringLiteral("b"));

    const double modified = value(get(documentPath, QStringLiteral("Modified"))).toDouble();
    EXPECT_NEAR(modified, toOleDate(QDateTime::currentDateTime()), 1.0 / 24);
}

TEST_F(ServerTest, MethodsTakeArgumentsAndReturnResults) {
    const QDBusMessage added = call(
        QStringLiteral("/Application/Documents"), QStringLiteral("com.corvell.Rivelin.Documents"),
        QStringLiteral("Add"), {QStringLiteral("Mail"), QStringLiteral("Dear \"you\"\nBye")});
    EXPECT_EQ(value(added).value<QDBusObjectPath>().path(),
              QStringLiteral("/Application/Documents/2"));
    // The log writes values as a script would, on one line.
    EXPECT_EQ(records.last().arguments, QStringLiteral(R"("Mail", "Dear ""you""" & vbLf & "Bye")"));
    const QDBusMessage byName =
        call(QStringLiteral("/Application/Documents"), QString(), QStringLiteral("Item"),
             {QVariant::fromValue(QDBusVariant(QStringLiteral("notes")))});
    EXPECT_EQ(value(byName).value<QDBusObjectPath>().path(), documentPath);

    const QDBusMessage sent =
        call(QString(bus::applicationPath), QString(bus::applicationInterface),
             QStringLiteral("Send"), {QStringLiteral("mail"), QStringLiteral("hello")});
    EXPECT_EQ(value(sent).toInt(), 1);
    ASSERT_EQ(application.sentItems().size(), 1);
    EXPECT_EQ(application.sentItems().at(0).destination, QStringLiteral("Mail"));

    ASSERT_FALSE(records.isEmpty());
    EXPECT_EQ(records.last().member, QStringLiteral("call Send"));
    EXPECT_EQ(records.last().arguments, QStringLiteral("\"mail\", \"hello\""));
    EXPECT_EQ(records.last().result, QStringLiteral("1"));
    EXPECT_FALSE(records.last().failed);
}

TEST_F(ServerTest, AClosedObjectIsGoneAtOnce) {
    call(documentPath, QString(), QStringLiteral("Close"));
    EXPECT_EQ(application.documents().count(), 0);
    EXPECT_EQ(get(documentPath, QStringLiteral("Text")).errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
    EXPECT_EQ(value(get(QString(bus::applicationPath), QStringLiteral("ActiveDocument")))
                  .value<QDBusObjectPath>()
                  .path(),
              QString(bus::nothingPath));
}

struct FailingCall {
    const char* title;
    QString path;
    QString member; // "Get X", "Set X" or a method name
    QVariantList arguments;
    QString error;
};

void PrintTo(const FailingCall& c, std::ostream* out) {
    *out << c.title;
}

class ServerFailureTest : public ServerTest, public ::testing::WithParamInterface<FailingCall> {};

TEST_P(ServerFailureTest, AnswersWithANamedErrorAndLogsIt) {
    const FailingCall& c = GetParam();
    const QStringList words = c.member.split(QLatin1Char(' '));
    const QDBusMessage reply = words[0] == QLatin1String("Get") ? get(c.path, words[1])
                               : words[0] == QLatin1String("Set")
                                   ? set(c.path, words[1], c.arguments.value(0))
                                   : call(c.path, QString(), c.member, c.arguments);
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), c.error) << reply.errorMessage().toStdString();
    EXPECT_FALSE(reply.errorMessage().isEmpty());
    if (c.error != QLatin1String("org.freedesktop.DBus.Error.UnknownObject")) {
        ASSERT_FALSE(records.isEmpty());
        EXPECT_TRUE(records.last().failed);
        EXPECT_TRUE(records.last().result.startsWith(c.error));
    }
}

template <class T> QVariant anyIndex(T n) {
    return QVariant::fromValue(QDBusVariant(QVariant::fromValue(n)));
}

const QString tooLongText(maxTextLength + 1, QLatin1Char('x'));

INSTANTIATE_TEST_SUITE_P(
    , ServerFailureTest,
    ::testing::Values(FailingCall{"UnknownObject",
                                  QStringLiteral("/Application/Nothing"),
                                  "Get Name",
                                  {},
                                  "org.freedesktop.DBus.Error.UnknownObject"},
                      FailingCall{"UnknownProperty",
                                  QStringLiteral("/Application"),
                                  "Get Colour",
                                  {},
                                  "org.freedesktop.DBus.Error.UnknownProperty"},
                      FailingCall{"UnknownMethod",
                                  QStringLiteral("/Application"),
                                  "Explode",
                                  {},
                                  "org.freedesktop.DBus.Error.UnknownMethod"},
                      FailingCall{"ReadOnlyProperty",
                                  QStringLiteral("/Application"),
                                  "Set Name",
                                  {QStringLiteral("x")},
                                  "org.freedesktop.DBus.Error.PropertyReadOnly"},
                      FailingCall{"WrongValueType",
                                  QStringLiteral("/Application"),
                                  "Set Visible",
                                  {1},
                                  "org.freedesktop.DBus.Error.InvalidArgs"},
                      FailingCall{"WrongArgumentCount",
                                  QStringLiteral("/Application"),
                                  "Send",
                                  {QStringLiteral("Mail")},
                                  "org.freedesktop.DBus.Error.InvalidArgs"},
                      FailingCall{"UnknownDestination",
                                  QStringLiteral("/Application"),
                                  "Send",
                                  {QStringLiteral("Moon"), QStringLiteral("x")},
                                  "com.corvell.Rivelin.Error.InvalidArgument"},
                      FailingCall{"UnknownEnumerationValue",
                                  QStringLiteral("/Application"),
                                  "Set WindowState",
                                  {7},
                                  "com.corvell.Rivelin.Error.InvalidArgument"},
                      FailingCall{"IndexBelowOne",
                                  QStringLiteral("/Application/Documents"),
                                  "Item",
                                  {anyIndex(0)},
                                  "com.corvell.Rivelin.Error.OutOfRange"},
                      FailingCall{"IndexAboveCount",
                                  QStringLiteral("/Application/Documents"),
                                  "Item",
                                  {anyIndex(2)},
                                  "com.corvell.Rivelin.Error.OutOfRange"},
                      FailingCall{"UnknownName",
                                  QStringLiteral("/Application/Documents"),
                                  "Item",
                                  {QVariant::fromValue(QDBusVariant(QStringLiteral("Nope")))},
                                  "com.corvell.Rivelin.Error.OutOfRange"},
                      FailingCall{"SelectionOutsideTheText",
                                  QStringLiteral("/Application/Documents/1"),
                                  "Set SelStart",
                                  {99},
                                  "com.corvell.Rivelin.Error.OutOfRange"},
                      // Numbers from the bus: not a number, infinite, beyond 32 bits.
                      FailingCall{"IndexNaN",
                                  QStringLiteral("/Application/Documents"),
                                  "Item",
                                  {anyIndex(std::numeric_limits<double>::quiet_NaN())},
                                  "org.freedesktop.DBus.Error.InvalidArgs"},
                      FailingCall{"IndexInfinite",
                                  QStringLiteral("/Application/Documents"),
                                  "Item",
                                  {anyIndex(std::numeric_limits<double>::infinity())},
                                  "org.freedesktop.DBus.Error.InvalidArgs"},
                      FailingCall{"IndexMinusInfinite",
                                  QStringLiteral("/Application/Documents"),
                                  "Item",
                                  {anyIndex(-std::numeric_limits<double>::infinity())},
                                  "org.freedesktop.DBus.Error.InvalidArgs"},
                      FailingCall{"IndexHugeDouble",
                                  QStringLiteral("/Application/Documents"),
                                  "Item",
                                  {anyIndex(1e300)},
                                  "com.corvell.Rivelin.Error.OutOfRange"},
                      FailingCall{"Index64Bits",
                                  QStringLiteral("/Application/Documents"),
                                  "Item",
                                  {anyIndex(qlonglong(1) << 40)},
                                  "org.freedesktop.DBus.Error.InvalidArgs"},
                      FailingCall{"IndexNegative64Bits",
                                  QStringLiteral("/Application/Documents"),
                                  "Item",
                                  {anyIndex(-(qlonglong(1) << 40))},
                                  "org.freedesktop.DBus.Error.InvalidArgs"},
                      FailingCall{"IndexUnsigned64Bits",
                                  QStringLiteral("/Application/Documents"),
                                  "Item",
                                  {anyIndex(~qulonglong(0))},
                                  "org.freedesktop.DBus.Error.InvalidArgs"},
                      FailingCall{"IndexUnsigned32Bits",
                                  QStringLiteral("/Application/Documents"),
                                  "Item",
                                  {anyIndex(~0u)},
                                  "org.freedesktop.DBus.Error.InvalidArgs"},
                      // Texts too long for a document or a window.
                      FailingCall{"AddTooLongText",
                                  QStringLiteral("/Application/Documents"),
                                  "Add",
                                  {QStringLiteral("Big"), tooLongText},
                                  "com.corvell.Rivelin.Error.InvalidArgument"},
                      FailingCall{"SetTooLongText",
                                  QStringLiteral("/Application/Documents/1"),
                                  "Set Text",
                                  {tooLongText},
                                  "com.corvell.Rivelin.Error.InvalidArgument"},
                      FailingCall{"SetTooLongLines",
                                  QStringLiteral("/Application/Documents/1"),
                                  "Set Lines",
                                  {QStringList{tooLongText.left(maxTextLength / 2),
                                               tooLongText.left(maxTextLength / 2)}},
                                  "com.corvell.Rivelin.Error.InvalidArgument"},
                      FailingCall{"SetTooLongName",
                                  QStringLiteral("/Application/Documents/1"),
                                  "Set Name",
                                  {tooLongText.left(maxNameLength + 1)},
                                  "com.corvell.Rivelin.Error.InvalidArgument"},
                      FailingCall{"SendTooLongText",
                                  QStringLiteral("/Application"),
                                  "Send",
                                  {QStringLiteral("Mail"), tooLongText},
                                  "com.corvell.Rivelin.Error.InvalidArgument"}),
    [](const auto& info) { return std::string(info.param.title); });

// Calls of org.freedesktop.DBus.Properties that do not match its declaration.
struct MalformedPropertiesCall {
    const char* title;
    QString member;
    QVariantList arguments;
    QString error;
};

void PrintTo(const MalformedPropertiesCall& c, std::ostream* out) {
    *out << c.title;
}

class MalformedPropertiesTest : public ServerTest,
                                public ::testing::WithParamInterface<MalformedPropertiesCall> {};

TEST_P(MalformedPropertiesTest, AnswersWithTheStandardError) {
    const MalformedPropertiesCall& c = GetParam();
    const QDBusMessage reply =
        call(QString(bus::applicationPath), properties, c.member, c.arguments);
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), c.error) << reply.errorMessage().toStdString();
    EXPECT_EQ(application.windowState(), Application::rvWindowNormal);
}

const QString applicationInterface(bus::applicationInterface);
const QString invalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");

INSTANTIATE_TEST_SUITE_P(
    , MalformedPropertiesTest,
    ::testing::Values(
        MalformedPropertiesCall{"SetWithoutAVariant",
                                QStringLiteral("Set"),
                                {applicationInterface, QStringLiteral("WindowState"), 1},
                                invalidArgs},
        MalformedPropertiesCall{"GetWithANumber", QStringLiteral("Get"), {1, 2}, invalidArgs},
        MalformedPropertiesCall{"GetAllWithANumber", QStringLiteral("GetAll"), {1}, invalidArgs},
        MalformedPropertiesCall{"GetWithoutArguments", QStringLiteral("Get"), {}, invalidArgs},
        MalformedPropertiesCall{"GetOfAnotherInterface",
                                QStringLiteral("Get"),
                                {QStringLiteral("no.such.If"), QStringLiteral("Name")},
                                QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface")},
        MalformedPropertiesCall{"GetAllOfAnotherInterface",
                                QStringLiteral("GetAll"),
                                {QStringLiteral("com.corvell.Rivelin.Documents")},
                                QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface")},
        MalformedPropertiesCall{"SetOfAnotherInterface",
                                QStringLiteral("Set"),
                                {QStringLiteral("no.such.If"), QStringLiteral("WindowState"),
                                 QVariant::fromValue(QDBusVariant(1))},
                                QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface")},
        MalformedPropertiesCall{"UnknownMethod",
                                QStringLiteral("Reset"),
                                {},
                                QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(ServerTest, TheInterfaceOfAPropertyMayBeOmittedOrNamed) {
    for (const QString& iface : {QString(), applicationInterface}) {
        const QDBusMessage reply = call(QString(bus::applicationPath), properties,
                                        QStringLiteral("Get"), {iface, QStringLiteral("Name")});
        EXPECT_EQ(value(reply), QStringLiteral("Rivelin")) << iface.toStdString();
    }
}

TEST_F(ServerTest, OnceClosingEveryCallIsAnsweredAsAHostThatHasGone) {
    server.close();
    for (const QDBusMessage& reply :
         {get(QString(bus::applicationPath), QStringLiteral("Name")),
          call(documentPath, QString(), QStringLiteral("Close")),
          get(QStringLiteral("/Application/Nothing"), QStringLiteral("Name"))})
        EXPECT_EQ(reply.errorName(), QString(bus::errorClosed));
    EXPECT_EQ(application.documents().count(), 1);
}

TEST_F(ServerTest, TheLogShowsTheStartOfALongText) {
    call(QString(bus::applicationPath), QString(), QStringLiteral("Send"),
         {QStringLiteral("Mail"), QString(5000, QLatin1Char('a'))});
    ASSERT_FALSE(records.isEmpty());
    EXPECT_LT(records.last().arguments.size(), 300);
    EXPECT_TRUE(records.last().arguments.endsWith(QStringLiteral("(5000 characters)")));
}

TEST(OleDate, MatchesAutomationDates) {
    const QDateTime noon(QDate(2000, 1, 1), QTime(12, 0));
    EXPECT_DOUBLE_EQ(toOleDate(noon), 36526.5);
    EXPECT_EQ(fromOleDate(36526.5), noon);
    EXPECT_EQ(fromOleDate(0.25), QDateTime(QDate(1899, 12, 30), QTime(6, 0)));
}

} // namespace
} // namespace rv::host
