// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recovery_copy.h"

#include "app/plugin_document.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <csignal>

#include <sys/types.h>

namespace rv::app {

namespace {

const QString kCopySuffix = QStringLiteral(".rvplg");
// Beside each copy, the path of the file it belongs to (empty for a plug-in never saved).
const QString kSourceSuffix = QStringLiteral(".source");
const QString kUntitledPrefix = QStringLiteral("untitled-");

// One copy per file, whichever editor holds it; a plug-in never saved has its editor's own.
QString copyPathFor(const QString& fileName) {
    const QString name =
        fileName.isEmpty()
            ? kUntitledPrefix + QString::number(QCoreApplication::applicationPid())
            : QString::fromLatin1(
                  QCryptographicHash::hash(QFileInfo(fileName).absoluteFilePath().toUtf8(),
                                           QCryptographicHash::Md5)
                      .toHex());
    return QDir(RecoveryCopy::Folder()).filePath(name + kCopySuffix);
}

QString sourcePathOf(const QString& copyPath) {
    return copyPath.chopped(kCopySuffix.size()) + kSourceSuffix;
}

bool writeAtomically(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.commit();
}

// An editor with that process number still runs (and is not this one).
bool otherEditorRuns(const QString& copyName) {
    bool ok = false;
    const qint64 pid = copyName.mid(kUntitledPrefix.size()).toLongLong(&ok);
    return ok && pid != QCoreApplication::applicationPid() && ::kill(pid_t(pid), 0) == 0;
}

std::optional<RecoveryCopy::Found> foundAt(const QString& copyPath) {
    QFile source(sourcePathOf(copyPath));
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    return RecoveryCopy::Found{copyPath, QString::fromUtf8(source.readAll()),
                               QFileInfo(copyPath).lastModified()};
}

} // namespace

RecoveryCopy::RecoveryCopy(PlugInDocument& document, std::function<void()> commitTyping,
                           QObject* parent)
    : QObject(parent), m_document(document), m_commitTyping(std::move(commitTyping)) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMilliseconds);
    connect(&m_delay, &QTimer::timeout, this, &RecoveryCopy::WriteNow);
    connect(&document, &PlugInDocument::contentChanged, this, &RecoveryCopy::ContentChanged);
    connect(&document, &PlugInDocument::modifiedChanged, this, &RecoveryCopy::ContentChanged);
    // Another plug-in or another file: the old copy has nothing left to recover.
    connect(&document, &PlugInDocument::replaced, this, &RecoveryCopy::ContentChanged);
    connect(&document, &PlugInDocument::fileNameChanged, this, &RecoveryCopy::ContentChanged);
}

RecoveryCopy::~RecoveryCopy() {
    Remove();
}

QString RecoveryCopy::Folder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("recovery"));
}

void RecoveryCopy::ContentChanged() {
    if (m_document.IsModified())
        m_delay.start();
    else
        Remove();
}

void RecoveryCopy::WriteNow() {
    m_delay.stop();
    if (m_commitTyping)
        m_commitTyping();
    m_delay.stop(); // what the commit recorded is in this copy
    if (!m_document.IsModified()) {
        Remove();
        return;
    }
    const QString path = copyPathFor(m_document.FileName());
    if (path != m_written)
        Remove();
    // A copy that cannot be written costs nothing but the copy: the editing goes on.
    if (!QDir().mkpath(Folder()) ||
        !writeAtomically(sourcePathOf(path), m_document.FileName().toUtf8()) ||
        !writeAtomically(path, m_document.PlugIn()->SaveToBytes()))
        return;
    m_written = path;
}

void RecoveryCopy::Remove() {
    m_delay.stop();
    if (m_written.isEmpty())
        return;
    QFile::remove(m_written);
    QFile::remove(sourcePathOf(m_written));
    m_written.clear();
}

std::optional<RecoveryCopy::Found> RecoveryCopy::Find(const QString& fileName) {
    if (!fileName.isEmpty()) {
        std::optional<Found> found = foundAt(copyPathFor(fileName));
        const QFileInfo file(fileName);
        if (found && file.exists() && file.lastModified() > found->written) {
            Discard(*found); // saved since, by another editor
            return std::nullopt;
        }
        return found;
    }
    std::optional<Found> newest;
    const QFileInfoList copies = QDir(Folder()).entryInfoList(
        {kUntitledPrefix + QLatin1Char('*') + kCopySuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& copy : copies)
        if (!otherEditorRuns(copy.completeBaseName()))
            if ((newest = foundAt(copy.filePath())))
                break;
    return newest;
}

void RecoveryCopy::Discard(const Found& found) {
    QFile::remove(found.copyPath);
    QFile::remove(sourcePathOf(found.copyPath));
}

} // namespace rv::app
