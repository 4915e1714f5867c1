// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/send_plugin.h"

#include "document/error.h"
#include "document/plugin_id.h"

#include <algorithm>

namespace rv {

QString ItemsTooDeepMessage() {
    return QStringLiteral("The items nest too deep: at most %1 levels are read")
        .arg(kMaxItemDepth - 1);
}

// ---- TSendPlugInItems

TSendPlugInItems::~TSendPlugInItems() {
    Clear();
}

TSendPlugInItem* TSendPlugInItems::Add() {
    m_items.push_back(std::make_unique<TSendPlugInItem>(this));
    return m_items.back().get();
}

void TSendPlugInItems::Clear() {
    // Items leave one by one from the end, so that an item being destroyed never sees a
    // collection that still lists it.
    while (!m_items.empty()) {
        std::unique_ptr<TSendPlugInItem> last = std::move(m_items.back());
        m_items.pop_back();
    }
}

void TSendPlugInItems::Assign(const TSendPlugInItems& source) {
    if (&source == this)
        return;
    Clear();
    for (const auto& item : source.m_items)
        Add()->Assign(*item);
}

TSendPlugIn* TSendPlugInItems::GetPlugIn() const {
    return m_ownerItem ? m_ownerItem->GetPlugIn() : m_plugIn;
}

int TSendPlugInItems::TotalCount() const {
    int total = Count();
    for (const auto& item : m_items)
        total += item->Items().TotalCount();
    return total;
}

int TSendPlugInItems::IndexOf(const TSendPlugInItem* item) const {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [item](const auto& entry) { return entry.get() == item; });
    return found == m_items.end() ? -1 : int(found - m_items.begin());
}

std::unique_ptr<TSendPlugInItem> TSendPlugInItems::Extract(const TSendPlugInItem* item) {
    const int index = IndexOf(item);
    std::unique_ptr<TSendPlugInItem> extracted = std::move(m_items[std::size_t(index)]);
    m_items.erase(m_items.begin() + index);
    return extracted;
}

// ---- TSendPlugInItem

TSendPlugInItem::TSendPlugInItem(TSendPlugInItems* collection) : m_collection(collection) {}

TSendPlugInItem::~TSendPlugInItem() {
    BarItem.reset();
    m_items.Clear();
}

void TSendPlugInItem::Assign(const TSendPlugInItem& source) {
    if (&source == this)
        return;
    m_caption = source.m_caption;
    m_groupBegin = source.m_groupBegin;
    m_groupEnd = source.m_groupEnd;
    m_hint = source.m_hint;
    m_imageIndex = source.m_imageIndex;
    m_items.Assign(source.m_items);
    m_onExecuteEnabled = source.OnExecuteEnabled();
    m_onExecuteCode = source.m_onExecuteCode;
    m_onUpdateEnabled = source.m_onUpdateEnabled;
    m_onUpdateCode = source.m_onUpdateCode;
    m_shortCut = source.m_shortCut;
}

void TSendPlugInItem::SetCollection(TSendPlugInItems* collection) {
    if (collection == m_collection)
        return;
    // An item cannot move into its own sub tree: the tree would lose it.
    for (const TSendPlugInItem* owner = collection->OwnerItem(); owner; owner = owner->Parent())
        if (owner == this)
            throw Error(QStringLiteral("EInvalidOperation"),
                        QStringLiteral("A menu item cannot become its own sub item"));
    std::unique_ptr<TSendPlugInItem> self = m_collection->Extract(this);
    m_collection = collection;
    collection->m_items.push_back(std::move(self));
}

void TSendPlugInItem::SetIndex(int index) {
    auto& items = m_collection->m_items;
    const int current = Index();
    index = std::clamp(index, 0, int(items.size()) - 1);
    if (index == current)
        return;
    std::unique_ptr<TSendPlugInItem> self = std::move(items[std::size_t(current)]);
    items.erase(items.begin() + current);
    items.insert(items.begin() + index, std::move(self));
}

void TSendPlugInItem::Free() {
    m_collection->Extract(this).reset();
}

const TSendPlugInItem* TSendPlugInItem::LastDescendant() const {
    const TSendPlugInItem* item = this;
    while (item->m_items.Count() > 0)
        item = item->m_items.m_items.back().get();
    return item;
}

TSendPlugInItem* TSendPlugInItem::LastDescendant() {
    return const_cast<TSendPlugInItem*>(std::as_const(*this).LastDescendant());
}

int TSendPlugInItem::HandlerNumber() const {
    // Everything before the item in a pre-order walk: at each level up, the earlier siblings
    // with their sub trees, plus the owning item itself.
    int number = 0;
    for (const TSendPlugInItem* item = this; item; item = item->Parent()) {
        for (const auto& sibling : item->m_collection->m_items) {
            if (sibling.get() == item)
                break;
            number += 1 + sibling->m_items.TotalCount();
        }
        if (item->Parent())
            number += 1;
    }
    return number;
}

QString TSendPlugInItem::GetExecuteHandlerName() const {
    return QStringLiteral("OnExecute_Item%1").arg(HandlerNumber());
}

QString TSendPlugInItem::GetUpdateHandlerName() const {
    return QStringLiteral("OnUpdate_Item%1").arg(HandlerNumber());
}

// ---- TSendPlugIn

TSendPlugIn::TSendPlugIn(QObject* owner) : QObject(owner), m_plugInID(NewPlugInID()) {}

TSendPlugIn::~TSendPlugIn() {
    ScriptModule.reset();
    m_items.Clear();
}

void TSendPlugIn::SetPlugInID(const QString& value) {
    if (value == m_plugInID || !IsValidPlugInID(value))
        return;
    m_plugInID = value.toLower();
}

void TSendPlugIn::Assign(const TSendPlugIn& source) {
    if (&source == this)
        return;
    LoadFromBytes(source.SaveToBytes());
    FilePath = source.FilePath;
}

std::unique_ptr<TSendPlugIn> TSendPlugIn::Clone() const {
    auto copy = std::make_unique<TSendPlugIn>();
    copy->setObjectName(objectName());
    copy->m_creator = m_creator;
    copy->m_description = m_description;
    copy->m_fileNameSaved = m_fileNameSaved;
    copy->m_globalCode = m_globalCode;
    copy->m_items.Assign(m_items);
    copy->m_plugInID = m_plugInID;
    copy->m_plugInName = m_plugInName;
    copy->m_verMajor = m_verMajor;
    copy->m_verMinor = m_verMinor;
    copy->m_verRelease = m_verRelease;
    copy->m_verBuild = m_verBuild;
    copy->m_images = m_images;
    copy->DesignInfo = DesignInfo;
    copy->FilePath = FilePath;
    return copy;
}

QString TSendPlugIn::GetDigest() const {
    return DigestOfBytes(SaveToBytes());
}

} // namespace rv
