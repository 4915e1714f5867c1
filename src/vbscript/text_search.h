// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding one text in another, as InStr, Replace and Split do, again and again for the same
// needle: eight places at a time where the needle's first and last characters both match,
// each then compared whole; a search that ignores case through Qt.

#include <QStringView>

namespace rv::vbs {

class TextFinder {
public:
    // The needle must outlive the finder.
    TextFinder(QStringView needle, Qt::CaseSensitivity cs) : needle_(needle), cs_(cs) {}
    // The position of the needle, which must not be empty, in `haystack` at or after `from`;
    // -1 when it is not there.
    qsizetype find(QStringView haystack, qsizetype from) const;

private:
    qsizetype findExact(QStringView haystack, qsizetype from) const;

    QStringView needle_;
    Qt::CaseSensitivity cs_;
};

} // namespace rv::vbs
