// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/text_stream.h"

#include "vbscript/builtins_library.h"

namespace rv::vbs {

namespace {

TextStream& stream(DispatchObject& self) {
    return static_cast<TextStream&>(self);
}

qsizetype countArg(Args a) {
    lib::requireArgs(a, 1);
    const std::int32_t n = a[0].toLong();
    if (n < 0)
        raise(err::InvalidCall);
    return n;
}

// Keeps buffered input from growing without end while a script reads small pieces.
constexpr qsizetype kCompactAt = 1 << 16;

} // namespace

TextStream::TextStream(std::unique_ptr<TextChannel> channel, Mode mode)
    : DispatchObject(members()), channel_(std::move(channel)), mode_(mode) {}

TextStream::~TextStream() {
    if (closed_)
        return;
    try {
        channel_->close();
    } catch (const ScriptError&) {
        // Nobody to tell: a file written through a save keeps its previous content.
    }
}

void TextStream::requireOpen(Mode mode) const {
    if (closed_)
        raise(err::BadFileNameOrNumber);
    if (mode != mode_)
        raise(err::BadFileMode);
}

bool TextStream::ensure(qsizetype count) {
    while (buffer_.size() - position_ < count && !inputEnded_) {
        if (position_ >= kCompactAt) {
            buffer_.remove(0, position_);
            position_ = 0;
        }
        inputEnded_ = !channel_->read(buffer_);
    }
    return buffer_.size() - position_ >= count;
}

qsizetype TextStream::findLineFeed() {
    qsizetype searched = 0; // characters after the position known to hold no LF
    for (;;) {
        const qsizetype at = buffer_.indexOf(QLatin1Char('\n'), position_ + searched);
        if (at >= 0)
            return at;
        searched = buffer_.size() - position_;
        if (!ensure(searched + 1))
            return -1;
    }
}

QString TextStream::take(qsizetype count) {
    QString text = buffer_.mid(position_, count);
    position_ += count;
    return text;
}

void TextStream::count(QStringView text) {
    const qsizetype lastBreak = text.lastIndexOf(QLatin1Char('\n'));
    if (lastBreak < 0) {
        column_ += static_cast<std::int32_t>(text.size());
        return;
    }
    line_ += static_cast<std::int32_t>(text.count(QLatin1Char('\n')));
    column_ = static_cast<std::int32_t>(text.size() - lastBreak);
}

QString TextStream::read(qsizetype count) {
    requireOpen(Mode::Read);
    if (!ensure(1))
        raise(err::InputPastEndOfFile);
    ensure(count);
    QString text = take(std::min(count, buffer_.size() - position_));
    this->count(text);
    return text;
}

QString TextStream::readLine() {
    requireOpen(Mode::Read);
    if (!ensure(1))
        raise(err::InputPastEndOfFile);
    const qsizetype lineFeed = findLineFeed();
    QString text;
    if (lineFeed < 0) {
        text = take(buffer_.size() - position_);
        count(text);
        return text;
    }
    const qsizetype end = lineFeed > position_ && buffer_[lineFeed - 1] == QLatin1Char('\r')
                              ? lineFeed - 1
                              : lineFeed;
    text = take(end - position_);
    position_ = lineFeed + 1;
    ++line_;
    column_ = 1;
    return text;
}

QString TextStream::readAll() {
    requireOpen(Mode::Read);
    if (!ensure(1))
        raise(err::InputPastEndOfFile);
    while (ensure(buffer_.size() - position_ + 1)) {
    }
    QString text = take(buffer_.size() - position_);
    count(text);
    return text;
}

void TextStream::skip(qsizetype count) {
    read(count);
}

void TextStream::skipLine() {
    readLine();
}

bool TextStream::atEndOfStream() {
    requireOpen(Mode::Read);
    return !ensure(1);
}

bool TextStream::atEndOfLine() {
    requireOpen(Mode::Read);
    if (!ensure(1))
        return true;
    const QChar next = buffer_[position_];
    return next == QLatin1Char('\n') || next == QLatin1Char('\r');
}

void TextStream::write(QStringView text) {
    requireOpen(Mode::Write);
    channel_->write(text);
    count(text);
}

void TextStream::writeLine(QStringView text) {
    requireOpen(Mode::Write);
    channel_->write(text);
    channel_->write(channel_->lineBreak());
    ++line_;
    column_ = 1;
}

void TextStream::writeBlankLines(int count) {
    requireOpen(Mode::Write);
    if (count < 0)
        raise(err::InvalidCall);
    for (int i = 0; i < count; ++i)
        writeLine({});
}

void TextStream::close() {
    if (closed_)
        return;
    closed_ = true;
    buffer_.clear();
    channel_->close();
}

const DispatchObject::MemberTable& TextStream::members() {
    static const MemberTable table = [] {
        MemberTable t(QStringLiteral("TextStream"));
        t.method(QStringLiteral("Read"),
                 [](DispatchObject& o, Args a) { return Variant(stream(o).read(countArg(a))); });
        t.method(QStringLiteral("ReadLine"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 0);
            return Variant(stream(o).readLine());
        });
        t.method(QStringLiteral("ReadAll"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 0);
            return Variant(stream(o).readAll());
        });
        t.method(QStringLiteral("Skip"), [](DispatchObject& o, Args a) {
            stream(o).skip(countArg(a));
            return Variant();
        });
        t.method(QStringLiteral("SkipLine"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 0);
            stream(o).skipLine();
            return Variant();
        });
        t.method(QStringLiteral("Write"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 1);
            stream(o).write(a[0].toString());
            return Variant();
        });
        t.method(QStringLiteral("WriteLine"), [](DispatchObject& o, Args a) {
            if (a.size() > 1)
                raise(err::WrongArgumentCount);
            stream(o).writeLine(a.has(0) ? a[0].toString() : QString());
            return Variant();
        });
        t.method(QStringLiteral("WriteBlankLines"), [](DispatchObject& o, Args a) {
            stream(o).writeBlankLines(static_cast<int>(countArg(a)));
            return Variant();
        });
        t.method(QStringLiteral("Close"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 0);
            stream(o).close();
            return Variant();
        });
        t.method(QStringLiteral("AtEndOfStream"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 0);
            return Variant(stream(o).atEndOfStream());
        });
        t.method(QStringLiteral("AtEndOfLine"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 0);
            return Variant(stream(o).atEndOfLine());
        });
        t.method(QStringLiteral("Line"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 0);
            return Variant(stream(o).line());
        });
        t.method(QStringLiteral("Column"), [](DispatchObject& o, Args a) {
            lib::requireArgs(a, 0);
            return Variant(stream(o).column());
        });
        return t;
    }();
    return table;
}

} // namespace rv::vbs
