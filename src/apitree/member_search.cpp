// SPDX-License-Identifier: GPL-3.0-or-later
#include "apitree/member_search.h"

#include "apitree/api_node.h"
#include "apitree/help_database.h"

#include <algorithm>

namespace rv::apitree {

namespace {

const char* const kAllMembers =
    "SELECT METHOD.METHODID, METHOD.METHODNAME, METHOD.METHODTYPE, METHOD.PROPERTYACCESS, "
    "TYPEDEF.NAME\n"
    "FROM METHOD INNER JOIN TYPEDEF ON METHOD.INTERFACEID = TYPEDEF.INTERFACEID\n"
    "WHERE (METHOD.HIDDEN = NO)\n"
    "ORDER BY METHOD.METHODNAME, TYPEDEF.NAME;";

const char* const kAllInterfaces = "SELECT TYPEDEF.INTERFACEID, TYPEDEF.NAME\n"
                                   "FROM TYPEDEF\n"
                                   "WHERE TYPEDEF.INTERFACEID Is Not Null\n"
                                   "ORDER BY TYPEDEF.NAME;";

// Words authors meet in handler code that name no member: the item a handler is given and the
// handlers themselves, which belong to the menu item's interface.
const std::pair<const char*, const char*> kHandlerWords[] = {
    {"AItem", "ISendMenuItem"}, {"OnUpdate", "ISendMenuItem"}, {"OnExecute", "ISendMenuItem"}};

} // namespace

void TMemberSearch::LoadInterfaces() {
    HelpRows rows = m_database.Execute(QString::fromLatin1(kAllInterfaces));
    for (; !rows.Eof(); rows.Next()) {
        MemberEntry entry;
        entry.methodId = rows.Integer(u"INTERFACEID");
        entry.name = rows.Text(u"NAME");
        entry.interfaceName = entry.name;
        entry.isInterface = true;
        entry.imageIndex = imgInterfaces;
        m_members.push_back(std::move(entry));
    }
}

void TMemberSearch::LoadMembers() {
    HelpRows rows = m_database.Execute(QString::fromLatin1(kAllMembers));
    m_members.reserve(rows.RowCount());
    for (; !rows.Eof(); rows.Next()) {
        MemberEntry entry;
        entry.methodId = rows.Integer(u"METHODID");
        entry.name = rows.Text(u"METHODNAME");
        entry.interfaceName = rows.Text(u"NAME");
        entry.isProperty = rows.Text(u"METHODTYPE") == u"property";
        entry.imageIndex = entry.isProperty ? PropertyImage(rows.Text(u"PROPERTYACCESS"))
                                            : MethodImage(rows.Text(u"METHODTYPE"));
        m_members.push_back(std::move(entry));
    }
    LoadInterfaces();
    std::stable_sort(m_members.begin(), m_members.end(),
                     [](const MemberEntry& a, const MemberEntry& b) {
                         return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
                     });
    m_loaded = true;
}

std::vector<const MemberEntry*> TMemberSearch::Find(const QString& text) {
    std::vector<const MemberEntry*> starting;
    std::vector<const MemberEntry*> containing;
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return starting;
    if (!m_loaded)
        LoadMembers();
    std::vector<const MemberEntry*> meant;
    for (const auto& [word, interfaceName] : kHandlerWords)
        if (wanted.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            for (const MemberEntry& member : m_members)
                if (member.isInterface && member.name == QLatin1String(interfaceName))
                    meant.push_back(&member);
    for (const MemberEntry& member : m_members) {
        if (std::find(meant.begin(), meant.end(), &member) != meant.end())
            continue;
        const qsizetype at = member.name.indexOf(wanted, 0, Qt::CaseInsensitive);
        if (at == 0)
            starting.push_back(&member);
        else if (at > 0)
            containing.push_back(&member);
    }
    meant.insert(meant.end(), starting.begin(), starting.end());
    meant.insert(meant.end(), containing.begin(), containing.end());
    return meant;
}

} // namespace rv::apitree
