// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/key_state.h"

#include <QGuiApplication>

namespace rv {

namespace {

std::function<bool(int)>& provider() {
    static std::function<bool(int)> current = [](int virtualKey) {
        return virtualKey == VK_CONTROL &&
               QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    };
    return current;
}

} // namespace

bool IsKeyDown(int virtualKey) {
    return provider()(virtualKey);
}

void setKeyStateProvider(std::function<bool(int virtualKey)> provider_) {
    provider() = std::move(provider_);
}

} // namespace rv
