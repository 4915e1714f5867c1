// SPDX-License-Identifier: GPL-3.0-or-later
#include "apitree/api_node.h"

#include "apitree/page_builder.h"

#include <QFile>

#include <array>

namespace rv::apitree {

const QIcon& NodeIcon(int imageIndex) {
    static const std::array<QIcon, imgCount> icons = [] {
        std::array<QIcon, imgCount> loaded;
        for (int i = 0; i < imgCount; ++i) {
            const QString path =
                QStringLiteral(":/icons/apitree/%1.png").arg(i, 2, 10, QChar(u'0'));
            if (QFile::exists(path))
                loaded[i] = QIcon(path);
        }
        return loaded;
    }();
    static const QIcon none;
    return imageIndex >= 0 && imageIndex < imgCount ? icons[imageIndex] : none;
}

int MethodImage(const QString& methodType) {
    if (methodType == u"procedure")
        return imgProcedure;
    if (methodType == u"function")
        return imgFunction;
    return imgMethod;
}

int PropertyImage(const QString& access) {
    if (access == u"readonly")
        return imgPropertyReadOnly;
    if (access == u"readwrite")
        return imgPropertyReadWrite;
    if (access == u"writeonly")
        return imgPropertyWriteOnly;
    return imgProperty;
}

TAPINode::TAPINode(TAPINodeKind kind, int data, const QString& caption) : m_data(data) {
    SetKind(kind);
    setText(0, caption);
}

void TAPINode::SetKind(TAPINodeKind kind) {
    m_kind = kind;
    m_pageBuilder = TPageBuilder::ForKind(kind);
}

void TAPINode::SetImageIndex(int index) {
    m_imageIndex = index;
    setIcon(0, NodeIcon(index));
}

} // namespace rv::apitree
