// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispatch interface: how scripts reach objects.
//
// Every object a script holds implements Dispatch: host objects (the editor's ISendMenuItem,
// Rivelin's automation object), the engine's own objects (Err, RegExp, Dictionary) and
// instances of script classes. Scripts reach members late-bound, by name:
//
//   - memberId(name) resolves a name (without regard to case) to an id once; the engine then
//     calls invoke(id, ...) for every use, and caches the id per call site when the object
//     says so (memberTableKey);
//   - invoke(id, flags, args) does the work: a property get or a method call (flags
//     Method|PropertyGet when the script wants a value, Method for a call statement), a
//     property put (PropertyPut, `obj.X = v`) or put-ref (PropertyPutRef, `Set obj.X = o`);
//     for a put the new value is the LAST argument, after any index arguments;
//   - id kDispIdValue (0) is the default member: `obj(1)`, `x = obj` in value context;
//   - enumerate() answers For Each;
//   - memberNames() lists the members (AddObject with addMembers makes each a global name);
//   - a failing member throws ScriptError(number, description[, source]): a VBScript error
//     number or an HRESULT such as 0x8000FFFF; the script sees a trappable run-time error.
//
// Objects are reference counted (Ref<T>); a script that keeps an object in a variable holds a
// reference; the engine releases its references when the host is reset or destroyed.
// All calls happen on the thread that runs the script.

#include "vbscript/errors.h"
#include "vbscript/ref.h"
#include "vbscript/variant.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace rv::vbs {

using DispId = std::int32_t;
inline constexpr DispId kDispIdValue = 0;    // the default member
inline constexpr DispId kDispIdUnknown = -1; // memberId's "no such member"
inline constexpr DispId kDispIdNewEnum = -4; // the enumerator (For Each), as in automation

namespace invoke {
inline constexpr unsigned Method = 1;
inline constexpr unsigned PropertyGet = 2;
inline constexpr unsigned PropertyPut = 4;
inline constexpr unsigned PropertyPutRef = 8;
// What a script asks for when it reads `obj.X` or `obj.X(1)` as a value.
inline constexpr unsigned Get = Method | PropertyGet;
// Beside Method: the script wrote empty parentheses (`obj.X()`), asking for a call; a member
// that cannot be called (a script class's public variable) refuses it. Others may ignore it.
inline constexpr unsigned EmptyParens = 16;
} // namespace invoke

// The arguments of one call, in source order. An argument passed ByRef aliases the caller's
// variable or array element: writing through ref(i) changes it. Omitted arguments
// (`obj.F 1, , 3`) are Variant::missing().
class Args {
public:
    Args() noexcept = default;
    Args(Variant* const* refs, int count) noexcept : refs_(refs), count_(count) {}
    int size() const noexcept { return count_; }
    bool empty() const noexcept { return count_ == 0; }
    const Variant& operator[](int i) const noexcept { return *refs_[i]->deref(); }
    Variant& ref(int i) const noexcept { return *refs_[i]->deref(); }
    // Whether argument i aliases the caller's storage (a variable passed ByRef).
    bool isReference(int i) const noexcept { return refs_[i]->isByRef(); }
    // Whether argument i was given (in range and not omitted).
    bool has(int i) const noexcept { return i < count_ && !(*this)[i].isMissing(); }
    // All but the last argument (the index arguments of a property put).
    Args withoutLast() const noexcept { return Args(refs_, count_ > 0 ? count_ - 1 : 0); }
    const Variant& last() const noexcept { return (*this)[count_ - 1]; }

private:
    Variant* const* refs_ = nullptr;
    int count_ = 0;
};

// For Each over an object: next() gives the following element, or false at the end.
class Enumerator : public RefCounted {
public:
    virtual bool next(Variant& element) = 0;
};

class Dispatch : public RefCounted {
public:
    // The id of a member, kDispIdUnknown when there is none. Names are matched without
    // regard to case. The default implementation knows no member.
    virtual DispId memberId(const QString& name);
    // Call a member. The default implementation raises 438.
    virtual Variant invoke(DispId id, unsigned flags, Args args);
    // For Each: the default implementation gets member kDispIdNewEnum, which must give an
    // object that is an Enumerator; otherwise error 451 (Object not a collection).
    virtual Ref<Enumerator> enumerate();
    // The names of the members (for AddObject's add-members).
    virtual QStringList memberNames() const;
    // The properties that can be read without changing anything (a debugger shows them).
    virtual QStringList propertyNames() const { return {}; }
    // What TypeName gives for the object.
    virtual QString typeName() const;
    // False for an object that offers no calls at all (an automation object without a dispatch
    // interface): scripts hold it, compare it with Is and pass it on; VarType gives 13.
    virtual bool answersCalls() const noexcept { return true; }
    // A pointer shared by every object that resolves names to the same ids, and living as
    // long as any of them (a static member table, a class description). The engine then caches
    // resolved ids per call site across objects of that kind. nullptr (the default): resolve
    // by name at every call.
    virtual const void* memberTableKey() const noexcept { return nullptr; }

    // Helpers for callers: look the name up and invoke; 438 "Object doesn't support this
    // property or method: 'name'" when there is no such member.
    Variant get(const QString& name, std::vector<Variant> args = {});
    void put(const QString& name, const Variant& value);
    Variant call(const QString& name, std::vector<Variant> args = {});
};

// A Dispatch with a member table built by the subclass: the usual way to write a host
// object. Ids are 1, 2, ... in the order of registration; the default member is the one
// registered with isDefault (it also answers id 0).
//
//     class Greeter : public DispatchObject {
//     public:
//         Greeter() : DispatchObject(members()) {}
//     private:
//         static const MemberTable& members() {
//             static const MemberTable table = [] {
//                 MemberTable t(QStringLiteral("Greeter"));
//                 t.method("Hello", [](DispatchObject& self, Args a) { ... return Variant(); });
//                 t.property("Name", getter, setter);
//                 return t;
//             }();
//             return table;
//         }
//     };
class DispatchObject : public Dispatch {
public:
    using Getter = std::function<Variant(DispatchObject& self, Args args)>;
    using Setter = std::function<void(DispatchObject& self, Args args, const Variant& value)>;

    class MemberTable {
    public:
        explicit MemberTable(QString typeName) : typeName_(std::move(typeName)) {}
        // A method or read-only property: get and call both run `fn`.
        MemberTable& method(const QString& name, Getter fn, bool isDefault = false);
        // A property: get runs `get`, put and put-ref run `set` (a missing setter raises
        // error 450 on assignment, a missing getter 438 on reading).
        MemberTable& property(const QString& name, Getter get, Setter set, bool isDefault = false);
        const QString& typeName() const noexcept { return typeName_; }

    private:
        friend class DispatchObject;
        struct Member {
            QString name;
            Getter get;
            Setter set;
        };
        QString typeName_;
        std::vector<Member> members_;
        QHash<QString, DispId> ids_; // lower-case name -> id
        DispId defaultId_ = kDispIdUnknown;
    };

    explicit DispatchObject(const MemberTable& table) noexcept : table_(&table) {}

    DispId memberId(const QString& name) override;
    Variant invoke(DispId id, unsigned flags, Args args) override;
    QStringList memberNames() const override;
    QStringList propertyNames() const override; // those registered with property()
    QString typeName() const override { return table_->typeName(); }
    const void* memberTableKey() const noexcept override { return table_; }

private:
    const MemberTable* table_;
};

} // namespace rv::vbs
