// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_support.h"

#include "apitree/help_database.h"

namespace rv::check::test {

ObjectModel LoadSampleModel() {
    apitree::HelpDatabase database;
    database.Open(QStringLiteral(RV_SAMPLE_HELP_DATABASE));
    return ObjectModel::Load(database);
}

const ObjectModel& SampleModel() {
    static const ObjectModel model = LoadSampleModel();
    return model;
}

QString Describe(const Problem& problem) {
    return QStringLiteral("%1 %2 %3:%4 %5")
        .arg(problem.check, PlaceName(problem.place))
        .arg(problem.place.line)
        .arg(problem.place.column)
        .arg(problem.message);
}

QString Describe(const Problems& problems) {
    QStringList lines;
    for (const Problem& problem : problems)
        lines << Describe(problem);
    return lines.join(u'\n');
}

} // namespace rv::check::test
