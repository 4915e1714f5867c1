// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/dispatch.h"

#include <gtest/gtest.h>

using namespace rv::vbs;

namespace {

class Counter : public DispatchObject {
public:
    Counter() : DispatchObject(members()) {}
    int value = 0;
    static int alive;
    ~Counter() override { --alive; }

private:
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("Counter"));
            t.property(
                QStringLiteral("Value"),
                [](DispatchObject& self, Args) {
                    return Variant(std::int32_t(static_cast<Counter&>(self).value));
                },
                [](DispatchObject& self, Args, const Variant& v) {
                    static_cast<Counter&>(self).value = v.toLong();
                },
                true);
            t.method(QStringLiteral("Add"), [](DispatchObject& self, Args a) {
                static_cast<Counter&>(self).value += a[0].toLong();
                return Variant();
            });
            return t;
        }();
        return table;
    }
};
int Counter::alive = 0;

} // namespace

TEST(DispatchObject, MembersByNameAndId) {
    Ref<Counter> c = makeRef<Counter>();
    ++Counter::alive;
    EXPECT_EQ(c->memberId(QStringLiteral("vALUE")), 1);
    EXPECT_EQ(c->memberId(QStringLiteral("nope")), kDispIdUnknown);
    c->put(QStringLiteral("Value"), Variant(std::int32_t(4)));
    c->call(QStringLiteral("add"), {Variant(std::int32_t(3))});
    EXPECT_EQ(c->get(QStringLiteral("Value")).toLong(), 7);
    EXPECT_EQ(Variant(Ref<Dispatch>(c)).valueOf().toLong(), 7); // the default member
    EXPECT_EQ(c->memberNames(), QStringList({"Value", "Add"}));
    EXPECT_EQ(c->typeName(), QStringLiteral("Counter"));
    try {
        c->get(QStringLiteral("Missing"));
        FAIL();
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.number(), err::NoSuchMember);
        EXPECT_EQ(e.description(),
                  QStringLiteral("Object doesn't support this property or method: 'Missing'"));
    }
}

TEST(DispatchObject, ReleasedWithLastReference) {
    {
        Ref<Counter> c = makeRef<Counter>();
        ++Counter::alive;
        Variant v{Ref<Dispatch>(c)};
        Variant w = v;
        c = nullptr;
        EXPECT_EQ(Counter::alive, 1);
    }
    EXPECT_EQ(Counter::alive, 0);
}
