// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/check_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace rv::cli {

namespace {

using check::Problem;

// What the text form puts before the severity: the file, the section and the line and column.
QString Where(const CheckedFile& file, const Problem& problem) {
    const SourcePlace& place = problem.place;
    const QString lineColumn = QStringLiteral("%1:%2").arg(place.line).arg(place.column + 1);
    if (!file.isPlugIn)
        return QStringLiteral("%1:%2").arg(file.path, lineColumn);
    if (place.line == 0)
        return QStringLiteral("%1: %2").arg(file.path, check::PlaceName(place));
    return QStringLiteral("%1: %2:%3").arg(file.path, check::PlaceName(place), lineColumn);
}

QString SarifLevel(check::Severity severity) {
    switch (severity) {
    case check::Severity::Error:
        return QStringLiteral("error");
    case check::Severity::Warning:
        return QStringLiteral("warning");
    case check::Severity::Hint:
        return QStringLiteral("note");
    }
    return {};
}

QJsonObject SarifLocation(const CheckedFile& file, const Problem& problem) {
    QJsonObject physical{
        {QStringLiteral("artifactLocation"), QJsonObject{{QStringLiteral("uri"), file.path}}}};
    // A plug-in file's lines are not the code's: the handler is named as a logical place.
    if (!file.isPlugIn)
        physical.insert(QStringLiteral("region"),
                        QJsonObject{{QStringLiteral("startLine"), problem.place.line},
                                    {QStringLiteral("startColumn"), problem.place.column + 1}});
    QJsonObject location{{QStringLiteral("physicalLocation"), physical}};
    if (file.isPlugIn)
        location.insert(QStringLiteral("logicalLocations"),
                        QJsonArray{QJsonObject{{QStringLiteral("fullyQualifiedName"),
                                                problem.place.line == 0
                                                    ? check::PlaceName(problem.place)
                                                    : QStringLiteral("%1, line %2")
                                                          .arg(check::PlaceName(problem.place))
                                                          .arg(problem.place.line)}}});
    return location;
}

} // namespace

QString TextReport(const std::vector<CheckedFile>& files) {
    QString out;
    for (const CheckedFile& file : files)
        for (const Problem& problem : file.problems)
            out += QStringLiteral("%1: %2: %3 [%4]\n")
                       .arg(Where(file, problem), check::SeverityName(problem.severity),
                            problem.message, problem.check);
    return out;
}

QByteArray JsonReport(const std::vector<CheckedFile>& files) {
    QJsonArray list;
    for (const CheckedFile& file : files)
        for (const Problem& problem : file.problems) {
            QJsonObject entry{{QStringLiteral("file"), file.path},
                              {QStringLiteral("check"), problem.check},
                              {QStringLiteral("severity"), check::SeverityName(problem.severity)},
                              {QStringLiteral("message"), problem.message}};
            if (file.isPlugIn)
                entry.insert(QStringLiteral("place"), check::PlaceName(problem.place));
            if (problem.place.line > 0) {
                entry.insert(QStringLiteral("line"), problem.place.line);
                entry.insert(QStringLiteral("column"), problem.place.column + 1);
            }
            list.append(entry);
        }
    return QJsonDocument(list).toJson();
}

QByteArray SarifReport(const std::vector<CheckedFile>& files, const QString& version) {
    QJsonArray results;
    QSet<QString> rules;
    for (const CheckedFile& file : files)
        for (const Problem& problem : file.problems) {
            rules.insert(problem.check);
            results.append(QJsonObject{
                {QStringLiteral("ruleId"), problem.check},
                {QStringLiteral("level"), SarifLevel(problem.severity)},
                {QStringLiteral("message"), QJsonObject{{QStringLiteral("text"), problem.message}}},
                {QStringLiteral("locations"), QJsonArray{SarifLocation(file, problem)}}});
        }
    QStringList ruleIds(rules.begin(), rules.end());
    ruleIds.sort();
    QJsonArray ruleList;
    for (const QString& id : ruleIds)
        ruleList.append(QJsonObject{{QStringLiteral("id"), id}});
    const QJsonObject driver{{QStringLiteral("name"), QStringLiteral("rvplg check")},
                             {QStringLiteral("version"), version},
                             {QStringLiteral("rules"), ruleList}};
    const QJsonObject run{{QStringLiteral("tool"), QJsonObject{{QStringLiteral("driver"), driver}}},
                          {QStringLiteral("results"), results}};
    const QJsonObject log{
        {QStringLiteral("version"), QStringLiteral("2.1.0")},
        {QStringLiteral("$schema"),
         QStringLiteral("https://docs.oasis-open.org/sarif/sarif/v2.1.0/errata01/os/schemas/"
                        "sarif-schema-2.1.0.json")},
        {QStringLiteral("runs"), QJsonArray{run}}};
    return QJsonDocument(log).toJson();
}

} // namespace rv::cli
