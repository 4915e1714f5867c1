// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The TextStream object: sequential reading or writing of text through a TextChannel, with
// the position as Line and Column (both from 1). FileSystemObject's files, the console host's
// StdIn, StdOut and StdErr and the streams of a program started with Exec are all this class.
// Reading recognises CR LF and LF as line ends; a lone CR stays in the text.

#include "vbscript/dispatch.h"
#include "vbscript/text_channel.h"

#include <memory>

namespace rv::vbs {

class TextStream final : public DispatchObject {
public:
    enum class Mode { Read, Write };
    TextStream(std::unique_ptr<TextChannel> channel, Mode mode);
    // Closes the channel when the script did not: what was written is kept.
    ~TextStream() override;

    // Reading; error 62 at the end of the stream, 54 on a stream opened for writing.
    QString read(qsizetype count);
    QString readLine();
    QString readAll();
    void skip(qsizetype count);
    void skipLine();
    bool atEndOfStream();
    bool atEndOfLine();
    // Writing; error 54 on a stream opened for reading.
    void write(QStringView text);
    void writeLine(QStringView text);
    void writeBlankLines(int count);
    void close();
    std::int32_t line() const noexcept { return line_; }
    std::int32_t column() const noexcept { return column_; }

private:
    static const MemberTable& members();
    void requireOpen(Mode mode) const;
    // Makes at least `count` characters available after the position, when the input has
    // them; false when it has fewer.
    bool ensure(qsizetype count);
    // The position of the next LF, reading on as needed; -1 when the input ends first.
    qsizetype findLineFeed();
    QString take(qsizetype count);
    void count(QStringView text);

    std::unique_ptr<TextChannel> channel_;
    Mode mode_;
    bool closed_ = false;
    bool inputEnded_ = false;
    QString buffer_;
    qsizetype position_ = 0;
    std::int32_t line_ = 1;
    std::int32_t column_ = 1;
};

} // namespace rv::vbs
