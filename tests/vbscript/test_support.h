#pragma once

#include "vbscript/convert.h"

#include <QString>

#include <ostream>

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

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
