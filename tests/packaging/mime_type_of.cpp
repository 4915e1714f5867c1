// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the MIME type that the shared-mime-info database gives each file named on the command
// line, one per line, by name and content as Qt (and so the editor's file dialogs) reads the
// database from the XDG data folders.

#include <QCoreApplication>
#include <QMimeDatabase>

#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QMimeDatabase database;
    for (const QString& path : QCoreApplication::arguments().mid(1))
        std::printf("%s\n", qPrintable(database.mimeTypeForFile(path).name()));
    return 0;
}
