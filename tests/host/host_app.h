#pragma once
// The one QApplication of the host tests (offscreen platform, set by the test environment).
// It lives until the process ends and is never destroyed: at exit, Qt's own globals (the
// registry of input devices a shown window creates) may already be gone.

#include <QApplication>

namespace rv::host::testing {

inline QApplication& application() {
    static int argc = 1;
    static char name[] = "host_test";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    return *app;
}

} // namespace rv::host::testing
