// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/ref.h"

#include <vector>

namespace rv::vbs {

namespace {

struct ReleaseQueue {
    bool draining = false;
    std::vector<RefCounted*> pending;
};

thread_local ReleaseQueue releaseQueue;

} // namespace

void RefCounted::releaseLast() {
    ReleaseQueue& queue = releaseQueue;
    if (queue.draining) {
        queue.pending.push_back(this);
        return;
    }
    queue.draining = true;
    struct EndDraining {
        ReleaseQueue& queue;
        ~EndDraining() { queue.draining = false; }
    } end{queue};
    lastReleased();
    while (!queue.pending.empty()) {
        RefCounted* next = queue.pending.back();
        queue.pending.pop_back();
        next->lastReleased();
    }
}

ImmediateReleases::ImmediateReleases() : wasDraining_(releaseQueue.draining) {
    releaseQueue.draining = false;
}

ImmediateReleases::~ImmediateReleases() {
    releaseQueue.draining = wasDraining_;
}

} // namespace rv::vbs
