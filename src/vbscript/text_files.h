// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening text files as TextStream objects: what OpenTextFile, CreateTextFile and
// OpenAsTextStream share. Paths are absolute and local (see fso_paths.h).
// A file written from its start goes through a save: it is replaced when the stream closes
// (or when the script lets go of it), so a write that fails leaves the previous file whole.

#include "vbscript/text_stream.h"

namespace rv::vbs::fso {

inline constexpr int ForReading = 1;
inline constexpr int ForWriting = 2;
inline constexpr int ForAppending = 8;
inline constexpr int TristateUseDefault = -2;
inline constexpr int TristateTrue = -1;
inline constexpr int TristateFalse = 0;

// Errors: 5 for an unknown mode or format, 53 for a missing file (unless `create`), 76 for a
// missing folder, 70 for a folder or a file that may not be opened so.
Ref<TextStream> openTextFile(const QString& path, int ioMode, bool create, int format);
// Errors: 58 for an existing file unless `overwrite`, 70 for a folder or a read-only file,
// 76 for a missing folder.
Ref<TextStream> createTextFile(const QString& path, bool overwrite, bool unicode);

} // namespace rv::vbs::fso
