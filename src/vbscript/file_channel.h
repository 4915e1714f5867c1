// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text file as a TextStream's channel. ASCII files are in the engine's code page
// (Windows-1252), Unicode files in UTF-16 little-endian. Reading looks for a UTF-16 byte order
// mark first, whatever the format asked: with one the file is read as UTF-16 of that order.
// Lines are written with CR LF, as scripts that split what they wrote on vbCrLf expect.

#include "vbscript/text_channel.h"

#include <QByteArray>
#include <QFileDevice>
#include <QStringDecoder>

#include <memory>
#include <optional>

namespace rv::vbs {

enum class TextFormat { Ascii, Unicode };

class FileChannel final : public TextChannel {
public:
    // `file` is open, for reading or for writing (a QSaveFile is committed on close).
    FileChannel(std::unique_ptr<QFileDevice> file, TextFormat format);

    bool read(QString& text) override;
    // Error 5 for a character an ASCII file cannot hold.
    void write(QStringView text) override;
    void close() override;
    QStringView lineBreak() const override { return u"\r\n"; }
    // Starts a Unicode file with its byte order mark.
    void writeByteOrderMark();

private:
    void chooseDecoder(QByteArray& firstBytes);
    void flush();

    std::unique_ptr<QFileDevice> file_;
    TextFormat format_;
    bool started_ = false; // reading: the byte order mark was looked for
    std::optional<QStringDecoder> utf16_;
    QByteArray pending_;
};

} // namespace rv::vbs
