// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/value_stack.h"

#include <algorithm>
#include <memory>
#include <new>

namespace rv::vbs {

namespace {
constexpr std::size_t kGrowth = 1024; // slots constructed at a time: a few pages
}

ValueStack::ValueStack(std::size_t count)
    : data_(std::allocator<Variant>().allocate(count)), ready_(data_), end_(data_ + count) {}

ValueStack::~ValueStack() {
    std::destroy(data_, ready_);
    std::allocator<Variant>().deallocate(data_, std::size_t(end_ - data_));
}

bool ValueStack::grow(const Variant* top) {
    if (top > end_)
        return false;
    Variant* to = std::min(end_, std::max(ready_ + kGrowth, data_ + (top - data_)));
    for (; ready_ < to; ++ready_)
        new (ready_) Variant();
    return true;
}

} // namespace rv::vbs
