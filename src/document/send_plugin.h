// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plug-in document: a plug-in's descriptive properties, its global script, its menu images
// and its tree of menu items. The same classes carry the run-time state of live "Send To"
// menus; the operations on that state live with the subsystems that own them.

#include "document/image_list.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace rv::vbs {
class ScriptHost;
class ScriptModule;
} // namespace rv::vbs

namespace rv::menus {
class BarItem;
class BarItemLinks;
} // namespace rv::menus

namespace rv {

class TSendPlugIn;
class TSendPlugInItem;
struct TSendPlugInMenuParams;
struct ScriptFailure;

// A 16-bit keyboard shortcut: the low byte is the virtual-key code, 0x2000 adds Shift, 0x4000
// Ctrl and 0x8000 Alt; 0 means none.
using TShortCut = std::uint16_t;

// Item collections nest at most this deep (items 511 levels deep, top level included, the
// deepest items holding an empty collection); deeper trees are refused on reading.
// The JSON form takes two levels per collection under the plug-in object, and JSON readers
// stop at 1024 levels, so every tree a file may hold also converts to JSON and back.
inline constexpr int kMaxItemDepth = 512;
// Why a deeper tree is refused, naming the deepest level of items read.
QString ItemsTooDeepMessage();

// An ordered collection of menu items owned by a plug-in (the top level) or by an item (its
// sub items). Items are created by Add and destroyed by the collection.
class TSendPlugInItems {
public:
    explicit TSendPlugInItems(TSendPlugIn* owner) : m_plugIn(owner) {}
    explicit TSendPlugInItems(TSendPlugInItem* owner) : m_ownerItem(owner) {}
    ~TSendPlugInItems();
    TSendPlugInItems(const TSendPlugInItems&) = delete;
    TSendPlugInItems& operator=(const TSendPlugInItems&) = delete;

    int Count() const { return int(m_items.size()); }
    TSendPlugInItem* Items(int index) const { return m_items.at(std::size_t(index)).get(); }
    TSendPlugInItem* operator[](int index) const { return Items(index); }
    // Appends a new item with the values at creation.
    TSendPlugInItem* Add();
    void Clear();
    // Makes this collection a copy of the source: cleared, then one new item per source item.
    void Assign(const TSendPlugInItems& source);

    // The item that owns this collection; none for the top level.
    TSendPlugInItem* OwnerItem() const { return m_ownerItem; }
    // The plug-in at the root of the tree.
    TSendPlugIn* GetPlugIn() const;
    // The number of items in this collection and all their descendants.
    int TotalCount() const;

    // The event sections of the items of this collection and their descendants.
    QString GetScriptText() const;

    // Live menu operations over the whole sub tree (menus library).
    void BindTo(rv::menus::BarItemLinks& links);
    void FreeBarItems();
    void ResetBarItems(bool enabled);
    void RunUpdates();

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    friend class TSendPlugInItem;
    std::unique_ptr<TSendPlugInItem> Extract(const TSendPlugInItem* item);
    int IndexOf(const TSendPlugInItem* item) const;
    void AppendScriptText(QString& text, int& handlerNumber) const;

    TSendPlugIn* m_plugIn = nullptr;
    TSendPlugInItem* m_ownerItem = nullptr;
    std::vector<std::unique_ptr<TSendPlugInItem>> m_items;
};

// One menu item. An item with at least one sub item is a submenu.
class TSendPlugInItem {
public:
    explicit TSendPlugInItem(TSendPlugInItems* collection);
    ~TSendPlugInItem();
    TSendPlugInItem(const TSendPlugInItem&) = delete;
    TSendPlugInItem& operator=(const TSendPlugInItem&) = delete;

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& value) { m_caption = value; }
    bool GroupBegin() const { return m_groupBegin; }
    void SetGroupBegin(bool value) { m_groupBegin = value; }
    bool GroupEnd() const { return m_groupEnd; }
    void SetGroupEnd(bool value) { m_groupEnd = value; }
    const QString& Hint() const { return m_hint; }
    void SetHint(const QString& value) { m_hint = value; }
    std::int32_t ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(std::int32_t value) { m_imageIndex = value; }
    TSendPlugInItems& Items() { return m_items; }
    const TSendPlugInItems& Items() const { return m_items; }
    void SetItems(const TSendPlugInItems& value) { m_items.Assign(value); }
    // Reads false while the item has sub items; the stored switch shows again without them.
    bool OnExecuteEnabled() const { return m_onExecuteEnabled && m_items.Count() == 0; }
    void SetOnExecuteEnabled(bool value) { m_onExecuteEnabled = value; }
    const QString& OnExecuteCode() const { return m_onExecuteCode; }
    void SetOnExecuteCode(const QString& value) { m_onExecuteCode = value; }
    bool OnUpdateEnabled() const { return m_onUpdateEnabled; }
    void SetOnUpdateEnabled(bool value) { m_onUpdateEnabled = value; }
    const QString& OnUpdateCode() const { return m_onUpdateCode; }
    void SetOnUpdateCode(const QString& value) { m_onUpdateCode = value; }
    TShortCut ShortCut() const { return m_shortCut; }
    void SetShortCut(TShortCut value) { m_shortCut = value; }

    // Copies the properties and the whole sub-item tree of another item (not its live entry).
    void Assign(const TSendPlugInItem& source);

    TSendPlugInItems* Collection() const { return m_collection; }
    // Moves the item with its sub items to the end of another collection of the same plug-in.
    void SetCollection(TSendPlugInItems* collection);
    int Index() const { return m_collection->IndexOf(this); }
    // Moves the item to another position in its collection.
    void SetIndex(int index);
    // Destroys the item, which leaves its collection.
    void Free();

    TSendPlugInItem* Parent() const { return m_collection->OwnerItem(); }
    TSendPlugIn* GetPlugIn() const { return m_collection->GetPlugIn(); }
    const TSendPlugInItem* LastDescendant() const;
    TSendPlugInItem* LastDescendant();
    // The item's position in a pre-order walk of the whole tree, counted from 0.
    int HandlerNumber() const;
    QString GetExecuteHandlerName() const;
    QString GetUpdateHandlerName() const;
    // The event section of this item followed by those of its descendants.
    QString GetScriptText() const;

    // Live menu operations (menus library): the item's entry, linked into menus.
    void BindTo(rv::menus::BarItemLinks& links);
    rv::menus::BarItem* GetBarItem();
    void ApplyGlyph();
    void ApplyBaseState(bool enabled);
    void RunUpdate();
    void ApplyGroupSeparators();
    void ExecuteClick();
    void SubMenuPopup();

    // Run-time state: the live menu entry made for the item, owned by it.
    std::unique_ptr<QObject> BarItem;

private:
    friend class TSendPlugInItems;
    void AppendScriptText(QString& text, int& handlerNumber) const;

    TSendPlugInItems* m_collection;
    QString m_caption;
    bool m_groupBegin = false;
    bool m_groupEnd = false;
    QString m_hint;
    std::int32_t m_imageIndex = -1;
    TSendPlugInItems m_items{this};
    bool m_onExecuteEnabled = false;
    QString m_onExecuteCode;
    bool m_onUpdateEnabled = false;
    QString m_onUpdateCode;
    TShortCut m_shortCut = 0;
};

// A plug-in. Its owner (the QObject parent) destroys it; the component name is the QObject's
// object name.
class TSendPlugIn : public QObject {
public:
    explicit TSendPlugIn(QObject* owner = nullptr);
    ~TSendPlugIn() override;

    const QString& Creator() const { return m_creator; }
    void SetCreator(const QString& value) { m_creator = value; }
    const QString& Description() const { return m_description; }
    void SetDescription(const QString& value) { m_description = value; }
    const QString& FileNameSaved() const { return m_fileNameSaved; }
    void SetFileNameSaved(const QString& value) { m_fileNameSaved = value; }
    const QString& GlobalCode() const { return m_globalCode; }
    void SetGlobalCode(const QString& value) { m_globalCode = value; }
    TSendPlugInItems& Items() { return m_items; }
    const TSendPlugInItems& Items() const { return m_items; }
    void SetItems(const TSendPlugInItems& value) { m_items.Assign(value); }
    const QString& PlugInID() const { return m_plugInID; }
    // Takes a valid ID (in lower case) and silently ignores anything else.
    void SetPlugInID(const QString& value);
    const QString& PlugInName() const { return m_plugInName; }
    void SetPlugInName(const QString& value) { m_plugInName = value; }
    std::int32_t VerMajor() const { return m_verMajor; }
    void SetVerMajor(std::int32_t value) { m_verMajor = value; }
    std::int32_t VerMinor() const { return m_verMinor; }
    void SetVerMinor(std::int32_t value) { m_verMinor = value; }
    std::int32_t VerRelease() const { return m_verRelease; }
    void SetVerRelease(std::int32_t value) { m_verRelease = value; }
    std::int32_t VerBuild() const { return m_verBuild; }
    void SetVerBuild(std::int32_t value) { m_verBuild = value; }

    ImageList& Images() { return m_images; }
    const ImageList& Images() const { return m_images; }

    // The design position kept from a file (left in the low 16 bits, top in the high 16 bits).
    std::uint32_t DesignInfo = 0;

    // Becomes a copy of the source, through the file format; FilePath is copied too.
    void Assign(const TSendPlugIn& source);
    // A new plug-in, without owner, equal to what Assign would make of this one in a new
    // plug-in, copied member by member.
    std::unique_ptr<TSendPlugIn> Clone() const;

    void SaveToStream(QIODevice& stream) const;
    QByteArray SaveToBytes() const;
    void LoadFromStream(QIODevice& stream);
    void LoadFromBytes(const QByteArray& bytes);
    void SaveToFile(const QString& path, bool recordFileName);
    void LoadFromFile(const QString& path);

    QString GetDigest() const;
    void MarkUnmodified() { SavedDigest = GetDigest(); }
    bool IsModified() const { return GetDigest() != SavedDigest; }

    // The complete script of the plug-in, as the script host compiles it.
    QString GetScriptText() const;
    // Loads the script text into a new module of the host (scripting library); reports a
    // failure while ShowErrors is on.
    bool LoadScriptCode(rv::vbs::ScriptHost& host);
    // The same with the script text already built, as copies of one plug-in share it.
    bool LoadScriptCode(rv::vbs::ScriptHost& host, const QString& scriptText);

    // Live menu operations (menus library).
    bool PrepareMenus(const TSendPlugInMenuParams& params);
    bool PrepareMenus(const TSendPlugInMenuParams& params, const QString& scriptText);
    void RunUpdates(bool showErrors);
    void ResetMenuItems(bool enabled);
    void DoBeforeExecute();

    // Run-time state; none of it is stored or part of the modified test.
    QString FilePath;
    QString SavedDigest;
    rv::vbs::ScriptHost* ScriptControl = nullptr;
    std::shared_ptr<rv::vbs::ScriptModule> ScriptModule;
    bool InContextMenu = false;
    bool ShowErrors = false;
    bool MenusBound = false;
    std::function<void(TSendPlugIn*)> OnBeforeExecute;
    // Told where the script failed after each failure reported in a box (scripting library).
    std::function<void(const ScriptFailure&)> OnScriptFailure;

private:
    QString m_creator;
    QString m_description;
    QString m_fileNameSaved;
    QString m_globalCode;
    TSendPlugInItems m_items{this};
    QString m_plugInID;
    QString m_plugInName;
    std::int32_t m_verMajor = 1;
    std::int32_t m_verMinor = 0;
    std::int32_t m_verRelease = 0;
    std::int32_t m_verBuild = 0;
    ImageList m_images;
};

} // namespace rv
