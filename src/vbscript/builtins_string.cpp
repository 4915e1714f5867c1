// SPDX-License-Identifier: GPL-3.0-or-later
// String functions: Asc, Chr, InStr, Left, Mid, Replace, StrComp, ... and their B and W forms.

#include "vbscript/builtins_library.h"
#include "vbscript/char_lanes.h"
#include "vbscript/code_page.h"
#include "vbscript/convert.h"
#include "vbscript/text_search.h"

#include <algorithm>
#include <cstring>

namespace rv::vbs {

namespace {

using lib::compareArg;

QString firstCharOf(const Variant& v) {
    const QString s = v.toString();
    if (s.isEmpty())
        raise(err::InvalidCall);
    return s;
}

qsizetype nonNegative(const Variant& v) {
    const std::int32_t n = v.toLong();
    if (n < 0)
        raise(err::InvalidCall);
    return n;
}

QString repeated(qsizetype count, QChar c) {
    if (count > (1 << 29))
        raise(err::OutOfStringSpace);
    return QString(count, c);
}

Variant fnAsc(Context&, Args a) {
    return lib::integer(codepage::codeFromChar(firstCharOf(a[0])[0]));
}
Variant fnAscW(Context&, Args a) {
    return Variant::integer(static_cast<std::int16_t>(firstCharOf(a[0])[0].unicode()));
}
Variant fnAscB(Context&, Args a) {
    return Variant::byte(std::uint8_t(firstCharOf(a[0])[0].unicode() & 0xFF));
}

Variant fnChr(Context&, Args a) {
    const std::int32_t code = a[0].toLong();
    if (code < 0 || code > 255)
        raise(err::InvalidCall);
    return Variant(QString(codepage::charFromCode(static_cast<unsigned char>(code))));
}

Variant fnChrW(Context&, Args a) {
    const std::int32_t code = a[0].toLong();
    if (code < -32768 || code > 65535)
        raise(err::InvalidCall);
    return Variant(QString(QChar(static_cast<char16_t>(code & 0xFFFF))));
}

Variant fnChrB(Context&, Args a) {
    const std::int32_t code = a[0].toLong();
    if (code < 0 || code > 255)
        raise(err::Overflow); // a byte, unlike Chr's character code
    return Variant::oddByteString(QString(QChar(static_cast<char16_t>(code))));
}

Variant fnLen(Context&, Args a) {
    if (a[0].isNull())
        return Variant::null();
    return Variant(static_cast<std::int32_t>(a[0].toString().size()));
}

Variant fnLenB(Context&, Args a) {
    if (a[0].isNull())
        return Variant::null();
    const qsizetype chars = a[0].toString().size();
    const bool odd = a[0].type() == VarType::String && a[0].stringHasOddByte();
    return Variant(static_cast<std::int32_t>(chars * 2 - (odd ? 1 : 0)));
}

Variant fnLeft(Context&, Args a) {
    const qsizetype n = nonNegative(a[1]);
    if (a[0].isNull())
        return Variant::null();
    return Variant(a[0].toString().left(n));
}

Variant fnRight(Context&, Args a) {
    const qsizetype n = nonNegative(a[1]);
    if (a[0].isNull())
        return Variant::null();
    return Variant(a[0].toString().right(n));
}

Variant fnMid(Context&, Args a) {
    // Windows converts the length first: Mid("test", "a", Null) is 94, not 13.
    const std::int32_t lengthArg = a.has(2) ? a[2].toLong() : -1;
    const std::int32_t start = a[1].toLong();
    if (start < 1 || (a.has(2) && lengthArg < 0))
        raise(err::InvalidCall);
    const qsizetype length = lengthArg;
    if (a[0].isNull())
        return Variant::null();
    const QString s = a[0].toString();
    if (start > s.size())
        return Variant(QString());
    return Variant(s.mid(start - 1, length));
}

// The byte forms see a string as its UTF-16 bytes, low byte first; a result of an odd
// number of bytes keeps that count (LenB(ChrB(65)) is 1).
QByteArray bytesOf(const Variant& v) {
    const QString text = v.toString();
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    if (v.type() == VarType::String && v.stringHasOddByte())
        bytes.chop(1);
    return bytes;
}

Variant fromBytes(const QByteArray& bytes) {
    QString text;
    text.reserve((bytes.size() + 1) / 2);
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const auto low = std::uint8_t(bytes[i]);
        const auto high = i + 1 < bytes.size() ? std::uint8_t(bytes[i + 1]) : std::uint8_t(0);
        text.append(QChar(char16_t(low | (high << 8))));
    }
    return bytes.size() % 2 ? Variant::oddByteString(std::move(text)) : Variant(std::move(text));
}

Variant fnLeftB(Context&, Args a) {
    const qsizetype n = nonNegative(a[1]);
    if (a[0].isNull())
        return Variant::null();
    return fromBytes(bytesOf(a[0]).left(n));
}

Variant fnRightB(Context&, Args a) {
    const qsizetype n = nonNegative(a[1]);
    if (a[0].isNull())
        return Variant::null();
    return fromBytes(bytesOf(a[0]).right(n));
}

Variant fnMidB(Context&, Args a) {
    const std::int32_t start = a[1].toLong();
    if (start < 1)
        raise(err::InvalidCall);
    const qsizetype length = a.has(2) ? nonNegative(a[2]) : -1;
    if (a[0].isNull())
        return Variant::null();
    const QByteArray bytes = bytesOf(a[0]);
    if (start > bytes.size())
        return Variant(QString());
    return fromBytes(bytes.mid(start - 1, length));
}

// One character as the platform maps case; ASCII without the Unicode tables.
char16_t mappedChar(char16_t u, bool upper) {
    if (u < 0x80) {
        const char16_t from = upper ? u'a' : u'A';
        return char16_t(char16_t(u - from) < 26 ? (upper ? u - 32 : u + 32) : u);
    }
    return (upper ? QChar(u).toUpper() : QChar(u).toLower()).unicode();
}

// Character by character, as the platform maps case: the length never changes ("ß" stays).
// Eight ASCII characters at a time: a letter's case is its 0x20 bit.
QString mappedCase(const QString& s, bool upper) {
    const char16_t from = upper ? u'a' : u'A';
    const qsizetype n = s.size();
    QString out(n, Qt::Uninitialized);
    const auto* in = reinterpret_cast<const char16_t*>(s.utf16());
    auto* to = reinterpret_cast<char16_t*>(out.data());
    qsizetype i = 0;
    for (; i + lanes::kCount <= n; i += lanes::kCount) {
        const lanes::Chars block = lanes::loadChars(in + i);
        if (lanes::any(block > 0x7F)) {
            for (qsizetype k = i; k < i + lanes::kCount; ++k)
                to[k] = mappedChar(in[k], upper);
            continue;
        }
        const auto letters = (block - from) < 26;
        const lanes::Chars mapped = block ^ (reinterpret_cast<lanes::Chars>(letters) & 0x20);
        std::memcpy(to + i, &mapped, sizeof mapped);
    }
    for (; i < n; ++i)
        to[i] = mappedChar(in[i], upper);
    return out;
}

Variant fnLCase(Context&, Args a) {
    return a[0].isNull() ? Variant::null() : Variant(mappedCase(a[0].toString(), false));
}

Variant fnUCase(Context&, Args a) {
    return a[0].isNull() ? Variant::null() : Variant(mappedCase(a[0].toString(), true));
}

// The trims remove spaces only, not tabs or line breaks.
QString trimmed(const QString& s, bool left, bool right) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (left && begin < end && s[begin] == QLatin1Char(' '))
        ++begin;
    while (right && end > begin && s[end - 1] == QLatin1Char(' '))
        --end;
    return s.mid(begin, end - begin);
}

Variant fnLTrim(Context&, Args a) {
    return a[0].isNull() ? Variant::null() : Variant(trimmed(a[0].toString(), true, false));
}
Variant fnRTrim(Context&, Args a) {
    return a[0].isNull() ? Variant::null() : Variant(trimmed(a[0].toString(), false, true));
}
Variant fnTrim(Context&, Args a) {
    return a[0].isNull() ? Variant::null() : Variant(trimmed(a[0].toString(), true, true));
}

Variant fnSpace(Context&, Args a) {
    return Variant(repeated(nonNegative(a[0]), u' '));
}

Variant fnString(Context&, Args a) {
    if (a[0].isNull() || a[1].isNull())
        return Variant::null();
    const qsizetype count = nonNegative(a[0]);
    const Variant character = a[1].valueOf();
    const QChar c =
        character.isString()
            ? firstCharOf(character)[0]
            : codepage::charFromCode(static_cast<unsigned char>(character.toLong() % 256));
    return Variant(repeated(count, c));
}

Variant fnStrReverse(Context&, Args a) {
    QString s = a[0].toString();
    std::reverse(s.begin(), s.end());
    return Variant(std::move(s));
}

// InStr([start,] string1, string2[, compare])
Variant fnInStr(Context&, Args a) {
    const bool hasStart = a.size() >= 3;
    std::int32_t start = 1;
    if (hasStart) {
        if (a[0].isNull())
            raise(err::InvalidUseOfNull);
        start = a[0].toLong();
        if (start < 1)
            raise(err::InvalidCall);
    }
    const Variant& haystack = a[hasStart ? 1 : 0];
    const Variant& needle = a[hasStart ? 2 : 1];
    const Qt::CaseSensitivity cs = hasStart ? compareArg(a, 3) : Qt::CaseSensitive;
    if (haystack.isNull() || needle.isNull())
        return Variant::null();
    const QString s = haystack.toString();
    const QString what = needle.toString();
    if (s.isEmpty() || start > s.size() + (what.isEmpty() ? 1 : 0))
        return Variant(std::int32_t(0));
    if (what.isEmpty())
        return Variant(start);
    return Variant(static_cast<std::int32_t>(TextFinder(what, cs).find(s, start - 1) + 1));
}

// InStrB([start,] string1, string2[, compare]): positions in bytes.
Variant fnInStrB(Context& ctx, Args a) {
    std::vector<Variant> args;
    std::vector<Variant*> refs;
    args.reserve(static_cast<size_t>(a.size()));
    for (int i = 0; i < a.size(); ++i)
        args.push_back(a[i]);
    const bool hasStart = a.size() >= 3;
    if (hasStart && !a[0].isNull()) {
        const std::int32_t start = a[0].toLong();
        if (start < 1)
            raise(err::InvalidCall);
        args[0] = Variant((start - 1) / 2 + 1);
    }
    for (Variant& v : args)
        refs.push_back(&v);
    const Variant found = fnInStr(ctx, Args(refs.data(), a.size()));
    if (found.isNull() || found.longValue() == 0)
        return found;
    return Variant((found.longValue() - 1) * 2 + 1);
}

// InStrRev(string1, string2[, start[, compare]])
Variant fnInStrRev(Context&, Args a) {
    const std::int32_t start = lib::longArg(a, 2, -1);
    if (start == 0 || start < -1)
        raise(err::InvalidCall);
    const Qt::CaseSensitivity cs = compareArg(a, 3);
    const QString s = a[0].toString(); // Null is error 94
    const QString what = a[1].toString();
    const qsizetype end = start == -1 ? s.size() : start; // the match must end by here
    if (s.isEmpty() || end > s.size())
        return Variant(std::int32_t(0));
    if (what.isEmpty())
        return Variant(static_cast<std::int32_t>(end));
    const qsizetype last = end - what.size();
    if (last < 0)
        return Variant(std::int32_t(0));
    return Variant(static_cast<std::int32_t>(s.lastIndexOf(what, last, cs) + 1));
}

// Replace(expression, find, replacewith[, start[, count[, compare]]]): the result begins at
// `start`.
Variant fnReplace(Context&, Args a) {
    const QString s = a[0].toString();
    const QString what = a[1].toString();
    const QString with = a[2].toString();
    const std::int32_t start = lib::longArg(a, 3, 1);
    const std::int32_t count = lib::longArg(a, 4, -1);
    if (start < 1 || count < -1)
        raise(err::InvalidCall);
    const Qt::CaseSensitivity cs = compareArg(a, 5);
    if (start > s.size())
        return Variant(QString());
    const QStringView tail = QStringView(s).sliced(start - 1);
    const std::vector<qsizetype> found =
        what.isEmpty() ? std::vector<qsizetype>() : TextFinder(what, cs).findAll(tail, count);
    if (found.empty())
        return Variant(start == 1 ? s : tail.toString());
    const qsizetype length = tail.size() + qsizetype(found.size()) * (with.size() - what.size());
    checkStringLength(length);
    QString out(length, Qt::Uninitialized);
    QChar* to = out.data();
    qsizetype from = 0;
    for (const qsizetype at : found) {
        to = lib::copyChars(tail.sliced(from, at - from), to);
        to = lib::copyChars(with, to);
        from = at + what.size();
    }
    lib::copyChars(tail.sliced(from), to);
    return Variant(std::move(out));
}

Variant fnStrComp(Context&, Args a) {
    const Qt::CaseSensitivity cs = compareArg(a, 2);
    if (a[0].isNull() || a[1].isNull())
        return Variant::null();
    const int c = QString::compare(a[0].toString(), a[1].toString(), cs);
    return lib::integer(c < 0 ? -1 : c > 0 ? 1 : 0);
}

// Null is error 94 (toString raises it).
Variant fnEscape(Context&, Args a) {
    return Variant(convert::escape(a[0].toString()));
}

Variant fnUnescape(Context&, Args a) {
    return Variant(convert::unescape(a[0].toString()));
}

} // namespace

void registerStringBuiltins(BuiltinRegistry& r) {
    lib::addFunctions(r, {
                             {"Asc", 1, 1, fnAsc},
                             {"AscB", 1, 1, fnAscB},
                             {"AscW", 1, 1, fnAscW},
                             {"Chr", 1, 1, fnChr},
                             {"ChrB", 1, 1, fnChrB},
                             {"ChrW", 1, 1, fnChrW},
                             {"InStr", 2, 4, fnInStr},
                             {"InStrRev", 2, 4, fnInStrRev},
                             {"LCase", 1, 1, fnLCase},
                             {"UCase", 1, 1, fnUCase},
                             {"Left", 2, 2, fnLeft},
                             {"Right", 2, 2, fnRight},
                             {"Mid", 2, 3, fnMid},
                             {"LeftB", 2, 2, fnLeftB},
                             {"RightB", 2, 2, fnRightB},
                             {"MidB", 2, 3, fnMidB},
                             {"InStrB", 2, 4, fnInStrB},
                             {"Len", 1, 1, fnLen},
                             {"LenB", 1, 1, fnLenB},
                             {"LTrim", 1, 1, fnLTrim},
                             {"RTrim", 1, 1, fnRTrim},
                             {"Trim", 1, 1, fnTrim},
                             {"Replace", 3, 6, fnReplace},
                             {"Space", 1, 1, fnSpace},
                             {"String", 2, 2, fnString},
                             {"StrComp", 2, 3, fnStrComp},
                             {"StrReverse", 1, 1, fnStrReverse},
                             {"Escape", 1, 1, fnEscape},
                             {"Unescape", 1, 1, fnUnescape},
                         });
}

} // namespace rv::vbs
