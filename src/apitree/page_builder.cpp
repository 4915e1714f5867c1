// SPDX-License-Identifier: GPL-3.0-or-later
#include "apitree/page_builder.h"

#include "apitree/help_database.h"
#include "apitree/help_queries.h"
#include "document/error.h"

#include <array>

namespace rv::apitree {

namespace {

QString caption(const QTreeWidgetItem* item) {
    return item ? item->text(0) : QString();
}

QString bold(const QString& text) {
    return WrapInTags(text, {QStringLiteral("B")});
}

QString paragraph(const QString& text) {
    return WrapInTags(text, {QStringLiteral("P")});
}

const char* tableOf(TAPINodeKind kind) {
    switch (kind) {
    case nkLibrary:
        return "Library";
    case nkCoClass:
        return "CoClass";
    case nkInterface:
        return "Interface";
    case nkEnum:
        return "Enum";
    default:
        return nullptr;
    }
}

// The signature list of a method: parameter names with their passing mode.
QString signatureList(HelpRows& parameters) {
    QString list;
    for (parameters.First(); !parameters.Eof(); parameters.Next()) {
        const bool in = parameters.Flag(u"PARAMIN");
        const bool out = parameters.Flag(u"PARAMOUT");
        const QString name = parameters.Text(0);
        if (in && out)
            list += QStringLiteral(", <B>var</B> ") + name;
        else if (out)
            list += QStringLiteral(", <B>out</B> ") + name;
        else
            list += QStringLiteral(", ") + name;
    }
    return list.mid(2);
}

QString parameterBlock(const HelpRows& parameters) {
    QString block = QStringLiteral("<BLOCKQUOTE>");
    QString defaultText;
    if (parameters.Flag(u"PARAMOPTIONAL")) {
        block += QStringLiteral(" <B>optional</B>");
        const QString value = parameters.Text(5);
        if (!value.isEmpty())
            defaultText = QStringLiteral("Default = ") + value;
    }
    const bool in = parameters.Flag(u"PARAMIN");
    const bool out = parameters.Flag(u"PARAMOUT");
    if (in && out)
        block += QStringLiteral(" <B>var</B> ");
    else if (out)
        block += QStringLiteral(" <B>out</B>");
    block += QStringLiteral(" <I>") + parameters.Text(0) + QStringLiteral("</I> : <B>") +
             parameters.Text(1) + QStringLiteral("</B> ") + defaultText +
             QStringLiteral("<BLOCKQUOTE>") + parameters.Text(6) +
             QStringLiteral("</BLOCKQUOTE></BLOCKQUOTE>");
    return block;
}

} // namespace

QString WrapInTags(const QString& text, const QStringList& tags) {
    QString result;
    for (const QString& tag : tags)
        result += u'<' + tag + u'>';
    result += text;
    for (auto tag = tags.crbegin(); tag != tags.crend(); ++tag)
        result += QStringLiteral("</") + *tag + u'>';
    return result;
}

QString FormatAndWrap(const QString& format, const QStringList& arguments,
                      const QStringList& tags) {
    return WrapInTags(rv::formatMessage(format, arguments), tags);
}

PageBuilderFunction TPageBuilder::ForKind(TAPINodeKind kind) {
    static constexpr std::array<PageBuilderFunction, nkMethod + 1> builders = {
        &TPageBuilder::LibraryBody,    &TPageBuilder::ObjectsBody,    &TPageBuilder::EnumsBody,
        &TPageBuilder::InterfacesBody, &TPageBuilder::PropertiesBody, &TPageBuilder::MethodsBody,
        &TPageBuilder::CoClassBody,    &TPageBuilder::InterfaceBody,  &TPageBuilder::EnumBody,
        &TPageBuilder::PropertyBody,   &TPageBuilder::MethodBody};
    return kind <= nkMethod ? builders[kind] : nullptr;
}

QString TPageBuilder::BuildPage(TAPINode* node) {
    if (!node || !node->PageBuilder())
        return {};
    return QStringLiteral("<HTML><BODY>") + (this->*node->PageBuilder())(*node) +
           QStringLiteral("</BODY></HTML>");
}

QString TPageBuilder::GetDescription(TAPINode& node) {
    const QString table = QString::fromLatin1(tableOf(node.Kind()));
    HelpRows rows = m_database.Execute(
        queries::Format(queries::Description, {QStringLiteral("Description"), table, table,
                                               QString::number(node.Data())}));
    return rows.Eof() ? QString() : rows.Text(u"Description");
}

QString TPageBuilder::LibraryBody(TAPINode& node) {
    return paragraph(QStringLiteral("Library: ") + bold(node.Caption())) + GetDescription(node);
}

QString TPageBuilder::GroupListBody(TAPINode& node, const QString& what) {
    QString body = FormatAndWrap(QStringLiteral("The following %s are defined in the %s library."),
                                 {bold(what), bold(caption(node.parent()))}, {QStringLiteral("P")});
    for (int i = 0; i < node.childCount(); ++i)
        body += node.child(i)->text(0) + QStringLiteral("<BR>");
    return body;
}

QString TPageBuilder::ObjectsBody(TAPINode& node) {
    return GroupListBody(node, QStringLiteral("Objects"));
}

QString TPageBuilder::EnumsBody(TAPINode& node) {
    return GroupListBody(node, QStringLiteral("Enumerations"));
}

QString TPageBuilder::InterfacesBody(TAPINode& node) {
    return GroupListBody(node, QStringLiteral("Interfaces"));
}

QString TPageBuilder::MemberGroupBody(TAPINode& node, const QString& what) {
    const TAPINode* parent = node.Parent();
    const QString owner = parent && parent->Kind() == nkCoClass ? QStringLiteral("object")
                                                                : QStringLiteral("interface");
    return FormatAndWrap(QStringLiteral("Below this node are the ") + what +
                             QStringLiteral(" of the %s %s."),
                         {bold(caption(parent)), owner}, {QStringLiteral("P")});
}

QString TPageBuilder::PropertiesBody(TAPINode& node) {
    return MemberGroupBody(node, QStringLiteral("properties"));
}

QString TPageBuilder::MethodsBody(TAPINode& node) {
    return MemberGroupBody(node, QStringLiteral("methods"));
}

QString TPageBuilder::CoClassBody(TAPINode& node) {
    const QTreeWidgetItem* group = node.parent();
    const QString library = caption(group ? group->parent() : nullptr);
    return paragraph(QStringLiteral("Object: ") + bold(node.Caption()) +
                     QStringLiteral("<BR>Class String: ") + bold(library + u'.' + node.Caption())) +
           GetDescription(node);
}

QString TPageBuilder::InterfaceBody(TAPINode& node) {
    HelpRows parent = m_database.Execute(queries::Format(queries::ParentName, node.Data()));
    const QString parentName = parent.Eof() ? QString() : parent.Text(0);
    return WrapInTags(QStringLiteral("Interface: ") + node.Caption() +
                          QStringLiteral("<BR>Parent Interface: ") + parentName,
                      {QStringLiteral("P"), QStringLiteral("B")}) +
           GetDescription(node);
}

QString TPageBuilder::EnumUsers(const char* query, int enumId) {
    QString lines;
    HelpRows rows = m_database.Execute(queries::Format(query, enumId));
    for (; !rows.Eof(); rows.Next())
        lines +=
            QStringLiteral("<DD>") + bold(rows.Text(0)) + u' ' + rows.Text(1) + u'.' + rows.Text(2);
    return lines;
}

QString TPageBuilder::EnumBody(TAPINode& node) {
    const QStringList boldItalic = {QStringLiteral("B"), QStringLiteral("I")};
    return FormatAndWrap(QStringLiteral("Enumeration: %s"), {bold(node.Caption())},
                         {QStringLiteral("P")}) +
           paragraph(GetDescription(node)) +
           WrapInTags(QStringLiteral("<DL><DT>Function/Property Type For:"), boldItalic) +
           EnumUsers(queries::EnumReturnedBy, node.Data()) +
           WrapInTags(QStringLiteral("<DT><DT>Parameter For:"), boldItalic) +
           EnumUsers(queries::EnumParameterOf, node.Data()) + QStringLiteral("</DL>");
}

QString TPageBuilder::PropertyBody(TAPINode& node) {
    HelpRows row = m_database.Execute(queries::Format(queries::PropertyPage, node.Data()));
    if (row.Eof())
        return {};
    const QString spaces = QStringLiteral("&nbsp;").repeated(8);
    return row.Text(3) +
           FormatAndWrap(QStringLiteral("<B>property</B> %s.<B>%s</B> : <B>%s</B>%s<I>%s</I>"),
                         {row.Text(5), row.Text(0), row.Text(4), spaces, row.Text(1)},
                         {QStringLiteral("P")}) +
           row.Text(2);
}

QString TPageBuilder::MethodBody(TAPINode& node) {
    HelpRows method = m_database.Execute(queries::Format(queries::MethodPage, node.Data()));
    if (method.Eof())
        return {};
    HelpRows parameters = m_database.Execute(queries::Format(queries::PageParameters, node.Data()));
    const QString returnType = method.Text(4);
    const QString returnPart = returnType.compare(u"Void", Qt::CaseInsensitive) == 0
                                   ? QString()
                                   : QStringLiteral(" : ") + returnType;
    QString body =
        method.Text(3) + FormatAndWrap(QStringLiteral("<B>%s</B> %s.<B>%s(</B>%s<B>)%s</B>"),
                                       {method.Text(1), method.Text(5), method.Text(0),
                                        signatureList(parameters), returnPart},
                                       {QStringLiteral("P")});
    body += QStringLiteral("<B>Parameters:</B>");
    for (parameters.First(); !parameters.Eof(); parameters.Next())
        body += parameterBlock(parameters);
    return body + method.Text(2);
}

} // namespace rv::apitree
