// SPDX-License-Identifier: GPL-3.0-or-later
// Rivelin's script object through the dispatch interface, as the engine calls it: members by
// name, values both ways, child objects and collections, errors as script errors.

#include "host_link_fixture.h"

#include "scripting/dbus_object.h"
#include "scripting/host_link.h"

namespace rv::scripting {
namespace {

using vbs::Ref;
using vbs::ScriptError;
using vbs::Variant;

class ScriptObjectTest : public testing::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        link = std::make_unique<HostLink>();
        rivelin = link->scriptObject();
    }
    void TearDown() override {
        rivelin = nullptr;
        link.reset();
        HostFixture::TearDown();
    }

    Ref<vbs::Dispatch> object(const Variant& v) { return v.toObject(); }
    Ref<vbs::Dispatch> addDocument(const char* name, const char* text) {
        return object(object(rivelin->get(QStringLiteral("Documents")))
                          ->call(QStringLiteral("Add"), {Variant(name), Variant(text)}));
    }
    // The error a call raises.
    template <class Call> ScriptError errorOf(Call call) {
        try {
            call();
        } catch (const ScriptError& e) {
            return e;
        }
        ADD_FAILURE() << "no error";
        return ScriptError(0);
    }

    std::unique_ptr<HostLink> link;
    Ref<vbs::Dispatch> rivelin;
};

TEST_F(ScriptObjectTest, MembersResolveByIntrospectionWithoutRegardToCase) {
    EXPECT_EQ(rivelin->typeName(), QStringLiteral("Application"));
    EXPECT_TRUE(rivelin->memberNames().contains(QStringLiteral("PlugInSettings")));
    EXPECT_EQ(rivelin->memberId(QStringLiteral("visible")),
              rivelin->memberId(QStringLiteral("VISIBLE")));
    EXPECT_EQ(rivelin->memberId(QStringLiteral("Nonsense")), vbs::kDispIdUnknown);
    EXPECT_EQ(rivelin->get(QStringLiteral("name")).toString(), QStringLiteral("Rivelin"));
}

TEST_F(ScriptObjectTest, PropertiesReadAndWriteWithConversions) {
    const Ref<vbs::Dispatch> settings = object(rivelin->get(QStringLiteral("PlugInSettings")));
    EXPECT_EQ(settings->get(QStringLiteral("PlugInsFolder")).toString(), link->plugInsFolder());

    rivelin->put(QStringLiteral("Visible"), Variant(std::int32_t(-1))); // any true value
    EXPECT_EQ(rivelin->get(QStringLiteral("Visible")).type(), vbs::VarType::Boolean);
    EXPECT_TRUE(rivelin->get(QStringLiteral("Visible")).boolValue());

    rivelin->put(QStringLiteral("StatusText"), Variant(2.5)); // numbers become text
    EXPECT_EQ(rivelin->get(QStringLiteral("StatusText")).toString(), QStringLiteral("2.5"));

    rivelin->put(QStringLiteral("WindowState"), Variant("2")); // the enumeration takes a Long
    const Variant state = rivelin->get(QStringLiteral("WindowState"));
    EXPECT_EQ(state.type(), vbs::VarType::Long);
    EXPECT_EQ(state.longValue(), 2);

    const Ref<vbs::Dispatch> doc = addDocument("Notes", "one");
    doc->put(QStringLiteral("Lines"),
             Variant(vbs::ArrayData::fromValues({Variant("a"), Variant(std::int32_t(2))})));
    EXPECT_EQ(doc->get(QStringLiteral("Text")).toString(), QStringLiteral("a\n2"));
    const Variant lines = doc->get(QStringLiteral("Lines"));
    ASSERT_TRUE(lines.isArray());
    EXPECT_EQ(lines.arrayValue()->ubound(), 1);
    EXPECT_EQ((*lines.arrayValue())[1].toString(), QStringLiteral("2"));

    const Variant modified = doc->get(QStringLiteral("Modified"));
    EXPECT_EQ(modified.type(), vbs::VarType::Date);
    EXPECT_GT(modified.doubleValue(), 40000.0);
}

TEST_F(ScriptObjectTest, ChildObjectsAndCollections) {
    addDocument("First", "1");
    addDocument("Second", "2");
    const Ref<vbs::Dispatch> documents = object(rivelin->get(QStringLiteral("Documents")));
    EXPECT_EQ(documents->typeName(), QStringLiteral("Documents"));
    EXPECT_EQ(documents->get(QStringLiteral("Count")).toLong(), 2);

    // The default member: Documents(2), and Rivelin.Documents("first") through the property.
    Variant two(std::int32_t(2));
    Variant* refs[] = {&two};
    const Ref<vbs::Dispatch> second =
        object(documents->invoke(vbs::kDispIdValue, vbs::invoke::Get, vbs::Args(refs, 1)));
    EXPECT_EQ(second->get(QStringLiteral("Name")).toString(), QStringLiteral("Second"));
    EXPECT_EQ(object(rivelin->get(QStringLiteral("Documents"), {Variant("first")}))
                  ->get(QStringLiteral("Name"))
                  .toString(),
              QStringLiteral("First"));

    QStringList names; // For Each
    const Ref<vbs::Enumerator> each = documents->enumerate();
    for (Variant d; each->next(d);)
        names.append(object(d)->get(QStringLiteral("Name")).toString());
    EXPECT_EQ(names, (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));

    EXPECT_EQ(object(rivelin->get(QStringLiteral("ActiveDocument")))
                  ->get(QStringLiteral("Name"))
                  .toString(),
              QStringLiteral("Second"));
    second->call(QStringLiteral("Close"));
    object(rivelin->get(QStringLiteral("ActiveDocument")))->call(QStringLiteral("Close"));
    EXPECT_TRUE(rivelin->get(QStringLiteral("ActiveDocument")).isNothing());
    EXPECT_EQ(errorOf([&] { rivelin->enumerate(); }).number(), vbs::err::NotACollection);
}

TEST_F(ScriptObjectTest, MethodsTakeArgumentsAndGiveResults) {
    EXPECT_EQ(rivelin->call(QStringLiteral("Send"), {Variant("Mail"), Variant("a")}).longValue(),
              1);
    const Variant second =
        rivelin->call(QStringLiteral("send"), {Variant("archive"), Variant(3.0)});
    EXPECT_EQ(second.type(), vbs::VarType::Long);
    EXPECT_EQ(second.longValue(), 2);
}

// Each failure reaches the script as a run-time error with a number and a description.
TEST_F(ScriptObjectTest, FailuresBecomeScriptErrors) {
    const Ref<vbs::Dispatch> documents = object(rivelin->get(QStringLiteral("Documents")));
    const Ref<vbs::Dispatch> doc = addDocument("Notes", "text");

    ScriptError e = errorOf([&] { rivelin->get(QStringLiteral("Nonsense")); });
    EXPECT_EQ(e.number(), vbs::err::NoSuchMember);
    EXPECT_TRUE(e.description().contains(QStringLiteral("'Nonsense'")));

    e = errorOf([&] { rivelin->put(QStringLiteral("Name"), Variant("x")); }); // read-only
    EXPECT_EQ(e.number(), vbs::err::NoSuchMember);
    EXPECT_TRUE(e.description().contains(QStringLiteral("'Name'")));

    e = errorOf([&] { documents->call(QStringLiteral("Item"), {Variant(std::int32_t(5))}); });
    EXPECT_EQ(e.number(), vbs::err::SubscriptOutOfRange);
    EXPECT_EQ(e.description(),
              QStringLiteral("There is no document 5; the numbers run from 1 to 1."));
    EXPECT_EQ(e.source(), QStringLiteral("com.corvell.Rivelin.Documents"));

    e = errorOf([&] { rivelin->call(QStringLiteral("Send"), {Variant("Moon"), Variant("x")}); });
    EXPECT_EQ(e.number(), vbs::err::InvalidCall);
    EXPECT_TRUE(e.description().startsWith(QStringLiteral("Unknown destination \"Moon\"")));

    EXPECT_EQ(errorOf([&] { rivelin->call(QStringLiteral("Send"), {Variant("Mail")}); }).number(),
              vbs::err::WrongArgumentCount);
    EXPECT_EQ(
        errorOf([&] { rivelin->put(QStringLiteral("StatusText"), Variant::null()); }).number(),
        vbs::err::InvalidUseOfNull);
    EXPECT_EQ(errorOf([&] {
                  rivelin->put(QStringLiteral("StatusText"),
                               Variant(vbs::ArrayData::fromValues({Variant("a")})));
              }).number(),
              vbs::err::TypeMismatch);

    doc->call(QStringLiteral("Close"));
    EXPECT_EQ(errorOf([&] { doc->get(QStringLiteral("Text")); }).number(),
              std::int32_t(0x80010108u)); // the object has disconnected

    ::kill(pid_t(testing::hostPid()), SIGKILL);
    (void)QTest::qWaitFor([] { return !testing::hostRunning(); });
    e = errorOf([&] { rivelin->get(QStringLiteral("Name")); });
    EXPECT_EQ(e.number(), 462); // The remote server machine does not exist or is unavailable
}

} // namespace
} // namespace rv::scripting
