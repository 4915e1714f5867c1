#pragma once

// Finding members by name across all libraries, as an object browser's search does. The
// members (not hidden ones) are read once, on the first search, with the name of the interface
// that declares them; every later search filters them in memory.

#include <QString>

#include <vector>

namespace rv::apitree {

class HelpDatabase;

struct MemberEntry {
    int methodId = 0;
    QString name;
    QString interfaceName;
    bool isProperty = false;
    int imageIndex = 0;
};

class TMemberSearch {
public:
    explicit TMemberSearch(HelpDatabase& database) : m_database(database) {}

    // The members whose names contain the text (any letter case), those that start with it
    // first, each part in name order; nothing for an empty text.
    std::vector<const MemberEntry*> Find(const QString& text);

private:
    void LoadMembers();

    HelpDatabase& m_database;
    std::vector<MemberEntry> m_members;
    bool m_loaded = false;
};

} // namespace rv::apitree
