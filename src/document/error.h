// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace rv {

// The error every action of the system raises: a class name that names the kind of failure
// ("EReadError", "EFOpenError", "EOleException", ...) and the system's own message text.
// Both are shown to the user, so the message is never reworded on the way up.
class Error : public std::exception {
public:
    Error(QString className, QString message);

    const QString& className() const noexcept { return m_className; }
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_className;
    QString m_message;
    QByteArray m_what;
};

// Input echoed in a message (a key, a name, a path): a long one is shown by its start, an
// ellipsis and its length, so that a message stays readable whatever the input holds.
QString shortenedForMessage(const QString& text);

// Fills the placeholders of a system format ("%s", "%d") in order, as the formats of the
// system's messages are written.
QString formatMessage(const QString& format, const QStringList& arguments);

} // namespace rv
