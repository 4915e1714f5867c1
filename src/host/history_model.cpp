// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/history_model.h"

#include <QColor>
#include <QTimer>

namespace rv::host {

namespace {

// A row per call, shown at once, would cost more than the call itself.
constexpr int batchDelayMs = 100;

} // namespace

QString shownText(const QString& text) {
    if (text.size() <= HistoryModel::maxShownLength)
        return text;
    return text.left(HistoryModel::maxShownLength) + QChar(0x2026);
}

HistoryModel::HistoryModel(QStringList headers, QString timeFormat, qsizetype capacity,
                           QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)), timeFormat_(std::move(timeFormat)),
      rows_(capacity), pending_(capacity), batchTimer_(new QTimer(this)) {
    batchTimer_->setSingleShot(true);
    batchTimer_->setInterval(batchDelayMs);
    connect(batchTimer_, &QTimer::timeout, this, &HistoryModel::flush);
}

void HistoryModel::append(HistoryRow row) {
    pending_.append(std::move(row));
    if (!batchTimer_->isActive())
        batchTimer_->start();
}

void HistoryModel::flush() {
    batchTimer_->stop();
    if (pending_.isEmpty())
        return;
    droppedPending_ += pending_.dropped();
    const qsizetype excess = rows_.size() + pending_.size() - rows_.capacity();
    if (excess > 0) {
        beginRemoveRows({}, 0, int(excess - 1));
        rows_.dropOldest(excess);
        endRemoveRows();
    }
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(pending_.size()) - 1);
    for (qsizetype i = 0; i < pending_.size(); ++i)
        rows_.append(pending_.at(i));
    endInsertRows();
    pending_ = History<HistoryRow>(rows_.capacity());
    emit flushed();
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(headers_.size()) + 1;
}

QString HistoryModel::cellText(const HistoryRow& row, int column) const {
    return column == 0 ? row.time.toString(timeFormat_) : shownText(row.cells.value(column - 1));
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const HistoryRow& row = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return cellText(row, index.column());
    case Qt::ForegroundRole:
        return row.failed ? QVariant(QColor(Qt::darkRed)) : QVariant();
    default:
        return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? tr("Time") : headers_.value(section - 1);
}

} // namespace rv::host
