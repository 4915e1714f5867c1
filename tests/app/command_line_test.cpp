// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's command line.

#include "app/command_line.h"

#include <gtest/gtest.h>

namespace rv::app {
namespace {

TEST(CommandLine, Arguments) {
    using A = CommandLine::Action;
    struct Case {
        QStringList arguments;
        A action;
        QString file;
    };
    const Case cases[] = {
        {{}, A::Run, {}},
        {{QStringLiteral("a.rvplg")}, A::Run, QStringLiteral("a.rvplg")},
        {{QStringLiteral("a.rvplg"), QStringLiteral("b.rvplg")}, A::Run, QStringLiteral("a.rvplg")},
        {{QStringLiteral("/Automation"), QStringLiteral("a.rvplg")},
         A::Run,
         QStringLiteral("a.rvplg")},
        {{QStringLiteral("-EMBEDDING")}, A::Run, {}},
        {{QStringLiteral("a.rvplg"), QStringLiteral("/regserver")}, A::Quit, {}},
        {{QStringLiteral("-UnRegServer")}, A::Quit, {}},
        {{QStringLiteral("--help")}, A::Help, {}},
        {{QStringLiteral("--version")}, A::Version, {}},
        {{QStringLiteral("--screenshot")}, A::Error, {}},
        {{QStringLiteral("--view"), QStringLiteral("nowhere")}, A::Error, {}},
        {{QStringLiteral("--bogus")}, A::Error, {}},
        // Qt's own options and their values are not files.
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("a.rvplg")},
         A::Run,
         QStringLiteral("a.rvplg")},
        {{QStringLiteral("-style=Fusion"), QStringLiteral("-reverse"), QStringLiteral("a.rvplg")},
         A::Run,
         QStringLiteral("a.rvplg")},
        {{QStringLiteral("--style"), QStringLiteral("Fusion"), QStringLiteral("a.rvplg")},
         A::Run,
         QStringLiteral("a.rvplg")},
        {{QStringLiteral("a.rvplg"), QStringLiteral("-platform")},
         A::Run,
         QStringLiteral("a.rvplg")},
    };
    for (const Case& c : cases) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, c.action) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(parsed.file, c.file) << c.arguments.join(u' ').toStdString();
    }
    const CommandLine shot = ParseCommandLine(
        {QStringLiteral("--screenshot"), QStringLiteral("out.png"), QStringLiteral("--view"),
         QStringLiteral("images"), QStringLiteral("x.rvplg")});
    EXPECT_EQ(shot.screenshotPath, QStringLiteral("out.png"));
    EXPECT_EQ(shot.screenshotView, QStringLiteral("images"));
    EXPECT_EQ(shot.file, QStringLiteral("x.rvplg"));
}

} // namespace
} // namespace rv::app
