// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/error.h"
#include "document/send_plugin.h"
#include "qt_print.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace rv::test {

// Bytes written as hex pairs, blanks ignored: "54 50 46 30".
inline QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The message of the rv::Error the call throws, or "(no error)".
inline QString errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const rv::Error& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

inline QString errorClassOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const rv::Error& error) {
        return error.className();
    }
    return QStringLiteral("(no error)");
}

// A plug-in with a bit of everything: items, sub items, images, non-ASCII strings.
std::unique_ptr<rv::TSendPlugIn> richPlugIn();

} // namespace rv::test
