// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/shell_process.h"

#include "vbscript/errors.h"
#include "vbscript/fso_paths.h"
#include "vbscript/shell_command.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace rv::vbs::shell {

namespace {

constexpr std::int32_t kFileNotFound = std::int32_t(0x80070002u);

bool isCommandInterpreter(const QString& program) {
    const QString name = fso::fileName(program).toLower();
    return name == QLatin1String("cmd") || name == QLatin1String("cmd.exe") ||
           program.contains(QLatin1String("%comspec%"), Qt::CaseInsensitive);
}

// The path of an executable program, or nothing.
QString executable(const QString& program) {
    if (!fso::isLocal(program))
        return {};
    const QString local = fso::localPath(program);
    if (!local.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(local);
    const QFileInfo info(local);
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

// A document or a web address for the default application, or nothing.
QString openable(const QString& target) {
    const QUrl url(target);
    if (url.isValid() && url.scheme().size() > 1 &&
        (target.contains(QLatin1String("://")) || url.scheme() == QLatin1String("mailto")))
        return target;
    if (!fso::isLocal(target))
        return {};
    const QFileInfo file(fso::localPath(target));
    return file.exists() ? file.absoluteFilePath() : QString();
}

} // namespace

void raiseProgramNotFound() {
    throw ScriptError(kFileNotFound, QStringLiteral("The system cannot find the file specified."));
}

ProgramCall programCall(const QString& command) {
    QStringList parts = splitCommandLine(expandEnvironmentStrings(command));
    if (parts.isEmpty())
        raise(err::InvalidCall);
    const QString program = parts.takeFirst();
    if (isCommandInterpreter(program))
        throw ScriptError(kFileNotFound,
                          QStringLiteral("The command interpreter (cmd, %COMSPEC%) is not "
                                         "available on this system: name the program itself"));
    if (const QString path = executable(program); !path.isEmpty())
        return {path, parts};
    const QString document = openable(program);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (document.isEmpty() || opener.isEmpty() || !parts.isEmpty())
        raiseProgramNotFound();
    return {opener, {document}};
}

} // namespace rv::vbs::shell
