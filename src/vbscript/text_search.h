// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding one text in another, as InStr, Replace and Split do, again and again for the same
// needle: eight places at a time where the needle's first and last characters both match,
// each then compared whole; a search that ignores case through Qt.

#include <QStringView>

#include <vector>

namespace rv::vbs {

class TextFinder {
public:
    // The needle must outlive the finder.
    TextFinder(QStringView needle, Qt::CaseSensitivity cs) : needle_(needle), cs_(cs) {}
    // The position of the needle, which must not be empty, in `haystack` at or after `from`;
    // -1 when it is not there.
    qsizetype find(QStringView haystack, qsizetype from) const;
    // The positions of the needle in `haystack`, matches not overlapping, at most `most` of
    // them (all when it is negative).
    std::vector<qsizetype> findAll(QStringView haystack, qsizetype most) const;

private:
    // Calls take(position) for each match at or after `from`, in order, overlapping ones
    // included, while take returns true.
    template <typename Take> void scanExact(QStringView haystack, qsizetype from, Take take) const;

    QStringView needle_;
    Qt::CaseSensitivity cs_;
};

} // namespace rv::vbs
