// SPDX-License-Identifier: GPL-3.0-or-later
// With Rivelin's service file installed, the bus starts the host: this program's bus finds the
// service file under its XDG data folder, and its link is given no program to fall back on.

#include "host_link_fixture.h"

#include "scripting/host_link.h"

namespace rv::scripting {
namespace {

using HostLinkActivationTest = testing::HostFixture;

TEST_F(HostLinkActivationTest, TheBusStartsTheHostFromItsServiceFile) {
    HostLinkOptions options;
    options.start.program = QStringLiteral("/nonexistent/rivelin-host");
    HostLink link(options);
    EXPECT_TRUE(testing::hostRunning());
    // The service file starts the host with a plug-ins folder of its own.
    EXPECT_EQ(link.plugInsFolder(), QStringLiteral(RV_ACTIVATION_PLUGINS_FOLDER));
}

} // namespace
} // namespace rv::scripting
