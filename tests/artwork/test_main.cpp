// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <cstdlib>
#include <gtest/gtest.h>

// Icons need a GUI application object; the tests run on the offscreen platform (also when CTest
// lists them), the high-density tests on a screen scaled by RV_TEST_SCALE_FACTOR.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
#ifdef RV_TEST_SCALE_FACTOR
    setenv("QT_SCALE_FACTOR", RV_TEST_SCALE_FACTOR, 1);
#endif
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
