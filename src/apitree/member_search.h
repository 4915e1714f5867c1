// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding members and interfaces by name across all libraries, as an object browser's search
// does, and the interface behind words of handler code ("AItem", "OnUpdate"). The members (not
// hidden ones) and interfaces are read once, on the first search, each member with the name of
// the interface that declares it; every later search filters them in memory.

#include <QString>

#include <vector>

namespace rv::apitree {

class HelpDatabase;

struct MemberEntry {
    int methodId = 0; // an interface's own entry: the interface's id
    QString name;
    QString interfaceName;
    bool isProperty = false;
    bool isInterface = false;
    int imageIndex = 0;
};

class TMemberSearch {
public:
    explicit TMemberSearch(HelpDatabase& database) : m_database(database) {}

    // The interface a word of handler code stands for, then the members and interfaces whose
    // names contain the text (any letter case), those that start with it first, each part in
    // name order; nothing for an empty text.
    std::vector<const MemberEntry*> Find(const QString& text);

private:
    void LoadMembers();
    void LoadInterfaces();

    HelpDatabase& m_database;
    std::vector<MemberEntry> m_members;
    bool m_loaded = false;
};

} // namespace rv::apitree
