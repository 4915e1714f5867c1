// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/problem.h"

#include "document/send_plugin.h"

#include <algorithm>

namespace rv::check {

QString SeverityName(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return QStringLiteral("error");
    case Severity::Warning:
        return QStringLiteral("warning");
    case Severity::Hint:
        return QStringLiteral("hint");
    }
    return {};
}

QString PlaceName(const SourcePlace& place) {
    const TSendPlugInItem* item = place.section.item;
    if (!item)
        return QStringLiteral("global script");
    QStringList captions;
    for (; item; item = item->Parent())
        captions.prepend(item->Caption());
    const QString path = QStringLiteral("\"%1\"").arg(captions.join(u'/'));
    if (place.line == 0)
        return path;
    return QStringLiteral("%1 of %2")
        .arg(place.section.part == ScriptPart::OnUpdate ? QStringLiteral("OnUpdate")
                                                        : QStringLiteral("OnExecute"),
             path);
}

bool HasFailures(const Problems& problems, bool warningsCount) {
    return std::any_of(problems.begin(), problems.end(), [&](const Problem& problem) {
        return problem.severity == Severity::Error ||
               (warningsCount && problem.severity == Severity::Warning);
    });
}

} // namespace rv::check
