// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's 8-bit code page, Windows-1252 (Western): Asc and Chr use it for codes 128 to
// 255, and text files opened as ASCII are read and written in it. Every byte has a character,
// so reading a file and writing it back gives the same bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace rv::vbs::codepage {

QChar charFromCode(unsigned char code);
// The code of a character, or '?' for one the code page lacks.
unsigned char codeFromChar(QChar c);

// Appends the characters of `bytes` to `text`.
void decode(QByteArrayView bytes, QString& text);
// Appends the codes of `text` to `bytes`; false, with `bytes` as it was, when a character is
// not in the code page.
bool encode(QStringView text, QByteArray& bytes);

} // namespace rv::vbs::codepage
