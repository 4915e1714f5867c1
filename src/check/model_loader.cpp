// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the object model from the help database in a handful of whole-table queries, then
// links each member's return type and each interface's ancestors in memory.

#include "apitree/help_database.h"
#include "check/object_model.h"

#include <QSet>

namespace rv::check {

namespace {

const char* const kTypes = "SELECT TYPEDEFID, NAME, INTERFACEID, ENUMID FROM TYPEDEF";
const char* const kParents = "SELECT INTERFACEID, PARENTTYPEID FROM INTERFACE";
const char* const kClasses =
    "SELECT COCLASS.COCLASSID, COCLASS.NAME, LIBRARY.LIBRARYNAME\n"
    "FROM (COCLASS INNER JOIN TYPEDEF ON COCLASS.COCLASSID = TYPEDEF.INTERFACEID) INNER JOIN "
    "LIBRARY ON TYPEDEF.LIBRARYID = LIBRARY.LIBRARYID";
const char* const kMembers = "SELECT METHODID, INTERFACEID, METHODNAME, METHODTYPE, "
                             "PROPERTYACCESS, RETURNTYPEID FROM METHOD";
const char* const kParameters = "SELECT METHODID, PARAMOPTIONAL FROM METHODPARAM";

// The database does not mark default members; these interfaces have one that reads without
// arguments (Err.Number, Match.Value), so their objects also serve as plain values.
const QSet<QString> kValueDefaults = {QStringLiteral("ierrobject"), QStringLiteral("imatch2")};

// Type names that say nothing about the value.
const QSet<QString> kUntyped = {QStringLiteral("variant"), QStringLiteral("variant()"),
                                QStringLiteral("object"), QStringLiteral("idispatch")};

struct TypeRow {
    QString name;
    int interfaceId = 0; // 0: no interface
    bool isEnum = false;
};

struct MemberRow {
    int interfaceId = 0;
    MemberInfo info;
    int returnTypeId = 0;
};

} // namespace

class ModelLoader {
public:
    explicit ModelLoader(apitree::HelpDatabase& database) : m_db(database) {}

    ObjectModel Load() {
        ReadTypes();
        ReadClasses();
        ReadMembers();
        LinkInterfaces();
        return std::move(m_model);
    }

private:
    void ReadTypes() {
        for (auto rows = m_db.Execute(QString::fromLatin1(kTypes)); !rows.Eof(); rows.Next()) {
            const QVariant interfaceId = rows.Field(2);
            m_typeRows.insert(rows.Integer(0),
                              TypeRow{rows.Text(1), interfaceId.toInt(), rows.Field(3).isValid()});
            if (interfaceId.isValid())
                m_interfaceNames.insert(interfaceId.toInt(), rows.Text(1));
        }
        for (auto rows = m_db.Execute(QString::fromLatin1(kParents)); !rows.Eof(); rows.Next())
            m_parents.insert(rows.Integer(0), m_typeRows.value(rows.Integer(1)).interfaceId);
        for (auto it = m_interfaceNames.cbegin(); it != m_interfaceNames.cend(); ++it) {
            TypeInfo& type = m_model.NewType(it.value());
            type.defaultReadsWithoutArguments = kValueDefaults.contains(it.value().toLower());
            m_byId.insert(it.key(), &type);
        }
    }

    void ReadClasses() {
        for (auto rows = m_db.Execute(QString::fromLatin1(kClasses)); !rows.Eof(); rows.Next()) {
            TypeInfo* type = m_byId.value(rows.Integer(0));
            if (!type)
                continue;
            const QString name = rows.Text(1);
            type->name = name;
            m_model.m_classes.insert(name.toLower(), type);
            m_model.m_progIds.insert((rows.Text(2) + u'.' + name).toLower(), type);
        }
    }

    void ReadMembers() {
        QHash<int, std::pair<int, int>> counts; // member ID -> required, all
        for (auto rows = m_db.Execute(QString::fromLatin1(kParameters)); !rows.Eof(); rows.Next()) {
            auto& [required, all] = counts[rows.Integer(0)];
            ++all;
            if (!rows.Flag(u"PARAMOPTIONAL"))
                ++required;
        }
        for (auto rows = m_db.Execute(QString::fromLatin1(kMembers)); !rows.Eof(); rows.Next()) {
            MemberRow row;
            row.interfaceId = rows.Integer(1);
            row.info.name = rows.Text(2);
            row.info.isProperty = rows.Text(3).compare(u"property", Qt::CaseInsensitive) == 0;
            row.info.readOnly = rows.Text(4).compare(u"readonly", Qt::CaseInsensitive) == 0;
            const auto [required, all] = counts.value(rows.Integer(0));
            row.info.minArguments = required;
            row.info.maxArguments = all;
            row.returnTypeId = rows.Integer(5);
            m_members.push_back(std::move(row));
        }
    }

    ValueType ResultOf(int typeId) const {
        const TypeRow row = m_typeRows.value(typeId);
        if (row.interfaceId)
            return ValueType::ObjectOf(m_byId.value(row.interfaceId));
        if (row.name.isEmpty() || kUntyped.contains(row.name.toLower()))
            return {};
        return ValueType::PlainOf(row.name);
    }

    // Each interface gets the members declared by it and by its ancestors.
    void LinkInterfaces() {
        QHash<int, std::vector<const MemberRow*>> declared;
        for (const MemberRow& row : m_members)
            declared[row.interfaceId].push_back(&row);
        for (auto it = m_byId.cbegin(); it != m_byId.cend(); ++it) {
            TypeInfo& type = *it.value();
            m_model.m_interfaces.insert(m_interfaceNames.value(it.key()).toLower(), &type);
            QSet<int> seen;
            for (int id = it.key(); id && !seen.contains(id); id = m_parents.value(id)) {
                seen.insert(id);
                for (const MemberRow* row : declared.value(id)) {
                    // What an interface declares hides what its ancestors declare.
                    const QString key = row->info.name.toLower();
                    if (type.members.contains(key))
                        continue;
                    MemberInfo info = row->info;
                    info.result = ResultOf(row->returnTypeId);
                    type.members.insert(key, info);
                }
            }
        }
    }

    apitree::HelpDatabase& m_db;
    ObjectModel m_model;
    QHash<int, TypeRow> m_typeRows;
    QHash<int, QString> m_interfaceNames; // interface ID -> interface name
    QHash<int, int> m_parents;            // interface ID -> parent interface ID (0: none)
    QHash<int, TypeInfo*> m_byId;
    std::vector<MemberRow> m_members;
};

ObjectModel ObjectModel::Load(apitree::HelpDatabase& database) {
    return ModelLoader(database).Load();
}

} // namespace rv::check
