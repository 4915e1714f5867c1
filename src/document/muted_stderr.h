// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Image readers of the system libraries write some failures straight to standard error
// (libpng's "libpng error: Invalid IHDR data"), past Qt's message handler, before the program
// gives its own message about the same failure. While a StandardErrorMuted exists, whatever is
// written to standard error is dropped. Only for the short calls into such a library: another
// thread's output meanwhile would be lost too.

namespace rv {

class StandardErrorMuted {
public:
    StandardErrorMuted();
    ~StandardErrorMuted();
    StandardErrorMuted(const StandardErrorMuted&) = delete;
    StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;

private:
    int m_saved = -1; // the real standard error, or -1 when it could not be set aside
};

} // namespace rv
