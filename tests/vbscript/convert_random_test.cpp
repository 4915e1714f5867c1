// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/builtins_math.h"

#include <gtest/gtest.h>

namespace rv::vbs {
namespace {

TEST(RandomGenerator, FollowsTheDocumentedSequence) {
    RandomGenerator rnd;
    EXPECT_FLOAT_EQ(rnd.last(), 327680.0f / 16777216.0f);
    EXPECT_FLOAT_EQ(rnd.next(), 0.7055475f);
    EXPECT_FLOAT_EQ(rnd.next(), 0.533424f);
    EXPECT_FLOAT_EQ(rnd.next(), 0.5795186f);
    EXPECT_FLOAT_EQ(rnd.last(), 0.5795186f);
}

TEST(RandomGenerator, NegativeArgumentAndSeededRandomizeRepeat) {
    RandomGenerator a;
    RandomGenerator b;
    b.next();
    EXPECT_EQ(a.seedFromNumber(-1), b.seedFromNumber(-1));
    EXPECT_NE(a.seedFromNumber(-2), a.seedFromNumber(-1));
    // Rnd(-1) then Randomize n gives a repeatable sequence.
    a.seedFromNumber(-1);
    a.randomize(42);
    b.seedFromNumber(-1);
    b.randomize(42);
    EXPECT_EQ(a.next(), b.next());
    b.seedFromNumber(-1);
    b.randomize(43);
    a.seedFromNumber(-1);
    a.randomize(42);
    EXPECT_NE(a.next(), b.next());
    for (int i = 0; i < 1000; ++i) {
        const float v = a.next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
}

} // namespace
} // namespace rv::vbs
