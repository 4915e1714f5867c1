// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The storage of a VBScript array: Variants in one block, one or more dimensions, each with
// a lower bound (0 in VBScript) and an element count; the first subscript varies fastest
// in memory (as in the platform's safe arrays).
//
// A Variant holding an array shares the ArrayData until one side changes it (Variant::
// arrayForWrite copies a shared one). While an element is passed ByRef to a procedure the
// array is locked: ReDim and Erase then fail with error 10, and copies are taken at once.

#include "vbscript/ref.h"
#include "vbscript/variant.h"

#include <cstdint>
#include <span>
#include <vector>

namespace rv::vbs {

class ArrayData final : public RefCounted {
public:
    struct Bound {
        std::int32_t lower = 0;
        std::int32_t count = 0;
        // 0 To upper, as Dim and ReDim give: error 9 below -1 (an empty array), 7 when the
        // count does not fit.
        static Bound zeroTo(std::int32_t upper);
    };

    // Error 7 (Out of memory) when the total does not fit; 9 for a negative count.
    static Ref<ArrayData> create(std::vector<Bound> bounds);
    // A one-dimensional array with lower bound 0 holding the values (as Array() gives).
    static Ref<ArrayData> fromValues(std::vector<Variant> values);
    Ref<ArrayData> clone() const;

    int dimensions() const noexcept { return int(bounds_.size()); }
    // Bounds of dimension 1..dimensions(); error 9 for another dimension.
    std::int32_t lbound(int dimension = 1) const;
    std::int32_t ubound(int dimension = 1) const;
    const std::vector<Bound>& bounds() const noexcept { return bounds_; }
    std::size_t size() const noexcept { return values_.size(); }

    // The element at the given subscripts; nullptr when their number or a value is out of
    // range (the caller raises error 9).
    Variant* element(std::span<const std::int32_t> subscripts) noexcept;
    // The element at a subscript of a one-dimensional array, for the interpreter's fast path;
    // nullptr outside its bounds and for arrays of other dimensions (element() serves those).
    Variant* vectorElement(std::int64_t subscript) noexcept {
        const auto offset = std::uint64_t(subscript - vectorLower_);
        return offset < vectorCount_ ? values_.data() + offset : nullptr;
    }
    Variant& operator[](std::size_t flatIndex) noexcept { return values_[flatIndex]; }
    const Variant& operator[](std::size_t flatIndex) const noexcept { return values_[flatIndex]; }
    std::vector<Variant>& values() noexcept { return values_; }
    const std::vector<Variant>& values() const noexcept { return values_; }

    // ReDim: new bounds; with preserve only the last dimension may change (error 9 otherwise)
    // and the values within both old and new bounds are kept. Error 10 when fixed or locked.
    void redim(std::vector<Bound> bounds, bool preserve);

    // A fixed array (declared with bounds in Dim) cannot be ReDimmed.
    bool isFixed() const noexcept { return fixed_; }
    void setFixed(bool fixed) noexcept { fixed_ = fixed; }
    bool isLocked() const noexcept { return locks_ > 0; }
    void lock() noexcept { ++locks_; }
    void unlock() noexcept { --locks_; }
    // The variable Dim declared this array for (see Variant::isDeclaredArray): compared with
    // a Variant's address, never followed.
    const Variant* declaredIn() const noexcept { return declaredIn_; }
    void setDeclaredIn(const Variant* variable) noexcept { declaredIn_ = variable; }

    // Arrays above this many elements fail with error 7.
    static constexpr std::size_t kMaxElements = std::size_t(1) << 24;

private:
    ArrayData() = default;
    static std::size_t totalSize(const std::vector<Bound>& bounds);
    void setBounds(std::vector<Bound> bounds);

    std::vector<Bound> bounds_;
    // The bounds of a one-dimensional array (a count of 0 for other arrays), kept beside
    // bounds_ so that vectorElement reads no further than this object.
    std::int32_t vectorLower_ = 0;
    std::uint32_t vectorCount_ = 0;
    std::vector<Variant> values_;
    bool fixed_ = false;
    int locks_ = 0;
    const Variant* declaredIn_ = nullptr;
};

} // namespace rv::vbs
