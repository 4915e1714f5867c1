// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/fso_paths.h"

#include "vbscript/errors.h"

#include <QDir>
#include <QRegularExpression>

namespace rv::vbs::fso {

namespace {

bool isSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

bool hasDriveLetter(const QString& path) {
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() &&
           path[0].unicode() < 0x80;
}

bool isNetworkName(const QString& path) {
    return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);
}

// The path without the separators at its end (a lone root stays).
QString withoutTrailingSeparators(QString path) {
    while (path.size() > 1 && isSeparator(path.back()))
        path.chop(1);
    return path;
}

qsizetype lastSeparator(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (isSeparator(path[i]))
            return i;
    return -1;
}

} // namespace

bool isLocal(const QString& path) {
    return !hasDriveLetter(path) && !isNetworkName(path);
}

QString localPath(const QString& path) {
    if (path.isEmpty())
        raise(err::InvalidCall);
    if (!isLocal(path))
        raise(err::PathNotFound);
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return local;
}

QString absolutePath(const QString& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(localPath(path)));
}

QString fileName(const QString& path) {
    const QString trimmed = withoutTrailingSeparators(path);
    if (trimmed.size() == 1 && isSeparator(trimmed[0]))
        return {};
    return trimmed.mid(lastSeparator(trimmed) + 1);
}

QString baseName(const QString& path) {
    const QString name = fileName(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString extensionName(const QString& path) {
    const QString name = fileName(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString parentFolderName(const QString& path) {
    const QString trimmed = withoutTrailingSeparators(path);
    qsizetype at = lastSeparator(trimmed);
    if (at < 0 || trimmed.size() == 1)
        return {};
    while (at > 0 && isSeparator(trimmed[at - 1]))
        --at;
    return at == 0 ? trimmed.left(1) : trimmed.left(at);
}

QString buildPath(const QString& path, const QString& name) {
    if (path.isEmpty())
        return name;
    if (isSeparator(path.back()) || (!name.isEmpty() && isSeparator(name.front())))
        return path + name;
    return path + QLatin1Char('/') + name;
}

bool endsWithSeparator(const QString& path) {
    return !path.isEmpty() && isSeparator(path.back());
}

bool hasWildcards(const QString& path) {
    const QString name = fileName(path);
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

QStringList entries(const QString& folder, EntryKind kind) {
    const QDir::Filters filters = (kind == EntryKind::Files ? QDir::Files : QDir::Dirs) |
                                  QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(filters, QDir::Name))
        paths << dir.absoluteFilePath(name);
    return paths;
}

QStringList matchingEntries(const QString& folder, const QString& pattern, EntryKind kind) {
    const QString wildcard = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(wildcard));
    const bool dotNames = pattern.startsWith(QLatin1Char('.'));
    QStringList paths;
    for (const QString& path : entries(folder, kind)) {
        const QString name = fileName(path);
        if ((dotNames || !name.startsWith(QLatin1Char('.'))) && match.match(name).hasMatch())
            paths << path;
    }
    return paths;
}

} // namespace rv::vbs::fso
