// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/text_files.h"

#include "vbscript/file_channel.h"
#include "vbscript/file_errors.h"
#include "vbscript/fso_operations.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace rv::vbs::fso {

namespace {

// A file may be replaced or extended: not a folder, not read-only.
void requireWritable(const QFileInfo& file) {
    if (file.isDir() || isReadOnly(file))
        raise(err::PermissionDenied);
}

Ref<TextStream> stream(std::unique_ptr<QFileDevice> file, TextFormat format, TextStream::Mode mode,
                       bool byteOrderMark) {
    auto channel = std::make_unique<FileChannel>(std::move(file), format);
    if (byteOrderMark)
        channel->writeByteOrderMark();
    return makeRef<TextStream>(std::move(channel), mode);
}

Ref<TextStream> replace(const QString& path, TextFormat format) {
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        raiseLastFileError(err::PermissionDenied);
    return stream(std::move(file), format, TextStream::Mode::Write, format == TextFormat::Unicode);
}

Ref<TextStream> append(const QString& path, TextFormat format) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::Append | QIODevice::Unbuffered))
        raiseLastFileError(err::PermissionDenied);
    const bool empty = file->size() == 0;
    return stream(std::move(file), format, TextStream::Mode::Write,
                  empty && format == TextFormat::Unicode);
}

Ref<TextStream> readFrom(const QString& path, TextFormat format) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        raiseLastFileError(err::PermissionDenied);
    return stream(std::move(file), format, TextStream::Mode::Read, false);
}

TextFormat formatOf(int format) {
    switch (format) {
    case TristateFalse:
    case TristateUseDefault:
        return TextFormat::Ascii;
    case TristateTrue:
        return TextFormat::Unicode;
    default:
        raise(err::InvalidCall);
    }
}

} // namespace

Ref<TextStream> openTextFile(const QString& path, int ioMode, bool create, int format) {
    if (ioMode != ForReading && ioMode != ForWriting && ioMode != ForAppending)
        raise(err::InvalidCall);
    const TextFormat textFormat = formatOf(format);
    const QFileInfo info(path);
    requireExistingFolder(info.absolutePath());
    if (info.isDir())
        raise(err::PermissionDenied);
    if (!info.exists() && !create)
        raise(err::FileNotFound);
    if (ioMode == ForReading) {
        if (!info.exists() && !QFile(path).open(QIODevice::WriteOnly))
            raiseLastFileError(err::PermissionDenied);
        return readFrom(path, textFormat);
    }
    requireWritable(info);
    return ioMode == ForWriting ? replace(path, textFormat) : append(path, textFormat);
}

Ref<TextStream> createTextFile(const QString& path, bool overwrite, bool unicode) {
    const QFileInfo info(path);
    requireExistingFolder(info.absolutePath());
    if (info.exists() && !overwrite)
        raise(err::FileAlreadyExists);
    requireWritable(info);
    return replace(path, unicode ? TextFormat::Unicode : TextFormat::Ascii);
}

} // namespace rv::vbs::fso
