#include "vbscript/dictionary.h"

#include "vbscript/builtins_library.h"

namespace rv::vbs {

namespace {

constexpr int kElementNotFound = 32811;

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

Dictionary::Dictionary() : DispatchObject(dictionaryMembers()) {}

Dictionary::NormalKey Dictionary::normalize(const Variant& key) const {
    NormalKey k;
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
        k.text = compareMode_ == 0 ? key.stringValue() : key.stringValue().toCaseFolded();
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

std::optional<qsizetype> Dictionary::find(const Variant& key) const {
    const auto it = index_.constFind(normalize(key));
    if (it == index_.constEnd())
        return std::nullopt;
    return *it;
}

qsizetype Dictionary::append(const Variant& key, const Variant& item) {
    const qsizetype position = static_cast<qsizetype>(entries_.size());
    index_.insert(normalize(key), position);
    entries_.push_back(Entry{key, item});
    ++live_;
    return position;
}

void Dictionary::add(const Variant& key, const Variant& item) {
    if (find(key))
        raise(err::KeyExists);
    append(key, item);
}

bool Dictionary::exists(const Variant& key) const {
    return find(key).has_value();
}

Variant& Dictionary::item(const Variant& key) {
    const auto position = find(key);
    return entries_[static_cast<size_t>(position ? *position : append(key, Variant()))]->item;
}

void Dictionary::setItem(const Variant& key, const Variant& item) {
    this->item(key) = item;
}

void Dictionary::remove(const Variant& key) {
    const NormalKey k = normalize(key);
    const auto it = index_.constFind(k);
    if (it == index_.constEnd())
        raiseNotFound();
    entries_[static_cast<size_t>(*it)].reset();
    index_.erase(it);
    --live_;
    if (entries_.size() > 32 && static_cast<size_t>(live_) * 2 < entries_.size())
        compact();
}

void Dictionary::compact() {
    std::vector<std::optional<Entry>> kept;
    kept.reserve(static_cast<size_t>(live_));
    for (auto& e : entries_)
        if (e)
            kept.push_back(std::move(e));
    entries_ = std::move(kept);
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        index_.insert(normalize(entries_[i]->key), static_cast<qsizetype>(i));
}

void Dictionary::removeAll() {
    entries_.clear();
    index_.clear();
    live_ = 0;
}

void Dictionary::rename(const Variant& key, const Variant& newKey) {
    const auto position = find(key);
    if (!position)
        raiseNotFound();
    if (find(newKey))
        raise(err::KeyExists);
    index_.remove(normalize(key));
    index_.insert(normalize(newKey), *position);
    entries_[static_cast<size_t>(*position)]->key = newKey;
}

std::vector<Variant> Dictionary::keys() const {
    std::vector<Variant> list;
    list.reserve(static_cast<size_t>(live_));
    for (const auto& e : entries_)
        if (e)
            list.push_back(e->key);
    return list;
}

std::vector<Variant> Dictionary::items() const {
    std::vector<Variant> list;
    list.reserve(static_cast<size_t>(live_));
    for (const auto& e : entries_)
        if (e)
            list.push_back(e->item);
    return list;
}

void Dictionary::setCompareMode(int mode) {
    if (live_ > 0 || mode < 0)
        raise(err::InvalidCall);
    compareMode_ = mode;
}

Ref<Enumerator> Dictionary::enumerate() {
    return makeRef<lib::ValuesEnumerator>(keys());
}

size_t qHash(const Dictionary::NormalKey& key, size_t seed) {
    switch (key.kind) {
    case StringKey:
        return qHash(key.text, seed);
    case ObjectKey:
        return ::qHash(key.object, seed);
    default:
        return qHashMulti(seed, key.kind, key.number);
    }
}

void registerDictionaryObject(BuiltinRegistry& r) {
    r.addProgId(QStringLiteral("Scripting.Dictionary"),
                [](Context&) { return Ref<Dispatch>(makeRef<Dictionary>()); });
}

} // namespace rv::vbs
