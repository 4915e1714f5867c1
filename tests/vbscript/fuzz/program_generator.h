// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns any string of bytes into a random but well-formed VBScript program: the bytes are the
// generator's choices, so libFuzzer's mutations move through programs that compile and reach
// the run-time (statements, procedures, classes, On Error, Execute, arrays, dictionaries and
// regular expressions) instead of failing in the parser.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace rv::vbs::fuzz {

QString generateProgram(const std::uint8_t* choices, std::size_t size);

} // namespace rv::vbs::fuzz
