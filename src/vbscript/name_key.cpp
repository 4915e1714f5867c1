#include "vbscript/name_key.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace rv::vbs {

std::size_t hashText(QStringView text, std::size_t seed) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    const char* bytes = reinterpret_cast<const char*>(text.utf16());
    std::size_t left = std::size_t(text.size()) * sizeof(char16_t);
    std::uint64_t h = seed ^ (left * kMul);
    for (; left >= 8; left -= 8, bytes += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        h = std::rotl((h ^ word) * kMul, 29);
    }
    if (left > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, left);
        h = std::rotl((h ^ word) * kMul, 29);
    }
    // The finaliser of MurmurHash3: every input bit reaches the low bits the tables index by.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return std::size_t(h ^ (h >> 33));
}

QString foldName(const QString& name) {
    const auto* text = reinterpret_cast<const char16_t*>(name.utf16());
    const qsizetype size = name.size();
    qsizetype firstCapital = -1;
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] >= 0x80)
            return name.toLower();
        if (firstCapital < 0 && text[i] >= u'A' && text[i] <= u'Z')
            firstCapital = i;
    }
    if (firstCapital < 0)
        return name;
    QString folded(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (qsizetype i = 0; i < size; ++i)
        out[i] = text[i] >= u'A' && text[i] <= u'Z' ? char16_t(text[i] + (u'a' - u'A')) : text[i];
    return folded;
}

} // namespace rv::vbs
