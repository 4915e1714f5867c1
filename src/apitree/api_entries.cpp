// SPDX-License-Identifier: GPL-3.0-or-later
#include "apitree/api_entries.h"

#include "apitree/help_database.h"
#include "apitree/help_queries.h"

namespace rv::apitree {

namespace {

const char* const kClassInterface =
    "SELECT COCLASS.COCLASSID\n"
    "FROM (COCLASS INNER JOIN TYPEDEF ON COCLASS.COCLASSID = TYPEDEF.INTERFACEID) INNER JOIN "
    "Library ON TYPEDEF.LIBRARYID = Library.LibraryID\n"
    "WHERE Library.LibraryName = \"%s\" AND COCLASS.NAME = \"%s\";";

const char* const kNamedInterface = "SELECT TYPEDEF.INTERFACEID\n"
                                    "FROM TYPEDEF\n"
                                    "WHERE TYPEDEF.NAME = \"%s\" AND TYPEDEF.INTERFACEID Is Not "
                                    "Null;";

const char* const kMembers = "SELECT METHOD.METHODID, METHOD.METHODNAME, METHOD.METHODTYPE\n"
                             "FROM METHOD\n"
                             "WHERE METHOD.INTERFACEID IN (%s) AND METHOD.HIDDEN = NO\n"
                             "ORDER BY METHOD.METHODNAME;";

const char* const kParameters =
    "SELECT METHODPARAM.METHODID, METHODPARAM.PARAMNAME, METHODPARAM.PARAMOPTIONAL\n"
    "FROM METHODPARAM INNER JOIN METHOD ON METHODPARAM.METHODID = METHOD.METHODID\n"
    "WHERE METHOD.INTERFACEID IN (%s)\n"
    "ORDER BY METHODPARAM.METHODID, METHODPARAM.PARAMORDER;";

const char* const kLibraryConstants =
    "SELECT ENUMVALUE.VALUETEXT\n"
    "FROM (ENUMVALUE INNER JOIN TYPEDEF ON ENUMVALUE.ENUMID = TYPEDEF.ENUMID) INNER JOIN Library "
    "ON TYPEDEF.LIBRARYID = Library.LibraryID\n"
    "WHERE Library.LibraryName = \"%s\"\n"
    "ORDER BY ENUMVALUE.VALUETEXT;";

// The names used here are fixed words of this file, never outside input.
int firstId(HelpDatabase& database, const QString& query) {
    HelpRows rows = database.Execute(query);
    return rows.Eof() ? 0 : rows.Integer(0);
}

QString ancestorList(HelpDatabase& database, int interfaceId) {
    QStringList ids;
    for (int id = interfaceId; id > 0 && !ids.contains(QString::number(id));) {
        ids << QString::number(id);
        HelpRows parent = database.Execute(queries::Format(queries::ParentInterface, id));
        id = parent.Eof() ? 0 : parent.Integer(0);
    }
    return ids.join(u',');
}

// "Name" for a property, "Name(A, [B])" for a method.
QStringList memberEntries(HelpDatabase& database, int interfaceId) {
    if (interfaceId <= 0)
        return {};
    const QString ids = ancestorList(database, interfaceId);
    QHash<int, QStringList> parameters;
    HelpRows params = database.Execute(queries::Format(kParameters, {ids}));
    for (; !params.Eof(); params.Next()) {
        const QString name = params.Text(u"PARAMNAME");
        parameters[params.Integer(u"METHODID")]
            << (params.Flag(u"PARAMOPTIONAL") ? u'[' + name + u']' : name);
    }
    QStringList entries;
    HelpRows members = database.Execute(queries::Format(kMembers, {ids}));
    for (; !members.Eof(); members.Next()) {
        QString entry = members.Text(u"METHODNAME");
        if (members.Text(u"METHODTYPE") != u"property")
            entry += u'(' + parameters.value(members.Integer(u"METHODID")).join(u", ") + u')';
        entries << entry;
    }
    return entries;
}

QStringList prefixed(const QString& prefix, const QStringList& entries) {
    QStringList result;
    for (const QString& entry : entries)
        result << prefix + entry;
    return result;
}

} // namespace

QStringList ApiEntries(HelpDatabase& database) {
    const QStringList rivelin = memberEntries(
        database,
        firstId(database, queries::Format(kClassInterface, {QStringLiteral("Rivelin"),
                                                            QStringLiteral("Application")})));
    const QStringList item = memberEntries(
        database,
        firstId(database, queries::Format(kNamedInterface, {QStringLiteral("ISendMenuItem")})));
    const QStringList builtins = memberEntries(
        database, firstId(database, queries::Format(kClassInterface, {QStringLiteral("VBScript"),
                                                                      QStringLiteral("Global")})));
    QStringList entries = prefixed(QStringLiteral("Rivelin."), rivelin) + rivelin +
                          prefixed(QStringLiteral("AItem."), item) + builtins;
    HelpRows constants =
        database.Execute(queries::Format(kLibraryConstants, {QStringLiteral("VBScript")}));
    for (; !constants.Eof(); constants.Next())
        entries << constants.Text(0);
    return entries;
}

} // namespace rv::apitree
