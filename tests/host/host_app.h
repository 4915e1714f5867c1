#pragma once
// The one QApplication of the host tests (offscreen platform, set by the test environment).

#include <QApplication>

namespace rv::host::testing {

inline QApplication& application() {
    static int argc = 1;
    static char name[] = "host_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

} // namespace rv::host::testing
