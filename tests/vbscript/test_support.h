// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt_print.h"
#include "vbscript/convert.h"

#include <QString>

namespace rv::vbs::test {

// Sets the script locale of the test's thread and puts the previous one back.
class LocaleGuard {
public:
    explicit LocaleGuard(int lcid) : previous_(convert::localeId()) { convert::setLocaleId(lcid); }
    ~LocaleGuard() { convert::setLocaleId(previous_); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    int previous_;
};

} // namespace rv::vbs::test
