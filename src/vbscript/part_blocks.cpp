// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/part_blocks.h"

#include <algorithm>

namespace rv::vbs {

QString PartBlocks::copy(QStringView part) {
    const qsizetype needed = part.size() + 1; // the characters and their '\0'
    if (needed > kBlockChars)
        return part.toString();
    if (!block_.d_ptr() || used_ + needed > kBlockChars) {
        block_ = QString::DataPointer(QTypedArrayData<char16_t>::allocate(kBlockChars));
        used_ = 0;
    }
    char16_t* at = block_.data() + used_;
    std::copy(part.utf16(), part.utf16() + part.size(), at);
    at[part.size()] = u'\0';
    used_ += needed;
    block_.d_ptr()->ref();
    return QString(QString::DataPointer(block_.d_ptr(), at, part.size()));
}

} // namespace rv::vbs
