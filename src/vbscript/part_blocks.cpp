// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/part_blocks.h"

#include <algorithm>

namespace rv::vbs {

QString PartBlocks::copy(QStringView part) {
    const qsizetype needed = part.size() + 1; // the characters and their '\0'
    if (needed > kBlockChars)
        return part.toString();
    if (!block_.d_ptr() || used_ + needed > kBlockChars) {
        closeBlock();
        block_ = QString::DataPointer(QTypedArrayData<char16_t>::allocate(kBlockChars));
        used_ = 0;
        spareRefs_ = int(kBlockChars);
        block_.d_ptr()->ref_.fetchAndAddOrdered(spareRefs_);
    }
    char16_t* at = block_.data() + used_;
    std::copy(part.utf16(), part.utf16() + part.size(), at);
    at[part.size()] = u'\0';
    used_ += needed;
    --spareRefs_;
    return QString(QString::DataPointer(block_.d_ptr(), at, part.size()));
}

// The block's own reference keeps it alive until the spare ones are given back.
void PartBlocks::closeBlock() noexcept {
    if (!block_.d_ptr())
        return;
    block_.d_ptr()->ref_.fetchAndSubOrdered(spareRefs_);
    block_ = QString::DataPointer();
}

} // namespace rv::vbs
