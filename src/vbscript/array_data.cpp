// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/array_data.h"

#include "vbscript/errors.h"

#include <algorithm>
#include <limits>

namespace rv::vbs {

std::size_t ArrayData::totalSize(const std::vector<Bound>& bounds) {
    std::size_t total = 1;
    for (const Bound& b : bounds) {
        if (b.count < 0)
            raise(err::SubscriptOutOfRange);
        if (b.count != 0 && total > kMaxElements / std::size_t(b.count))
            raise(err::OutOfMemory);
        total *= std::size_t(b.count);
    }
    if (total > kMaxElements)
        raise(err::OutOfMemory);
    return bounds.empty() ? 0 : total;
}

ArrayData::Bound ArrayData::Bound::zeroTo(std::int32_t upper) {
    if (upper < -1)
        raise(err::SubscriptOutOfRange);
    if (upper == std::numeric_limits<std::int32_t>::max())
        raise(err::OutOfMemory);
    return {0, upper + 1};
}

Ref<ArrayData> ArrayData::create(std::vector<Bound> bounds) {
    const std::size_t total = totalSize(bounds);
    Ref<ArrayData> a(new ArrayData);
    a->setBounds(std::move(bounds));
    a->values_.resize(total);
    return a;
}

Ref<ArrayData> ArrayData::fromValues(std::vector<Variant> values) {
    Ref<ArrayData> a(new ArrayData);
    a->setBounds({Bound{0, std::int32_t(values.size())}});
    a->values_ = std::move(values);
    return a;
}

Ref<ArrayData> ArrayData::clone() const {
    Ref<ArrayData> a(new ArrayData);
    a->setBounds(bounds_);
    a->values_ = values_;
    a->fixed_ = fixed_;
    return a;
}

std::int32_t ArrayData::lbound(int dimension) const {
    if (dimension < 1 || dimension > dimensions())
        raise(err::SubscriptOutOfRange);
    return bounds_[dimension - 1].lower;
}

std::int32_t ArrayData::ubound(int dimension) const {
    if (dimension < 1 || dimension > dimensions())
        raise(err::SubscriptOutOfRange);
    const Bound& b = bounds_[dimension - 1];
    return b.lower + b.count - 1;
}

Variant* ArrayData::element(std::span<const std::int32_t> subscripts) noexcept {
    if (subscripts.size() != bounds_.size())
        return nullptr;
    std::size_t index = 0;
    std::size_t stride = 1;
    for (std::size_t i = 0; i < subscripts.size(); ++i) {
        const std::int64_t offset = std::int64_t(subscripts[i]) - bounds_[i].lower;
        if (offset < 0 || offset >= bounds_[i].count)
            return nullptr;
        index += std::size_t(offset) * stride;
        stride *= std::size_t(bounds_[i].count);
    }
    return &values_[index];
}

void ArrayData::redim(std::vector<Bound> bounds, bool preserve) {
    if (fixed_ || isLocked())
        raise(err::ArrayLocked);
    const std::size_t total = totalSize(bounds);
    if (!preserve || bounds_.empty()) { // Dim a(): nothing to keep yet
        setBounds(std::move(bounds));
        values_.assign(total, Variant());
        return;
    }
    if (bounds.size() != bounds_.size())
        raise(err::SubscriptOutOfRange);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
        if (bounds[i].lower != bounds_[i].lower || bounds[i].count != bounds_[i].count)
            raise(err::SubscriptOutOfRange);
    // Only the last dimension changes, and it varies slowest: the kept values are a prefix.
    const std::size_t keep = std::min(total, values_.size());
    values_.resize(keep);
    values_.resize(total);
    setBounds(std::move(bounds));
}

void ArrayData::setBounds(std::vector<Bound> bounds) {
    bounds_ = std::move(bounds);
    const bool vector = bounds_.size() == 1;
    vectorLower_ = vector ? bounds_[0].lower : 0;
    vectorCount_ = vector ? std::uint32_t(bounds_[0].count) : 0;
}

} // namespace rv::vbs
