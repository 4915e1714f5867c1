// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/muted_stderr.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace rv {

StandardErrorMuted::StandardErrorMuted() {
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0)
        return;
    m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (m_saved >= 0 && ::dup2(null, STDERR_FILENO) < 0) {
        ::close(m_saved);
        m_saved = -1;
    }
    ::close(null);
}

StandardErrorMuted::~StandardErrorMuted() {
    if (m_saved < 0)
        return;
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
}

} // namespace rv
