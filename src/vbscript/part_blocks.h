// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copies of many short parts of a text (Split's) without an allocation each: the parts are
// laid out one after another in shared blocks, each part followed by its own '\0' as every
// QString's text is. A part holds its block (at most kBlockChars characters) while it lives,
// so a kept part never holds more than that beyond itself; changing a part copies it out
// first, as for any shared QString.

#include <QString>

namespace rv::vbs {

class PartBlocks {
public:
    static constexpr qsizetype kBlockChars = 2048;

    PartBlocks() = default;
    PartBlocks(const PartBlocks&) = delete;
    PartBlocks& operator=(const PartBlocks&) = delete;
    ~PartBlocks() { closeBlock(); }

    // A QString of `part`'s characters; parts too long for a block get one of their own.
    QString copy(QStringView part);

private:
    void closeBlock() noexcept;

    QString::DataPointer block_;
    qsizetype used_ = 0;
    // A block's references are taken once for as many parts as it may hold (each takes at
    // least its '\0'), not one at a time: these are the ones no part has taken yet.
    int spareRefs_ = 0;
};

} // namespace rv::vbs
