// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the object model tree: the top levels when the database opens, everything below the
// first time its node expands.

#include "apitree/api_tree.h"
#include "apitree/help_queries.h"

#include <QTreeWidget>

#include <unordered_set>

namespace rv::apitree {

TAPINode* TForm_APITree::AddNode(TAPINodeKind kind, TAPINode* parent, int data,
                                 const QString& caption) {
    auto* node = new TAPINode(kind, data, caption);
    if (parent)
        parent->addChild(node);
    else
        m_tree->addTopLevelItem(node);
    return node;
}

TAPINode* TForm_APITree::AddPlaceholder(TAPINode* parent, int fillCode) {
    return AddNode(nkDetail, parent, fillCode, QString());
}

void TForm_APITree::AddMemberGroups(TAPINode* node) {
    TAPINode* properties = AddNode(nkProperties, node, node->Data(), QStringLiteral("Properties"));
    SetNodeImage(properties, imgProperty);
    AddPlaceholder(properties, fcProperties);
    TAPINode* methods = AddNode(nkMethods, node, node->Data(), QStringLiteral("Methods"));
    SetNodeImage(methods, imgMethod);
    AddPlaceholder(methods, fcMethods);
}

void TForm_APITree::LoadLibraries() {
    HelpRows rows = m_database.Execute(QString::fromLatin1(queries::Libraries));
    m_tree->setUpdatesEnabled(false);
    RemoveAllNodes();
    for (; !rows.Eof(); rows.Next()) {
        TAPINode* library =
            AddNode(nkLibrary, nullptr, rows.Integer(u"LibraryID"), rows.Text(u"LibraryName"));
        SetNodeImage(library, imgLibrary);
        AddLibraryGroups(library);
        library->setExpanded(true);
    }
    m_tree->setUpdatesEnabled(true);
    if (m_tree->topLevelItemCount() == 0)
        throw DatabaseError(QStringLiteral("The help database documents no library"));
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
}

void TForm_APITree::AddLibraryGroups(TAPINode* library) {
    TAPINode* objects = AddNode(nkObjects, library, library->Data(), QStringLiteral("Objects"));
    SetNodeImage(objects, imgObjects);
    LoadCoClasses(objects);
    objects->setExpanded(true);
    TAPINode* enums = AddNode(nkEnums, library, library->Data(), QStringLiteral("Enums"));
    SetNodeImage(enums, imgEnums);
    LoadEnums(enums);
    TAPINode* interfaces =
        AddNode(nkInterfaces, library, library->Data(), QStringLiteral("Interfaces"));
    SetNodeImage(interfaces, imgInterfaces);
    LoadInterfaces(interfaces);
}

void TForm_APITree::LoadCoClasses(TAPINode* group) {
    HelpRows rows = m_database.Execute(queries::Format(queries::CoClasses, group->Data()));
    LoadTypeList(group, rows, nkCoClass, "COCLASSID");
}

void TForm_APITree::LoadInterfaces(TAPINode* group) {
    HelpRows rows = m_database.Execute(queries::Format(queries::Interfaces, group->Data()));
    LoadTypeList(group, rows, nkInterface, "INTERFACEID");
}

void TForm_APITree::LoadTypeList(TAPINode* group, HelpRows& rows, TAPINodeKind kind,
                                 const char* idColumn) {
    const QString column = QString::fromLatin1(idColumn);
    for (; !rows.Eof(); rows.Next()) {
        TAPINode* node = AddNode(kind, group, rows.Integer(column), rows.Text(u"NAME"));
        SetNodeImage(node, group->ImageIndex());
        AddMemberGroups(node);
    }
}

void TForm_APITree::LoadEnums(TAPINode* group) {
    HelpRows rows = m_database.Execute(queries::Format(queries::Enums, group->Data()));
    for (; !rows.Eof(); rows.Next()) {
        TAPINode* node = AddNode(nkEnum, group, rows.Integer(u"ENUMID"), rows.Text(u"NAME"));
        SetNodeImage(node, imgEnums);
        AddPlaceholder(node, fcEnumValues);
    }
}

QString TForm_APITree::GetAncestorList(int interfaceId) {
    QString list;
    // A database whose parents form a cycle would loop forever; each interface counts once.
    std::unordered_set<int> seen;
    int id = interfaceId;
    while (id > 0 && seen.insert(id).second) {
        list += u',' + QString::number(id);
        HelpRows parent = m_database.Execute(queries::Format(queries::ParentInterface, id));
        id = parent.Eof() || parent.IsNull(u"INTERFACEID") ? 0 : parent.Integer(u"INTERFACEID");
    }
    return list.mid(1);
}

void TForm_APITree::LoadMethods(TAPINode* group) {
    HelpRows rows =
        m_database.Execute(queries::Format(queries::Methods, {GetAncestorList(group->Data())}));
    for (; !rows.Eof(); rows.Next()) {
        TAPINode* method =
            AddNode(nkMethod, group, rows.Integer(u"METHODID"), rows.Text(u"METHODNAME"));
        SetNodeImage(method, MethodImage(rows.Text(u"METHODTYPE")));
        AddPlaceholder(method, fcMethodDetails);
    }
}

void TForm_APITree::LoadProperties(TAPINode* group) {
    HelpRows rows =
        m_database.Execute(queries::Format(queries::Properties, {GetAncestorList(group->Data())}));
    for (; !rows.Eof(); rows.Next()) {
        TAPINode* property =
            AddNode(nkProperty, group, rows.Integer(u"METHODID"), rows.Text(u"METHODNAME"));
        SetNodeImage(property, PropertyImage(rows.Text(u"PROPERTYACCESS")));
        AddPlaceholder(property, fcPropertyDetails);
    }
}

void TForm_APITree::LoadEnumValues(TAPINode* node) {
    HelpRows rows = m_database.Execute(queries::Format(queries::EnumValues, node->Data()));
    for (; !rows.Eof(); rows.Next()) {
        const int value = rows.Integer(u"VALUENUM");
        TAPINode* constant =
            AddNode(nkDetail, node, value,
                    rows.Text(u"VALUETEXT") + QStringLiteral(" = ") + QString::number(value));
        SetNodeImage(constant, imgEnumConstant);
    }
}

namespace {

// The bracketed qualifier and the image of a parameter caption.
std::pair<QString, int> parameterQualifier(const HelpRows& row) {
    const bool in = row.Flag(u"PARAMIN");
    const bool out = row.Flag(u"PARAMOUT");
    QString qualifier;
    int image = imgParamIn;
    if (in && out) {
        qualifier = QStringLiteral("var");
        image = imgParamVar;
    } else if (!in) {
        qualifier = QStringLiteral("out");
        image = imgParamOut;
    }
    if (row.Flag(u"PARAMOPTIONAL")) {
        ++image;
        qualifier = QStringLiteral("optional ") + qualifier;
    }
    if (!row.IsNull(u"DEFAULTVALUE"))
        qualifier += QStringLiteral(" Default=") + row.Text(u"DEFAULTVALUE");
    if (!qualifier.isEmpty())
        qualifier = QStringLiteral(" [") + qualifier.trimmed() + u']';
    return {qualifier, image};
}

} // namespace

void TForm_APITree::LoadParameters(TAPINode* member) {
    TAPINode* header = AddNode(nkDetail, member, 0, QStringLiteral("Parameters"));
    SetNodeImage(header, imgParameters);
    HelpRows rows = m_database.Execute(queries::Format(queries::TreeParameters, member->Data()));
    for (; !rows.Eof(); rows.Next()) {
        const auto [qualifier, image] = parameterQualifier(rows);
        TAPINode* parameter = AddNode(nkParameter, header, rows.Integer(u"METHODPARAMID"),
                                      rows.Text(u"PARAMNAME") + QStringLiteral(" : ") +
                                          rows.Text(u"NAME") + qualifier);
        SetNodeImage(parameter, image);
    }
    if (header->childCount() == 0)
        header->SetCaption(header->Caption() + QStringLiteral(" (None)"));
}

void TForm_APITree::AddTypeNode(TAPINode* parent, HelpRows& type, const QString& caption,
                                bool expandGroups) {
    TAPINode* node = AddNode(nkDetail, parent, 0, caption);
    if (type.Eof()) {
        SetNodeImage(node, imgPlainType);
    } else if (!type.IsNull(u"ENUMID")) {
        node->SetData(type.Integer(u"ENUMID"));
        SetNodeImage(node, imgEnums);
        AddPlaceholder(node, fcEnumValues);
    } else if (!type.IsNull(u"INTERFACEID")) {
        node->SetData(type.Integer(u"INTERFACEID"));
        SetNodeImage(node, imgInterfaces);
        AddMemberGroups(node);
        if (expandGroups)
            node->setExpanded(true);
    } else {
        SetNodeImage(node, imgPlainType);
    }
}

void TForm_APITree::LoadMethodDetails(TAPINode* method) {
    LoadParameters(method);
    HelpRows type = m_database.Execute(queries::Format(queries::ReturnType, method->Data()));
    TAPINode* header = AddNode(nkDetail, method, 0, QStringLiteral("Return Type"));
    SetNodeImage(header, imgReturnType);
    AddTypeNode(header, type, type.Eof() ? QString() : type.Text(u"NAME"), false);
    method->setExpanded(true);
    method->child(0)->setExpanded(true);
    method->child(1)->setExpanded(true);
}

void TForm_APITree::LoadPropertyDetails(TAPINode* property) {
    LoadParameters(property);
    QTreeWidgetItem* header = property->child(0);
    if (header->childCount() > 0)
        header->setExpanded(true);
    else
        delete header;
    HelpRows type = m_database.Execute(queries::Format(queries::PropertyType, property->Data()));
    QString caption;
    if (!type.Eof()) {
        caption = type.Text(u"NAME");
        const QString access = type.Text(u"PROPERTYACCESS");
        if (access == u"readonly")
            caption += QStringLiteral("  (read only)");
        else if (access == u"writeonly")
            caption += QStringLiteral("  (write only)");
    }
    AddTypeNode(property, type, caption, true);
}

void TForm_APITree::FillByCode(TAPINode* node, int fillCode) {
    switch (fillCode) {
    case fcProperties:
        LoadProperties(node);
        break;
    case fcMethods:
        LoadMethods(node);
        break;
    case fcEnumValues:
        LoadEnumValues(node);
        break;
    case fcMethodDetails:
        LoadMethodDetails(node);
        break;
    case fcPropertyDetails:
        LoadPropertyDetails(node);
        break;
    default:
        break;
    }
}

void TForm_APITree::TreeView_DataExpanding(TAPINode* node) {
    if (node->childCount() == 1 && node->Child(0)->Caption().isEmpty()) {
        const int fillCode = node->Child(0)->Data();
        delete node->child(0);
        FillByCode(node, fillCode);
    }
    m_tree->setCurrentItem(node);
}

} // namespace rv::apitree
