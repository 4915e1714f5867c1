// SPDX-License-Identifier: GPL-3.0-or-later
// Widget tests need an application object before the first test runs.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Also when CTest lists the cases, which it does without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
