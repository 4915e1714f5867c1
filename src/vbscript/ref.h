// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Intrusive reference counting for the engine's shared objects (script objects, host objects,
// arrays). The count is not atomic: an engine and all its objects live on one thread.

#include <cstddef>
#include <utility>

namespace rv::vbs {

class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void addRef() noexcept { ++refs_; }
    // Drops one reference; the last one calls lastReleased(), which deletes the object
    // unless a subclass does something first (a script class runs Class_Terminate).
    // Objects freed while another one is being freed wait in a work list that the outermost
    // release empties, so a chain of a million nested arrays or objects frees without
    // recursing on the machine stack.
    void release() {
        if (--refs_ == 0)
            releaseLast();
    }
    int refCount() const noexcept { return refs_; }

protected:
    virtual ~RefCounted() = default;
    virtual void lastReleased() { delete this; }

private:
    void releaseLast();

    int refs_ = 0;
};

// While one lives, objects released on this thread are freed at once even inside another
// object's release: script code run from a release (Class_Terminate) sees its own objects go
// in order.
class ImmediateReleases {
public:
    ImmediateReleases();
    ~ImmediateReleases();
    ImmediateReleases(const ImmediateReleases&) = delete;
    ImmediateReleases& operator=(const ImmediateReleases&) = delete;

private:
    bool wasDraining_;
};

// Owning pointer to a RefCounted object (like a COM smart pointer).
template <class T> class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    explicit Ref(T* p) noexcept : p_(p) {
        if (p_)
            p_->addRef();
    }
    Ref(const Ref& o) noexcept : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U> Ref(const Ref<U>& o) noexcept : Ref(o.get()) {}
    template <class U> Ref(Ref<U>&& o) noexcept : p_(o.release()) {}
    ~Ref() {
        if (p_)
            p_->release();
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    // Gives up ownership without releasing: the caller now owns one reference.
    T* release() noexcept { return std::exchange(p_, nullptr); }
    // Takes over a reference the caller already owns.
    static Ref adopt(T* p) noexcept {
        Ref r;
        r.p_ = p;
        return r;
    }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.p_ == b.p_; }

private:
    T* p_ = nullptr;
};

template <class T, class... A> Ref<T> makeRef(A&&... args) {
    return Ref<T>(new T(std::forward<A>(args)...));
}

} // namespace rv::vbs
