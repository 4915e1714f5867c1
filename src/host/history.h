// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bounded history: the latest `capacity` entries in order, oldest first, in a ring, and a
// count of the older ones it dropped. The host keeps what plug-ins sent and the calls it
// answered in these, so a host left running for days holds no more than its bound.

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace rv::host {

template <class T> class History {
public:
    explicit History(qsizetype capacity) : capacity_(std::max<qsizetype>(1, capacity)) {}

    qsizetype capacity() const { return capacity_; }
    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    qint64 dropped() const { return dropped_; }
    qint64 total() const { return dropped_ + size_; } // every entry ever appended

    // The i-th kept entry, 0 being the oldest.
    const T& at(qsizetype i) const { return ring_[std::size_t((head_ + i) % capacity_)]; }
    const T& last() const { return at(size_ - 1); }

    // Appends; a full history drops its oldest entry to make room.
    void append(T item) {
        if (size_ == capacity_)
            dropOldest(1);
        const auto slot = std::size_t((head_ + size_) % capacity_);
        if (slot == ring_.size())
            ring_.push_back(std::move(item));
        else
            ring_[slot] = std::move(item);
        ++size_;
    }

    // Drops the oldest `count` entries in one step.
    void dropOldest(qsizetype count) {
        count = std::min(count, size_);
        for (qsizetype i = 0; i < count; ++i)
            ring_[std::size_t((head_ + i) % capacity_)] = T(); // frees what it held now
        head_ = (head_ + count) % capacity_;
        size_ -= count;
        dropped_ += count;
    }

private:
    qsizetype capacity_;
    std::vector<T> ring_; // grows up to capacity, then is reused
    qsizetype head_ = 0;
    qsizetype size_ = 0;
    qint64 dropped_ = 0;
};

} // namespace rv::host
