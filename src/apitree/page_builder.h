// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The description pages of the object model tree: one HTML document per node, built on the fly
// from fixed texts, the captions of the node and its neighbours and fields of the help database.
// Database fields are HTML fragments and go into the page unchanged.

#include "apitree/api_node.h"

#include <QString>
#include <QStringList>

namespace rv::apitree {

class HelpDatabase;

// Each tag opens in list order and closes in reverse: WrapInTags("x", {"P", "B"}) is
// "<P><B>x</B></P>".
QString WrapInTags(const QString& text, const QStringList& tags);
// WrapInTags of the format filled with the arguments (%s and %d in order).
QString FormatAndWrap(const QString& format, const QStringList& arguments, const QStringList& tags);

class TPageBuilder {
public:
    explicit TPageBuilder(HelpDatabase& database) : m_database(database) {}

    // "<HTML><BODY>" + body + "</BODY></HTML>" for a node with a page builder; the empty string
    // for details, parameters and no node. Database errors propagate.
    QString BuildPage(TAPINode* node);

    // The builder of a kind, or none.
    static PageBuilderFunction ForKind(TAPINodeKind kind);

    // The Description field of the node's own row (library, class, interface, enumeration).
    QString GetDescription(TAPINode& node);

private:
    QString LibraryBody(TAPINode& node);
    QString ObjectsBody(TAPINode& node);
    QString EnumsBody(TAPINode& node);
    QString InterfacesBody(TAPINode& node);
    QString PropertiesBody(TAPINode& node);
    QString MethodsBody(TAPINode& node);
    QString CoClassBody(TAPINode& node);
    QString InterfaceBody(TAPINode& node);
    QString EnumBody(TAPINode& node);
    QString PropertyBody(TAPINode& node);
    QString MethodBody(TAPINode& node);

    QString GroupListBody(TAPINode& node, const QString& what);
    QString MemberGroupBody(TAPINode& node, const QString& what);
    QString EnumUsers(const char* query, int enumId);

    HelpDatabase& m_database;
};

} // namespace rv::apitree
