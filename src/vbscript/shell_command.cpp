// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/shell_command.h"

#include <QDir>
#include <QProcessEnvironment>

namespace rv::vbs::shell {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The program: up to the next blank, or between quotes.
QString takeProgram(const QString& command, qsizetype& at) {
    QString program;
    bool quoted = false;
    for (; at < command.size(); ++at) {
        const QChar c = command[at];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (isBlank(c) && !quoted)
            break;
        else
            program += c;
    }
    return program;
}

// One argument from `at`, which is at its first character.
QString takeArgument(const QString& command, qsizetype& at) {
    QString argument;
    bool quoted = false;
    while (at < command.size() && (quoted || !isBlank(command[at]))) {
        qsizetype backslashes = 0;
        while (at < command.size() && command[at] == QLatin1Char('\\')) {
            ++backslashes;
            ++at;
        }
        if (at < command.size() && command[at] == QLatin1Char('"')) {
            argument += QString(backslashes / 2, QLatin1Char('\\'));
            if (backslashes % 2 == 1) {
                argument += QLatin1Char('"');
            } else if (quoted && at + 1 < command.size() && command[at + 1] == QLatin1Char('"')) {
                argument += QLatin1Char('"');
                ++at;
            } else {
                quoted = !quoted;
            }
            ++at;
            continue;
        }
        argument += QString(backslashes, QLatin1Char('\\'));
        if (at < command.size() && (quoted || !isBlank(command[at])))
            argument += command[at++];
    }
    return argument;
}

std::optional<QString> windowsMeaning(const QString& name) {
    const QString upper = name.toUpper();
    if (upper == QLatin1String("TEMP") || upper == QLatin1String("TMP"))
        return QDir::tempPath();
    if (upper == QLatin1String("USERPROFILE"))
        return QDir::homePath();
    if (upper == QLatin1String("USERNAME")) {
        const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
        if (!user.isEmpty())
            return user;
    }
    return std::nullopt;
}

} // namespace

QStringList splitCommandLine(const QString& command) {
    QStringList parts;
    qsizetype at = 0;
    while (at < command.size() && isBlank(command[at]))
        ++at;
    if (at == command.size())
        return parts;
    parts << takeProgram(command, at);
    for (;;) {
        while (at < command.size() && isBlank(command[at]))
            ++at;
        if (at == command.size())
            return parts;
        parts << takeArgument(command, at);
    }
}

std::optional<QString> environmentValue(const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    if (qEnvironmentVariableIsSet(name.toLocal8Bit().constData()))
        return qEnvironmentVariable(name.toLocal8Bit().constData());
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& key : environment.keys())
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return environment.value(key);
    return windowsMeaning(name);
}

QString expandEnvironmentStrings(const QString& text) {
    QString result;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('%'), at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('%'), open + 1);
        if (close < 0) {
            result += QStringView(text).mid(at);
            break;
        }
        result += QStringView(text).mid(at, open - at);
        const std::optional<QString> value = environmentValue(text.mid(open + 1, close - open - 1));
        if (value) {
            result += *value;
            at = close + 1;
        } else {
            // Not a variable: keep the first % and look for one from the second.
            result += QLatin1Char('%');
            at = open + 1;
            if (at == close) {
                result += QLatin1Char('%');
                ++at;
            }
        }
    }
    return result;
}

} // namespace rv::vbs::shell
