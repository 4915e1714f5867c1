// SPDX-License-Identifier: GPL-3.0-or-later
// Table-driven script tests: every .vbs file under tests/vbscript/scripts/ (one folder per
// feature or built-in family) is a test case. The script runs in the console host
// (`rvplg vbs`), and comment lines in it state what must happen:
//
//   '> text      the next line the script must print (WScript.Echo, MsgBox); in order, all
//                of them, nothing else. `'>` alone expects an empty line.
//   '< text      a line of standard input (InputBox reads them in order).
//   '! N L C     the run must end with error number N at line L (from 1), column C (from 0)
//                after printing the '> lines; without it the run must succeed.
//
// Each script runs in a fresh temporary folder of its own, which is also its current folder,
// home (HOME) and temporary folder (TMPDIR): scripts that make files and
// folders touch nothing else, and the folder goes when the case ends.
//
// Example (tests/vbscript/scripts/errors/division.vbs):
//
//   WScript.Echo 1 + 1
//   '> 2
//   x = 1 / 0
//   '! 11 3 0

#include "cli/command_vbs.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Expectation {
    QStringList output;
    QString input;
    bool expectError = false;
    int number = 0;
    int line = 0;
    int column = 0;
};

QString scriptsDir() {
    return QStringLiteral(RV_SOURCE_DIR "/tests/vbscript/scripts");
}

std::vector<std::string> scriptFiles() {
    std::vector<std::string> files;
    QDirIterator it(scriptsDir(), {QStringLiteral("*.vbs")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.push_back(QDir(scriptsDir()).relativeFilePath(it.next()).toStdString());
    std::sort(files.begin(), files.end());
    return files;
}

Expectation expectationsOf(const QString& text) {
    Expectation e;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1String("'>")))
            e.output << line.mid(2).remove(0,
                                           line.size() > 2 && line[2] == QLatin1Char(' ') ? 1 : 0);
        else if (line.startsWith(QLatin1String("'<")))
            e.input += line.mid(3) + QLatin1Char('\n');
        else if (line.startsWith(QLatin1String("'!"))) {
            const QStringList parts = line.mid(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            e.expectError = true;
            e.number = parts.value(0).toInt();
            e.line = parts.value(1).toInt();
            e.column = parts.value(2).toInt();
        }
    }
    return e;
}

int field(const QString& errText, const char* pattern) {
    const auto m = QRegularExpression(QLatin1String(pattern)).match(errText);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The folder a script runs in, set up as its home, temporary and current folder while it
// lives; the process's settings come back afterwards.
class ScratchHome {
public:
    ScratchHome() : previousFolder_(QDir::currentPath()) {
        for (const char* name : kVariables) {
            saved_.push_back(qgetenv(name));
            wasSet_.push_back(qEnvironmentVariableIsSet(name));
            qputenv(name, folder_.path().toLocal8Bit());
        }
        QDir::setCurrent(folder_.path());
    }
    ~ScratchHome() {
        QDir::setCurrent(previousFolder_);
        for (size_t i = 0; i < std::size(kVariables); ++i) {
            if (wasSet_[i])
                qputenv(kVariables[i], saved_[i]);
            else
                qunsetenv(kVariables[i]);
        }
    }
    bool isValid() const { return folder_.isValid(); }

private:
    static constexpr const char* kVariables[] = {"HOME", "TMPDIR", "XDG_CONFIG_HOME",
                                                 "XDG_DATA_HOME"};
    QTemporaryDir folder_;
    QString previousFolder_;
    std::vector<QByteArray> saved_;
    std::vector<bool> wasSet_;
};

class ScriptTest : public testing::TestWithParam<std::string> {};

TEST_P(ScriptTest, Runs) {
    const QString path = scriptsDir() + QLatin1Char('/') + QString::fromStdString(GetParam());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Expectation want = expectationsOf(QString::fromUtf8(f.readAll()));

    const ScratchHome home;
    ASSERT_TRUE(home.isValid());
    QString outText, errText, inText = want.input;
    QTextStream out(&outText), err(&errText), in(&inText);
    const int status = rv::cli::runVbsCommand({path}, out, err, in);
    out.flush();
    err.flush();

    QStringList got = outText.split(QLatin1Char('\n'));
    if (!got.isEmpty() && got.back().isEmpty())
        got.removeLast();
    EXPECT_EQ(got.join(QLatin1Char('\n')).toStdString(),
              want.output.join(QLatin1Char('\n')).toStdString());
    if (want.expectError) {
        EXPECT_EQ(status, 1);
        EXPECT_EQ(field(errText, "Number: (-?\\d+)"), want.number) << errText.toStdString();
        EXPECT_EQ(field(errText, "Line: (\\d+)"), want.line) << errText.toStdString();
        EXPECT_EQ(field(errText, "Column: (\\d+)"), want.column) << errText.toStdString();
    } else {
        EXPECT_EQ(status, 0) << errText.toStdString();
    }
}

std::string caseName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.size() - 4);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest, testing::ValuesIn(scriptFiles()), caseName);

} // namespace
