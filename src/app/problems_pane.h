// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Problems pane: every problem the checks found in the open plug-in, one a row with its
// severity, message and place ("OnExecute of "Folders/Documents", line 3"). A double click or
// Return on a row asks for its place to be shown.

#include "check/problem.h"

#include <QIcon>
#include <QTreeWidget>

#include <vector>

namespace rv::app {

// The columns of the pane.
enum class ProblemColumn { Severity, Message, Place };

// Where a problem stands, as the pane shows it: the section, and its line when it has one.
QString ProblemPlaceText(const SourcePlace& place);
// The icon of a severity, and an icon with that severity's badge in its lower right corner.
QIcon SeverityIcon(check::Severity severity);
QIcon BadgedIcon(const QIcon& base, check::Severity severity);

class ProblemsPane : public QTreeWidget {
    Q_OBJECT
public:
    explicit ProblemsPane(QWidget* parent = nullptr);

    void SetProblems(const check::Problems& problems);

signals:
    void PlaceChosen(const SourcePlace& place);

private:
    std::vector<SourcePlace> m_places; // by row
};

} // namespace rv::app
