// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interpreter's Variant stack: one block that never moves (frames and ByRef slots point
// into it). Slots are constructed as the stack first grows into them, so an engine that runs
// little code does not pay for the whole block up front.

#include "vbscript/variant.h"

#include <cstddef>

namespace rv::vbs {

class ValueStack {
public:
    explicit ValueStack(std::size_t count);
    ~ValueStack();
    ValueStack(const ValueStack&) = delete;
    ValueStack& operator=(const ValueStack&) = delete;

    Variant* data() const noexcept { return data_; }
    // Makes the slots below `top` usable; false when that is beyond the end of the block.
    bool reach(const Variant* top) { return top <= ready_ || grow(top); }

private:
    bool grow(const Variant* top);

    Variant* data_;
    Variant* ready_; // slots [data_, ready_) are constructed
    Variant* end_;
};

} // namespace rv::vbs
