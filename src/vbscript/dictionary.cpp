// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/dictionary.h"

#include "vbscript/builtins_library.h"
#include "vbscript/name_key.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <utility>

namespace rv::vbs {

namespace {

constexpr int kElementNotFound = 32811;
constexpr std::int32_t kFree = -1;
constexpr std::int32_t kRemoved = -2;
constexpr std::int32_t kAbsent = -1;

[[noreturn]] void raiseNotFound() {
    throw ScriptError(kElementNotFound, QStringLiteral("Element not found"));
}

enum KeyKind { EmptyKey, NullKey, NumberKey, BooleanKey, DateKey, StringKey, ObjectKey, ErrorKey };

Dictionary& dict(DispatchObject& self) {
    return static_cast<Dictionary&>(self);
}

const DispatchObject::MemberTable& dictionaryMembers() {
    static const DispatchObject::MemberTable table = [] {
        DispatchObject::MemberTable t(QStringLiteral("Dictionary"));
        t.method(QStringLiteral("Add"), [](DispatchObject& self, Args a) {
            lib::requireArgs(a, 2);
            dict(self).add(a[0], a[1]);
            return Variant();
        });
        t.method(QStringLiteral("Exists"), [](DispatchObject& self, Args a) {
            lib::requireArgs(a, 1);
            return Variant(dict(self).exists(a[0]));
        });
        t.property(
            QStringLiteral("Item"),
            [](DispatchObject& self, Args a) {
                lib::requireArgs(a, 1);
                return dict(self).item(a[0]);
            },
            [](DispatchObject& self, Args a, const Variant& v) {
                lib::requireArgs(a, 1);
                dict(self).setItem(a[0], v);
            },
            true);
        t.method(QStringLiteral("Items"), [](DispatchObject& self, Args a) {
            lib::requireArgs(a, 0);
            return lib::arrayOf(dict(self).items());
        });
        t.method(QStringLiteral("Keys"), [](DispatchObject& self, Args a) {
            lib::requireArgs(a, 0);
            return lib::arrayOf(dict(self).keys());
        });
        t.method(QStringLiteral("Remove"), [](DispatchObject& self, Args a) {
            lib::requireArgs(a, 1);
            dict(self).remove(a[0]);
            return Variant();
        });
        t.method(QStringLiteral("RemoveAll"), [](DispatchObject& self, Args a) {
            lib::requireArgs(a, 0);
            dict(self).removeAll();
            return Variant();
        });
        t.method(QStringLiteral("Count"), [](DispatchObject& self, Args a) {
            lib::requireArgs(a, 0);
            return Variant(static_cast<std::int32_t>(dict(self).count()));
        });
        t.property(QStringLiteral("Key"), nullptr,
                   [](DispatchObject& self, Args a, const Variant& v) {
                       lib::requireArgs(a, 1);
                       dict(self).rename(a[0], v);
                   });
        t.property(
            QStringLiteral("CompareMode"),
            [](DispatchObject& self, Args a) {
                lib::requireArgs(a, 0);
                return Variant(static_cast<std::int32_t>(dict(self).compareMode()));
            },
            [](DispatchObject& self, Args, const Variant& v) {
                dict(self).setCompareMode(v.toLong());
            });
        return t;
    }();
    return table;
}

} // namespace

Dictionary::Dictionary() : DispatchObject(dictionaryMembers()), seed_(QHashSeed::globalSeed()) {}

Dictionary::~Dictionary() {
    if (tracker_)
        tracker_->erase(this);
}

Dictionary::KeyView Dictionary::viewOf(const Variant& key) const {
    KeyView k;
    switch (key.type()) {
    case VarType::Empty:
        k.kind = EmptyKey;
        break;
    case VarType::Null:
        k.kind = NullKey;
        break;
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Byte:
        k.kind = NumberKey;
        k.number = key.toDouble();
        break;
    case VarType::Boolean:
        k.kind = BooleanKey;
        k.number = key.boolValue() ? -1 : 0;
        break;
    case VarType::Date:
        k.kind = DateKey;
        k.number = key.doubleValue();
        break;
    case VarType::String:
        k.kind = StringKey;
        k.text = key.stringValue();
        break;
    case VarType::Object:
        k.kind = ObjectKey;
        k.object = key.objectValue();
        break;
    case VarType::Error:
        k.kind = ErrorKey;
        k.number = key.errorValue();
        break;
    default:
        raise(err::TypeMismatch); // arrays cannot be keys
    }
    if (k.number == 0)
        k.number = 0; // -0 and 0 are one key
    return k;
}

std::uint32_t Dictionary::hashOf(const KeyView& key) const {
    size_t h;
    if (key.kind == StringKey && compareMode_ != 0) {
        // Text compare: the case-folded text, folded into a buffer that stays on the stack
        // for the usual short keys.
        QVarLengthArray<char16_t, 128> folded(key.text.size());
        for (qsizetype i = 0; i < key.text.size(); ++i) {
            const char16_t c = key.text[i].unicode();
            if (c < 0x80) {
                folded[i] = char16_t(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
            } else if (QChar::isHighSurrogate(c) && i + 1 < key.text.size() &&
                       key.text[i + 1].isLowSurrogate()) {
                const char32_t f =
                    QChar::toCaseFolded(QChar::surrogateToUcs4(c, key.text[i + 1].unicode()));
                folded[i] = QChar::highSurrogate(f);
                folded[++i] = QChar::lowSurrogate(f);
            } else {
                folded[i] = char16_t(QChar::toCaseFolded(char32_t(c)));
            }
        }
        h = hashText(QStringView(folded.data(), folded.size()), seed_);
    } else if (key.kind == StringKey) {
        h = hashText(key.text, seed_);
    } else if (key.kind == ObjectKey) {
        h = ::qHash(key.object, seed_);
    } else {
        h = qHashMulti(seed_, key.kind, key.number);
    }
    return std::uint32_t(h ^ (std::uint64_t(h) >> 32));
}

bool Dictionary::equal(const KeyView& a, const KeyView& b) const {
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case StringKey:
        return compareMode_ == 0 ? a.text == b.text
                                 : a.text.compare(b.text, Qt::CaseInsensitive) == 0;
    case ObjectKey:
        return a.object == b.object;
    default:
        return a.number == b.number;
    }
}

bool Dictionary::matches(const Entry& e, const Variant& key, const KeyView& view) const {
    if (view.kind != StringKey)
        return equal(viewOf(e.key), view);
    if (!e.key.isString())
        return false;
    if (&e.key.stringValue() == &key.stringValue())
        return true; // the same string (For Each over Keys, then d(k))
    const QStringView text(e.text, e.textSize);
    return compareMode_ == 0 ? text == view.text
                             : text.compare(view.text, Qt::CaseInsensitive) == 0;
}

std::ptrdiff_t Dictionary::slotOf(const Variant& key, const KeyView& view,
                                  std::uint32_t hash) const {
    if (slots_.empty())
        return -1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.position == kFree)
            return -1;
        if (s.position >= 0 && s.hash == hash &&
            matches(entries_[static_cast<size_t>(s.position)], key, view))
            return std::ptrdiff_t(i);
    }
}

Dictionary::Found Dictionary::find(const Variant& key) const {
    const bool isString = key.isString();
    if (isString && lastKey_.isString() && &lastKey_.stringValue() == &key.stringValue())
        return lastFound_;
    const KeyView view = viewOf(key);
    const std::uint32_t hash = hashOf(view);
    const std::ptrdiff_t slot = slotOf(key, view, hash);
    const Found found{hash, slot < 0 ? kAbsent : slots_[static_cast<size_t>(slot)].position};
    if (isString) {
        lastKey_ = key;
        lastFound_ = found;
    }
    return found;
}

void Dictionary::insertSlot(std::uint32_t hash, qsizetype position) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].position >= 0)
        i = (i + 1) & mask;
    if (slots_[i].position == kFree)
        ++usedSlots_;
    slots_[i] = Slot{hash, std::int32_t(position)};
}

void Dictionary::reindex() {
    // At most half full, as append and rename keep it; growing doubles it.
    slots_.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * (std::size_t(live_) + 1))), Slot());
    usedSlots_ = 0;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].removed())
            insertSlot(entries_[i].hash, qsizetype(i));
}

void Dictionary::setKey(Entry& e, const Variant& key, std::uint32_t hash) {
    e.key = key;
    e.hash = hash;
    if (key.isString()) {
        const QString& text = e.key.stringValue();
        e.text = text.constData();
        e.textSize = std::int32_t(text.size());
    } else {
        e.text = nullptr;
        e.textSize = 0;
    }
}

qsizetype Dictionary::append(const Variant& key, const Variant& item, std::uint32_t hash) {
    const qsizetype position = static_cast<qsizetype>(entries_.size());
    Entry& e = entries_.emplace_back();
    setKey(e, key, hash);
    e.item = item;
    ++live_;
    if ((usedSlots_ + 1) * 2 > slots_.size())
        reindex();
    else
        insertSlot(hash, position);
    if (key.isString()) {
        lastKey_ = key;
        lastFound_ = Found{hash, std::int32_t(position)};
    } else {
        lastKey_.clear(); // its answer may have been "absent"
    }
    return position;
}

void Dictionary::add(const Variant& key, const Variant& item) {
    const Found found = find(key);
    if (found.position != kAbsent)
        raise(err::KeyExists);
    append(key, item, found.hash);
}

bool Dictionary::exists(const Variant& key) const {
    return find(key).position != kAbsent;
}

Variant& Dictionary::item(const Variant& key) {
    const Found found = find(key);
    const qsizetype position =
        found.position != kAbsent ? found.position : append(key, Variant(), found.hash);
    return entries_[static_cast<size_t>(position)].item;
}

void Dictionary::setItem(const Variant& key, const Variant& item) {
    this->item(key) = item;
}

void Dictionary::remove(const Variant& key) {
    const KeyView view = viewOf(key);
    const std::ptrdiff_t slot = slotOf(key, view, hashOf(view));
    if (slot < 0)
        raiseNotFound();
    lastKey_.clear();
    Slot& s = slots_[static_cast<size_t>(slot)];
    Entry& e = entries_[static_cast<size_t>(s.position)];
    s.position = kRemoved;
    --live_;
    // The values go only after the dictionary is consistent: releasing an item may run
    // script code (Class_Terminate) that uses this dictionary.
    const Variant oldKey = std::exchange(e.key, Variant::unsupported());
    const Variant oldItem = std::move(e.item);
    e.text = nullptr;
    e.textSize = 0;
    if (entries_.size() > 32 && static_cast<size_t>(live_) * 2 < entries_.size())
        compact();
}

void Dictionary::compact() {
    std::vector<Entry> kept;
    kept.reserve(static_cast<size_t>(live_));
    for (auto& e : entries_)
        if (!e.removed())
            kept.push_back(std::move(e));
    entries_ = std::move(kept);
    lastKey_.clear();
    reindex();
}

void Dictionary::removeAll() {
    // The entries go only after the dictionary is consistent: releasing an item may run
    // script code (Class_Terminate) that uses this dictionary.
    const auto old = std::move(entries_);
    entries_.clear();
    slots_.clear();
    usedSlots_ = 0;
    live_ = 0;
    lastKey_.clear();
}

void Dictionary::rename(const Variant& key, const Variant& newKey) {
    const KeyView view = viewOf(key);
    const std::ptrdiff_t slot = slotOf(key, view, hashOf(view));
    if (slot < 0)
        raiseNotFound();
    const Found taken = find(newKey);
    if (taken.position != kAbsent)
        raise(err::KeyExists);
    lastKey_.clear();
    Slot& s = slots_[static_cast<size_t>(slot)];
    const std::int32_t position = s.position;
    s.position = kRemoved;
    Entry& e = entries_[static_cast<size_t>(position)];
    const Variant oldKey = std::move(e.key); // released once the entry is whole again
    setKey(e, newKey, taken.hash);
    if ((usedSlots_ + 1) * 2 > slots_.size())
        reindex();
    else
        insertSlot(e.hash, position);
}

std::vector<Variant> Dictionary::keys() const {
    std::vector<Variant> list;
    list.reserve(static_cast<size_t>(live_));
    for (const auto& e : entries_)
        if (!e.removed())
            list.push_back(e.key);
    return list;
}

std::vector<Variant> Dictionary::items() const {
    std::vector<Variant> list;
    list.reserve(static_cast<size_t>(live_));
    for (const auto& e : entries_)
        if (!e.removed())
            list.push_back(e.item);
    return list;
}

void Dictionary::setCompareMode(int mode) {
    if (live_ > 0 || mode < 0)
        raise(err::InvalidCall);
    compareMode_ = mode;
    lastKey_.clear(); // its hash was of the other mode
}

Ref<Enumerator> Dictionary::enumerate() {
    return makeRef<lib::ValuesEnumerator>(keys());
}

Ref<Dictionary> DictionaryTracker::create() {
    auto d = makeRef<Dictionary>();
    d->tracker_ = live_;
    live_->insert(d.get());
    return d;
}

void DictionaryTracker::emptyAll() {
    // Held while they are emptied: releasing one's items may free another listed one.
    std::vector<Ref<Dictionary>> listed;
    for (Dictionary* d : *live_)
        listed.emplace_back(d);
    for (const Ref<Dictionary>& d : listed)
        d->removeAll();
}

void registerDictionaryObject(BuiltinRegistry& r) {
    r.addProgId(QStringLiteral("Scripting.Dictionary"), [](Context& ctx) {
        return Ref<Dispatch>(ctx.state<DictionaryTracker>().create());
    });
}

} // namespace rv::vbs
