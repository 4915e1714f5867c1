// SPDX-License-Identifier: GPL-3.0-or-later
// Correct code gives no reports: the sample plug-ins, and every script of the VBScript tests
// that runs without error (those without a '! line) as `rvplg vbs` runs it.

#include "check/plugin_check.h"
#include "check_support.h"
#include "cli/command_vbs.h"
#include "document/send_plugin.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace rv::check {
namespace {

using test::Describe;
using test::SampleModel;

TEST(CleanCode, SamplesHaveNoProblems) {
    for (const char* name : {"demo.rvplg", "send-selection.rvplg"}) {
        TSendPlugIn plugIn;
        plugIn.LoadFromFile(QStringLiteral(RV_SOURCE_DIR "/resources/samples/") +
                            QLatin1StringView(name));
        const Problems problems = CheckPlugIn(plugIn, SampleModel());
        EXPECT_TRUE(problems.empty()) << name << "\n" << qPrintable(Describe(problems));
    }
}

TEST(CleanCode, ScriptsThatRunWithoutErrorHaveNoFaults) {
    const QString folder = QStringLiteral(RV_SOURCE_DIR "/tests/vbscript/scripts");
    ObjectModel model = test::LoadSampleModel(); // the console host adds WScript to it
    const HostProfile host = ConsoleHost(model, cli::wscriptMemberNames(), false);
    const QStringList faults = {QStringLiteral("syntax"),         QStringLiteral("undeclared"),
                                QStringLiteral("unknown-member"), QStringLiteral("arguments"),
                                QStringLiteral("read-only"),      QStringLiteral("set")};
    int checked = 0;
    QDirIterator it(folder, {QStringLiteral("*.vbs")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        if (text.contains(QStringLiteral("\n'!")) || text.startsWith(QStringLiteral("'!")))
            continue;
        ++checked;
        for (const Problem& problem : CheckScriptFile(text, model, host))
            EXPECT_FALSE(faults.contains(problem.check))
                << qPrintable(file.fileName()) << ": " << qPrintable(Describe(problem));
    }
    EXPECT_GT(checked, 30);
}

} // namespace
} // namespace rv::check
