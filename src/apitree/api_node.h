// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The nodes of the object model tree: their kinds, the fill codes that placeholders carry, the
// images of the node list and the pictures behind them.

#include <QIcon>
#include <QTreeWidgetItem>

#include <cstdint>

namespace rv::apitree {

enum TAPINodeKind : std::uint8_t {
    nkLibrary = 0,
    nkObjects = 1,
    nkEnums = 2,
    nkInterfaces = 3,
    nkProperties = 4,
    nkMethods = 5,
    nkCoClass = 6,
    nkInterface = 7,
    nkEnum = 8,
    nkProperty = 9,
    nkMethod = 10,
    nkDetail = 11,
    nkParameter = 12,
};

// What a placeholder child fills in when its parent first expands.
enum TFillCode : int {
    fcProperties = 1,
    fcMethods = 2,
    fcEnumValues = 3,
    fcMethodDetails = 4,
    fcPropertyDetails = 5,
};

// Indices of the node pictures (":/icons/apitree/NN.png").
enum TNodeImage : int {
    imgLibrary = 0,
    imgObjects = 1,
    imgEnums = 2,
    imgInterfaces = 3,
    imgMethod = 4,
    imgProcedure = 5,
    imgFunction = 6,
    imgProperty = 7,
    imgPropertyReadWrite = 8,
    imgPropertyReadOnly = 9,
    imgPropertyWriteOnly = 10,
    imgParamIn = 11,
    imgParamInOptional = 12,
    imgParamVar = 13,
    imgParamVarOptional = 14,
    imgParamOut = 15,
    imgParamOutOptional = 16,
    imgEnumConstant = 17,
    imgReturnType = 18,
    imgPlainType = 19,
    imgParameters = 20,
    imgCount = 21,
    imgNone = -1,
};

// The picture of an image index; a null icon while the artwork is not linked in.
const QIcon& NodeIcon(int imageIndex);

// Image rules shared by the tree and the search results.
int MethodImage(const QString& methodType);
int PropertyImage(const QString& access);

class TAPINode;
class TPageBuilder;
// Produces the HTML body of a node's page.
using PageBuilderFunction = QString (TPageBuilder::*)(TAPINode& node);

class TAPINode : public QTreeWidgetItem {
public:
    TAPINode(TAPINodeKind kind, int data, const QString& caption);

    TAPINodeKind Kind() const { return m_kind; }
    // Also sets the page builder: kinds up to nkMethod have one, details and parameters none.
    void SetKind(TAPINodeKind kind);
    PageBuilderFunction PageBuilder() const { return m_pageBuilder; }

    // A database ID or a fill code.
    int Data() const { return m_data; }
    void SetData(int data) { m_data = data; }
    QString Caption() const { return text(0); }
    void SetCaption(const QString& caption) { setText(0, caption); }
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);

    TAPINode* Parent() const { return static_cast<TAPINode*>(parent()); }
    TAPINode* Child(int index) const { return static_cast<TAPINode*>(child(index)); }
    // A placeholder: a detail node with an empty caption standing for children not yet read.
    bool IsPlaceholder() const { return m_kind == nkDetail && Caption().isEmpty(); }

private:
    PageBuilderFunction m_pageBuilder = nullptr;
    TAPINodeKind m_kind = nkDetail;
    int m_data = 0;
    int m_imageIndex = imgNone;
};

} // namespace rv::apitree
