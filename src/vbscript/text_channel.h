// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a TextStream's characters come from or go to: a file in one of its formats, the
// console, a child process's pipe. The stream keeps the reading position, Line and Column;
// a channel only moves text.

#include <QString>
#include <QStringView>

namespace rv::vbs {

class TextChannel {
public:
    virtual ~TextChannel() = default;

    // Appends the next piece of input to `text`; false at the end of the input.
    virtual bool read(QString& text) = 0;
    // Raises the script error of a failed write (61 when the disk is full).
    virtual void write(QStringView text) = 0;
    // Ends the channel: what was written is kept, or the write fails with its error.
    virtual void close() = 0;
    // What WriteLine ends a line with.
    virtual QStringView lineBreak() const = 0;
};

} // namespace rv::vbs
