#include "check/problem.h"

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

bool HasFailures(const Problems& problems, bool warningsCount) {
    return std::any_of(problems.begin(), problems.end(), [&](const Problem& problem) {
        return problem.severity == Severity::Error ||
               (warningsCount && problem.severity == Severity::Warning);
    });
}

} // namespace rv::check
