// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace rv::vbs {

// The generator behind Rnd and Randomize: the language's documented 24-bit linear
// congruential generator (x' = (x * 0x43FD43FD + 0xC39EC3) mod 2^24, results x' / 2^24,
// starting seed 0x50000), so a script sees the same sequences as under Windows.
class RandomGenerator {
public:
    float next();                      // Rnd, Rnd(positive)
    float last() const;                // Rnd(0)
    float seedFromNumber(float value); // Rnd(negative): the same value for the same argument
    void randomize(double seed);       // Randomize seed: mixes the seed into the state
    void randomize();                  // Randomize: seeded from the system timer

private:
    quint32 state_ = 0x50000;
};

// Each engine keeps one generator: Context::state<RandomGenerator>(). The Randomize statement
// is the built-in Sub "Randomize" of the math family.

} // namespace rv::vbs
