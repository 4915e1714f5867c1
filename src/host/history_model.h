// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A history shown in the host's window (the call log, the texts plug-ins sent): a table model
// over a bounded history of rows. Rows arrive one by one and are added in batches shortly
// after, at the end; when the bound is reached the oldest rows go in one step. Long texts are
// shown shortened, and a tool tip is made only when the view asks for it.

#include "host/history.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QStringList>

class QTimer;

namespace rv::host {

struct HistoryRow {
    QDateTime time;
    QStringList cells; // the columns after the time
    bool failed = false;
};

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The longest text a cell shows; longer ones end in an ellipsis.
    static constexpr qsizetype maxShownLength = 64 * 1024;

    // `headers` names the columns after "Time"; `timeFormat` writes the time of a row.
    HistoryModel(QStringList headers, QString timeFormat, qsizetype capacity,
                 QObject* parent = nullptr);

    // Takes a row; it shows with the next batch.
    void append(HistoryRow row);
    // Shows the rows taken so far at once (the batch timer calls this).
    void flush();
    const QString& timeFormat() const { return timeFormat_; }
    // Rows no longer kept: dropped at the bound, or before they were ever shown.
    qint64 dropped() const { return rows_.dropped() + droppedPending_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // A batch went in (and perhaps the oldest rows out).
    void flushed();

private:
    QString cellText(const HistoryRow& row, int column) const;

    QStringList headers_;
    QString timeFormat_;
    History<HistoryRow> rows_;
    History<HistoryRow> pending_;
    qint64 droppedPending_ = 0;
    QTimer* batchTimer_;
};

// The text as a cell shows it: at most maxShownLength characters.
QString shownText(const QString& text);

} // namespace rv::host
