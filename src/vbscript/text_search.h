// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding one text in another, as InStr, Replace and Split do, again and again for the same
// needle: one character by a plain scan, a longer needle by Horspool's skips (a table of
// shifts by each character's low byte, made once), a search that ignores case through Qt.

#include <QStringView>

#include <array>
#include <cstdint>

namespace rv::vbs {

class TextFinder {
public:
    // The needle must outlive the finder.
    TextFinder(QStringView needle, Qt::CaseSensitivity cs);
    // The position of the needle, which must not be empty, in `haystack` at or after `from`;
    // -1 when it is not there.
    qsizetype find(QStringView haystack, qsizetype from) const;

private:
    qsizetype findLong(QStringView haystack, qsizetype from) const;

    QStringView needle_;
    Qt::CaseSensitivity cs_;
    // How far the needle may move on when the character under its last one has this low
    // byte: the smallest shift of any character sharing it, so that no match is passed over.
    std::array<std::uint16_t, 256> shift_{};
};

} // namespace rv::vbs
