// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/file_channel.h"

#include "vbscript/code_page.h"
#include "vbscript/file_errors.h"

#include <QSaveFile>
#include <QStringEncoder>

#include <cerrno>

namespace rv::vbs {

namespace {

constexpr qint64 kChunk = 1 << 16;

} // namespace

FileChannel::FileChannel(std::unique_ptr<QFileDevice> file, TextFormat format)
    : file_(std::move(file)), format_(format) {}

void FileChannel::chooseDecoder(QByteArray& firstBytes) {
    started_ = true;
    if (firstBytes.startsWith("\xFF\xFE")) {
        utf16_.emplace(QStringDecoder::Utf16LE);
        firstBytes.remove(0, 2);
    } else if (firstBytes.startsWith("\xFE\xFF")) {
        utf16_.emplace(QStringDecoder::Utf16BE);
        firstBytes.remove(0, 2);
    } else if (format_ == TextFormat::Unicode) {
        utf16_.emplace(QStringDecoder::Utf16LE);
    }
}

bool FileChannel::read(QString& text) {
    QByteArray bytes = file_->read(kChunk);
    if (bytes.isEmpty()) {
        if (file_->error() != QFileDevice::NoError)
            raise(err::DeviceIoError);
        return false;
    }
    if (!started_)
        chooseDecoder(bytes);
    if (utf16_)
        text += (*utf16_)(bytes);
    else
        codepage::decode(bytes, text);
    return true;
}

void FileChannel::write(QStringView text) {
    if (format_ == TextFormat::Unicode) {
        QStringEncoder encoder(QStringEncoder::Utf16LE);
        pending_ += encoder(text);
    } else if (!codepage::encode(text, pending_)) {
        raise(err::InvalidCall);
    }
    if (pending_.size() >= kChunk)
        flush();
}

void FileChannel::writeByteOrderMark() {
    pending_ += "\xFF\xFE";
}

void FileChannel::flush() {
    if (pending_.isEmpty())
        return;
    const bool whole = file_->write(pending_) == pending_.size() && file_->flush();
    const int error = errno;
    pending_.clear();
    if (whole)
        return;
    // A file being replaced keeps its old content: nothing of this stream reaches it.
    if (auto* save = dynamic_cast<QSaveFile*>(file_.get()))
        save->cancelWriting();
    raise(fileErrorOf(error, err::DeviceIoError));
}

void FileChannel::close() {
    if (!file_->isOpen())
        return;
    flush();
    if (auto* save = dynamic_cast<QSaveFile*>(file_.get())) {
        if (!save->commit())
            raiseLastFileError(err::DeviceIoError);
        return;
    }
    file_->close();
}

} // namespace rv::vbs
