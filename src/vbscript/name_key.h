// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys of the engine's name tables (locals, module names, built-ins) and of Dictionary's index:
// a string hashed with hashText, a seeded multiply-and-rotate hash that is several times faster
// than qHash on the short names and keys scripts use, and as well spread over a table's low bits.

#include <QHash>
#include <QString>

#include <cstddef>

namespace rv::vbs {

std::size_t hashText(QStringView text, std::size_t seed);

// The lower-case form the name tables are keyed by, as QString::toLower gives it. Names are
// nearly always ASCII: those are folded without Qt's Unicode tables, and one with no capital
// comes back shared, without a copy.
QString foldName(const QString& name);
// Whether two names fold to the same one; ASCII names are compared without a folded copy.
bool sameName(const QString& a, const QString& b);

// A QHash key that is a QString hashed with hashText; converts from QString implicitly, so
// look-ups and insertions take the name as it is.
struct NameKey {
    QString text;
    NameKey(const QString& s) : text(s) {}                // NOLINT(google-explicit-constructor)
    NameKey(QString&& s) noexcept : text(std::move(s)) {} // NOLINT(google-explicit-constructor)
    friend bool operator==(const NameKey& a, const NameKey& b) noexcept { return a.text == b.text; }
    friend std::size_t qHash(const NameKey& key, std::size_t seed) noexcept {
        return hashText(key.text, seed);
    }
};

} // namespace rv::vbs
