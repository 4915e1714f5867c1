// SPDX-License-Identifier: GPL-3.0-or-later
// Where the boxes of String Variants come from. Scripts make and drop strings by the thousand
// (Split, loops that build texts), more than the allocator's per-thread caches keep for one
// size, so freed boxes wait in a list of their thread for the next strings.

#include "vbscript/variant.h"

#include <new>

namespace rv::vbs::detail {

namespace {

class BoxCache {
public:
    BoxCache() = default;
    BoxCache(const BoxCache&) = delete;
    BoxCache& operator=(const BoxCache&) = delete;
    ~BoxCache() {
        closed_ = true;
        while (free_) {
            Node* next = free_->next;
            ::operator delete(free_);
            free_ = next;
        }
    }

    void* take() {
        if (!free_)
            return ::operator new(sizeof(StringBox));
        Node* box = free_;
        free_ = box->next;
        --count_;
        return box;
    }

    // A box freed after the thread's cache has gone (a static Variant at exit) goes back to
    // the allocator.
    void give(void* box) noexcept {
        if (closed_ || count_ == kMostKept) {
            ::operator delete(box);
            return;
        }
        free_ = new (box) Node{free_};
        ++count_;
    }

private:
    struct Node {
        Node* next;
    };
    static_assert(sizeof(Node) <= sizeof(StringBox));
    static constexpr int kMostKept = 1 << 14;

    Node* free_ = nullptr;
    int count_ = 0;
    bool closed_ = false;
};

thread_local BoxCache cache;

} // namespace

void* StringBox::operator new(std::size_t) {
    return cache.take();
}

void StringBox::operator delete(void* box) noexcept {
    cache.give(box);
}

} // namespace rv::vbs::detail
