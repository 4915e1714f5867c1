// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/array_data.h"
#include "vbscript/errors.h"
#include "vbscript/variant.h"

#include <gtest/gtest.h>

using namespace rv::vbs;

namespace {

int errorOf(auto&& f) {
    try {
        f();
    } catch (const ScriptError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(Variant, SubtypesAndVarType) {
    EXPECT_EQ(Variant().varType(), 0);
    EXPECT_EQ(Variant::null().varType(), 1);
    EXPECT_EQ(Variant::integer(3).varType(), 2);
    EXPECT_EQ(Variant(std::int32_t(3)).varType(), 3);
    EXPECT_EQ(Variant(1.5).varType(), 5);
    EXPECT_EQ(Variant(QStringLiteral("x")).varType(), 8);
    EXPECT_EQ(Variant::nothing().varType(), 9);
    EXPECT_EQ(Variant(true).varType(), 11);
    EXPECT_EQ(Variant::byte(1).varType(), 17);
    EXPECT_EQ(Variant(ArrayData::fromValues({})).varType(), 8204);
}

TEST(Variant, Conversions) {
    EXPECT_EQ(Variant(true).toLong(), -1);
    EXPECT_EQ(Variant(QStringLiteral(" 12.5 ")).toDouble(), 12.5);
    EXPECT_EQ(Variant(QStringLiteral("&HFF")).toLong(), 255);
    EXPECT_EQ(Variant(2.5).toLong(), 2); // half to even
    EXPECT_EQ(Variant(3.5).toInteger(), 4);
    EXPECT_EQ(Variant(1.5).toString(), QStringLiteral("1.5"));
    EXPECT_EQ(Variant(1e20).toString(), QStringLiteral("1E+20"));
    EXPECT_EQ(Variant(false).toString(), QStringLiteral("False"));
    EXPECT_TRUE(Variant(QStringLiteral("true")).toBool());
    EXPECT_EQ(errorOf([] { Variant(QStringLiteral("abc")).toDouble(); }), err::TypeMismatch);
    EXPECT_EQ(errorOf([] { Variant(40000.0).toInteger(); }), err::Overflow);
    EXPECT_EQ(errorOf([] { Variant::null().toString(); }), err::InvalidUseOfNull);
    EXPECT_EQ(errorOf([] { Variant(1.0).toObject(); }), err::ObjectRequired);
}

TEST(Variant, ArraysAreValuesCopiedOnWrite) {
    Variant a(ArrayData::create({{0, 3}}));
    (*a.arrayForWrite())[1] = Variant(std::int32_t(7));
    Variant b = a;
    (*b.arrayForWrite())[1] = Variant(std::int32_t(8));
    EXPECT_EQ((*a.arrayValue())[1].toLong(), 7);
    EXPECT_EQ((*b.arrayValue())[1].toLong(), 8);
}

TEST(ArrayData, BoundsElementsAndRedim) {
    auto a = ArrayData::create({{0, 2}, {0, 3}});
    EXPECT_EQ(a->ubound(1), 1);
    EXPECT_EQ(a->ubound(2), 2);
    EXPECT_EQ(errorOf([&] { a->ubound(3); }), err::SubscriptOutOfRange);
    const std::int32_t at[] = {1, 2};
    *a->element(at) = Variant(std::int32_t(5));
    EXPECT_EQ(a->element(std::span<const std::int32_t>(at, 1)), nullptr);
    a->redim({{0, 2}, {0, 4}}, true);
    EXPECT_EQ(a->element(at)->toLong(), 5);
    EXPECT_EQ(errorOf([&] { a->redim({{0, 3}, {0, 4}}, true); }), err::SubscriptOutOfRange);
    a->setFixed(true);
    EXPECT_EQ(errorOf([&] { a->redim({{0, 1}}, false); }), err::ArrayLocked);
    EXPECT_EQ(errorOf([] { ArrayData::create({{0, 1 << 20}, {0, 1 << 20}}); }), err::OutOfMemory);
}

TEST(Errors, NumbersAndDescriptions) {
    EXPECT_EQ(errorDescription(13), QStringLiteral("Type mismatch"));
    EXPECT_EQ(errorDescription(1025), QStringLiteral("Expected end of statement"));
    EXPECT_EQ(errNumberOf(std::int32_t(0x800A000Du)), 13);
    EXPECT_EQ(errNumberOf(err::Unexpected), -2147418113);
}
