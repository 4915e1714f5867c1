// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace rv {

inline constexpr int VK_CONTROL = 0x11;

// Whether a key (a virtual-key code; VK_CONTROL is the one asked) is held down at this moment.
// Tests replace the answer with setKeyStateProvider.
bool IsKeyDown(int virtualKey);
void setKeyStateProvider(std::function<bool(int virtualKey)> provider);

} // namespace rv
