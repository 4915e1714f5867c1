#include "vbscript/builtins_math.h"

#include <QDateTime>

#include <cstring>

namespace rv::vbs {

namespace {

constexpr quint32 kMask = 0xFFFFFF;

float scaled(quint32 state) {
    return static_cast<float>(state) / static_cast<float>(1 << 24);
}

} // namespace

float RandomGenerator::next() {
    state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & kMask;
    return scaled(state_);
}

float RandomGenerator::last() const {
    return scaled(state_);
}

float RandomGenerator::seedFromNumber(float value) {
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    state_ = ((bits & kMask) + (bits >> 24)) & kMask;
    return next();
}

void RandomGenerator::randomize(double seed) {
    quint64 bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const auto high = static_cast<quint32>(bits >> 32);
    const quint32 mixed = ((high & 0xFFFF) ^ (high >> 16)) << 8;
    state_ = ((state_ & 0xFF) | mixed) & kMask;
}

void RandomGenerator::randomize() {
    const QTime now = QTime::currentTime();
    randomize(static_cast<float>(now.msecsSinceStartOfDay() / 1000.0));
}

RandomGenerator& randomGenerator() {
    thread_local RandomGenerator generator;
    return generator;
}

} // namespace rv::vbs
