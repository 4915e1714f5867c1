// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frames of the procedures an engine is running, innermost last.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

namespace rv::vbs {

struct Instr;
struct Procedure;
class ScriptObject;
class Variant;

// Written whole by FrameStack::push.
struct Frame {
    const Procedure* proc;
    const Instr* pc;
    Variant* base;
    ScriptObject* me;
    std::uint32_t lockMark;
    bool resumeNext;
    bool entry; // the first frame of one interpreter run
};

// One block of a fixed number of frames. Frames never move (the interpreter keeps a pointer
// to the running one while nested runs push theirs), and a push is a pointer bump the
// interpreter loop inlines: whoever pushes checks first that there is room. The block is left
// unwritten until frames are pushed, so its pages cost nothing at start-up.
class FrameStack {
public:
    explicit FrameStack(std::size_t capacity)
        : block_(std::make_unique_for_overwrite<Frame[]>(capacity)), top_(block_.get()), capacity_(capacity) {}

    std::size_t size() const noexcept { return std::size_t(top_ - block_.get()); }
    bool empty() const noexcept { return top_ == block_.get(); }
    bool full() const noexcept { return size() >= capacity_; }

    Frame& operator[](std::size_t i) noexcept { return block_[i]; }
    const Frame& operator[](std::size_t i) const noexcept { return block_[i]; }
    Frame& back() noexcept { return top_[-1]; }
    const Frame& back() const noexcept { return top_[-1]; }

    const Frame* begin() const noexcept { return block_.get(); }
    const Frame* end() const noexcept { return top_; }
    auto rbegin() const noexcept { return std::reverse_iterator<const Frame*>(end()); }
    auto rend() const noexcept { return std::reverse_iterator<const Frame*>(begin()); }

    // The new frame is written field by field where it stays: one built aside and copied
    // would be read back wider than it was written, which stalls the copy until the stores
    // have reached the cache.
    Frame& push(const Procedure* proc, const Instr* pc, Variant* base, ScriptObject* me,
                std::uint32_t lockMark, bool entry) noexcept {
        Frame& f = *top_++;
        f.proc = proc;
        f.pc = pc;
        f.base = base;
        f.me = me;
        f.lockMark = lockMark;
        f.resumeNext = false;
        f.entry = entry;
        return f;
    }
    void pop_back() noexcept { --top_; }
    // Drops the frames from `count` on.
    void shrink(std::size_t count) noexcept { top_ = block_.get() + count; }

private:
    std::unique_ptr<Frame[]> block_;
    Frame* top_;
    std::size_t capacity_;
};

} // namespace rv::vbs
