// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/problems_pane.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>

namespace rv::app {

namespace {

constexpr int kSeverityWidth = 80;
constexpr int kMessageWidth = 420;
constexpr int kIconSize = 16;
constexpr int kBadgeSize = 9;

} // namespace

QString ProblemPlaceText(const SourcePlace& place) {
    const QString section = check::PlaceName(place);
    return place.line > 0 ? QStringLiteral("%1, line %2").arg(section).arg(place.line) : section;
}

QIcon SeverityIcon(check::Severity severity) {
    switch (severity) {
    case check::Severity::Error:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    case check::Severity::Warning:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case check::Severity::Hint:
        break;
    }
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
}

// The badge covers only a corner, so the item's own picture stays recognisable.
QIcon BadgedIcon(const QIcon& base, check::Severity severity) {
    QPixmap pixmap = base.pixmap(kIconSize, kIconSize);
    if (pixmap.isNull()) {
        pixmap = QPixmap(kIconSize, kIconSize);
        pixmap.fill(Qt::transparent);
    }
    QPainter painter(&pixmap);
    const QRect corner(kIconSize - kBadgeSize, kIconSize - kBadgeSize, kBadgeSize, kBadgeSize);
    painter.drawPixmap(corner, SeverityIcon(severity).pixmap(kBadgeSize, kBadgeSize));
    return QIcon(pixmap);
}

ProblemsPane::ProblemsPane(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(3);
    setHeaderLabels(
        {QStringLiteral("Severity"), QStringLiteral("Message"), QStringLiteral("Place")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->resizeSection(int(ProblemColumn::Severity), kSeverityWidth);
    header()->resizeSection(int(ProblemColumn::Message), kMessageWidth);
    header()->setStretchLastSection(true);
    // Activation is a double click or Return (a single click where the style says so).
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* row) {
        const int index = indexOfTopLevelItem(row);
        if (index >= 0 && std::size_t(index) < m_places.size())
            emit PlaceChosen(m_places[std::size_t(index)]);
    });
}

void ProblemsPane::SetProblems(const check::Problems& problems) {
    setUpdatesEnabled(false);
    clear();
    m_places.clear();
    QList<QTreeWidgetItem*> rows;
    for (const check::Problem& problem : problems) {
        auto* row =
            new QTreeWidgetItem({check::SeverityName(problem.severity),
                                 QStringLiteral("%1 [%2]").arg(problem.message, problem.check),
                                 ProblemPlaceText(problem.place)});
        row->setIcon(int(ProblemColumn::Severity), SeverityIcon(problem.severity));
        row->setToolTip(int(ProblemColumn::Message), problem.message);
        rows << row;
        m_places.push_back(problem.place);
    }
    addTopLevelItems(rows);
    setUpdatesEnabled(true);
}

} // namespace rv::app
