// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripting.Dictionary: keys and items in the order they were added, looked up by hash.
// Keys are compared by kind and value: strings exactly (CompareMode 0, vbBinaryCompare) or
// without regard to case (1, vbTextCompare), numbers of any numeric subtype by value, dates,
// Booleans, Empty and Null each as their own kind, objects by identity.
// Host code may use the C++ interface directly or go through the dispatch interface.

#include "vbscript/dispatch.h"

#include <QHash>

#include <cstdint>

#include <memory>
#include <unordered_set>
#include <vector>

namespace rv::vbs {

class Dictionary final : public DispatchObject {
public:
    Dictionary();
    ~Dictionary() override;

    // Error 457 when the key exists.
    void add(const Variant& key, const Variant& item);
    bool exists(const Variant& key) const;
    // The item of the key; a missing key is added with an Empty item (as Item does).
    Variant& item(const Variant& key);
    void setItem(const Variant& key, const Variant& item);
    // Error 32811 "Element not found" when the key is missing.
    void remove(const Variant& key);
    void removeAll();
    // Key(old) = new: error 32811 when old is missing, 457 when new exists.
    void rename(const Variant& key, const Variant& newKey);
    int count() const { return live_; }
    std::vector<Variant> keys() const;
    std::vector<Variant> items() const;
    int compareMode() const { return compareMode_; }
    // Error 5 unless the dictionary is empty, or for a negative mode.
    void setCompareMode(int mode);

    Ref<Enumerator> enumerate() override;

private:
    friend class DictionaryTracker;

    struct Entry {
        Variant key; // VarType::Unsupported once removed (never a key's type)
        Variant item;
        // A string key's characters, kept beside the hash so that comparing reaches them
        // without going through the key's string: they stay put while the entry holds it.
        const QChar* text = nullptr;
        std::int32_t textSize = 0;
        std::uint32_t hash = 0; // of the key as compared
        bool removed() const noexcept { return key.type() == VarType::Unsupported; }
    };
    // The index: open addressing over positions in entries_, each with its key's hash, so
    // that a probe rarely needs to look at a key that does not match.
    struct Slot {
        std::uint32_t hash = 0;
        std::int32_t position = -1; // kFree, kRemoved or a position in entries_
    };

    // A key as it is compared: its kind and value, the text still in the key's own string.
    struct KeyView {
        int kind = 0;
        double number = 0;
        QStringView text;
        const void* object = nullptr;
    };
    // Where a key is: its hash and its position in entries_, or kAbsent.
    struct Found {
        std::uint32_t hash;
        std::int32_t position;
    };
    KeyView viewOf(const Variant& key) const;
    std::uint32_t hashOf(const KeyView& key) const;
    bool equal(const KeyView& a, const KeyView& b) const;
    bool matches(const Entry& e, const Variant& key, const KeyView& view) const;
    // The slot holding the key, or -1.
    std::ptrdiff_t slotOf(const Variant& key, const KeyView& view, std::uint32_t hash) const;
    Found find(const Variant& key) const;
    qsizetype append(const Variant& key, const Variant& item, std::uint32_t hash);
    void insertSlot(std::uint32_t hash, qsizetype position);
    void reindex(); // a fresh index for the live entries
    void compact();
    void setKey(Entry& e, const Variant& key, std::uint32_t hash);

    std::vector<Entry> entries_; // removed entries stay until compacted
    std::vector<Slot> slots_;    // a power of two in size (or empty)
    std::size_t usedSlots_ = 0;  // live and removed
    int live_ = 0;
    int compareMode_ = 0;
    std::size_t seed_;
    // The string key looked up last, known by its storage, and where it was: `d(k) = d(k) + 1`
    // and Exists before Add look one key up twice. Holding the string keeps its storage from
    // being reused or changed; every change of the entries' positions forgets it.
    mutable Variant lastKey_;
    mutable Found lastFound_{};
    std::shared_ptr<std::unordered_set<Dictionary*>> tracker_; // the set it is listed in
};

// The dictionaries one engine's scripts created. Counting never frees a dictionary that holds
// itself, directly or through an array or a script object (d.Add 1, d), so the engine empties
// the ones still alive when its scripts end (a reset or the engine's own end). The list is
// shared with the dictionaries: one may outlive its engine in the host's hands.
class DictionaryTracker {
public:
    Ref<Dictionary> create();
    // Empties every listed dictionary; the values they held are released.
    void emptyAll();

private:
    std::shared_ptr<std::unordered_set<Dictionary*>> live_ =
        std::make_shared<std::unordered_set<Dictionary*>>();
};

} // namespace rv::vbs
