#include "apitree/member_search.h"

#include "apitree/api_node.h"
#include "apitree/help_database.h"

namespace rv::apitree {

namespace {

const char* const kAllMembers =
    "SELECT METHOD.METHODID, METHOD.METHODNAME, METHOD.METHODTYPE, METHOD.PROPERTYACCESS, "
    "TYPEDEF.NAME\n"
    "FROM METHOD INNER JOIN TYPEDEF ON METHOD.INTERFACEID = TYPEDEF.INTERFACEID\n"
    "WHERE (METHOD.HIDDEN = NO)\n"
    "ORDER BY METHOD.METHODNAME, TYPEDEF.NAME;";

} // namespace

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
    for (const MemberEntry& member : m_members) {
        const qsizetype at = member.name.indexOf(wanted, 0, Qt::CaseInsensitive);
        if (at == 0)
            starting.push_back(&member);
        else if (at > 0)
            containing.push_back(&member);
    }
    starting.insert(starting.end(), containing.begin(), containing.end());
    return starting;
}

} // namespace rv::apitree
