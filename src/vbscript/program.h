// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Compiled code: procedures of instructions over a Variant stack, class descriptions, and
// the bindings of names. Names are resolved when code is compiled (slots, pointers to
// variables, procedures); names unknown then go through a NameSite resolved on first use.

#include "vbscript/builtins.h"
#include "vbscript/dispatch.h"
#include "vbscript/name_key.h"
#include "vbscript/variant.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <vector>

namespace rv::vbs {

class ModuleScope;
struct ClassInfo;
struct Procedure;

// Parts a piece of compiled code owns, copied with it: a module that loads a text compiled
// for another module gets code of its own (see instantiateUnit).
template <class T> class OwnedList : public std::vector<std::unique_ptr<T>> {
public:
    OwnedList() = default;
    OwnedList(OwnedList&&) noexcept = default;
    OwnedList& operator=(OwnedList&&) noexcept = default;
    ~OwnedList() = default;
    OwnedList(const OwnedList& other) : std::vector<std::unique_ptr<T>>() { copyFrom(other); }
    OwnedList& operator=(const OwnedList& other) {
        if (this != &other) {
            this->clear();
            copyFrom(other);
        }
        return *this;
    }

private:
    void copyFrom(const OwnedList& other) {
        this->reserve(other.size());
        for (const auto& item : other)
            this->push_back(std::make_unique<T>(*item));
    }
};

// Parts of a procedure that its instructions point at (name and member sites): added one at
// a time while compiling, each at an address that never changes (a deque grows without moving
// its items), in blocks rather than an allocation each.
template <class T> using SiteList = std::deque<T>;

// Values the copies of a piece of compiled code share (its constants, its statements' places):
// the compiler adds them before any copy is made; a copy only reads them.
template <class T> class SharedValues {
public:
    const T* data() const noexcept { return items_ ? items_->data() : nullptr; }
    std::size_t size() const noexcept { return items_ ? items_->size() : 0; }
    bool empty() const noexcept { return size() == 0; }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + size(); }
    const T& operator[](std::size_t i) const { return (*items_)[i]; }
    const T& back() const { return items_->back(); }
    void push_back(const T& value) {
        if (!items_)
            items_ = std::make_shared<std::vector<T>>();
        own();
        items_->push_back(value);
    }
    void replaceBack(const T& value) {
        own();
        items_->back() = value;
    }

private:
    void own() {
        if (items_.use_count() > 1)
            items_ = std::make_shared<std::vector<T>>(*items_);
    }

    std::shared_ptr<std::vector<T>> items_;
};

// Where an operand of an instruction lives: on the stack, in a local, in a module variable
// or among the constants.
enum class Place : std::uint8_t { Stack, Local, Var, Const };

// Every general instruction that has placed forms (see Opc), with every place of its left
// and right operand: X(instruction, left, right).
// clang-format off
#define RV_VBS_PLACED_FORMS(X, op) \
    X(op, Stack, Const) X(op, Stack, Local) X(op, Stack, Var) \
    X(op, Local, Const) X(op, Local, Local) X(op, Local, Var) \
    X(op, Var, Const) X(op, Var, Local) X(op, Var, Var)
#define RV_VBS_PLACED(X) \
    RV_VBS_PLACED_FORMS(X, Add) RV_VBS_PLACED_FORMS(X, AddTo) RV_VBS_PLACED_FORMS(X, Sub) \
    RV_VBS_PLACED_FORMS(X, SubTo) RV_VBS_PLACED_FORMS(X, Mul) RV_VBS_PLACED_FORMS(X, MulTo) \
    RV_VBS_PLACED_FORMS(X, JumpCmp)
// clang-format on

enum class Opc : std::uint8_t {
    Nop,
    Pop,
    PushConst,
    PushMe,
    // variables: flags hold the VarKind, `a` the slot or field, `p` the Variant*
    LoadLocal,
    StoreLocal,
    LoadVar,
    StoreVar,
    Load,
    Store,
    PushRef,
    Index,
    IndexAt, // Index with its one subscript read in place (see kOperandMask, kSubscriptPlus)
    // IndexAt of an array variable at a variable subscript: the subscript's variable in p, the
    // array's in the p of the Nop after it, which it skips.
    IndexVarAt,
    IndexStack,
    StoreIndex,
    PushRefElem,
    DimArray,
    ReDim,
    Erase,
    Append,
    LoadName,
    StoreName,
    CallName,
    PushRefName,
    // calls: n = argument count; flags bit 0: discard the result
    Call,
    CallMe,
    CallBuiltin,
    GetMember,
    PutMember,
    New,
    // operators
    Add,
    Sub,
    Mul,
    Div,
    IntDiv,
    Mod,
    Pow,
    Concat,
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge,
    Is,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
    Neg,
    Not,
    Plus,
    // Add..Mod that store their result themselves (see kResultMask)
    AddTo,
    SubTo,
    MulTo,
    IntDivTo,
    ModTo,
    // control: jumps hold their target relative to the instruction after them
    Jump,
    JumpCmp, // compare the two values on top (see kCompareMask), jump to a when kJumpWhen
    JumpFalse,
    JumpTrue,
    ForInit,
    ForTest,
    ForStep, // steps, then ends the loop or goes on past the test the next Jump leads to
    ForEachInit,
    ForEachNext,
    Ret,
    ExitProc,
    OnErrorResumeNext,
    OnErrorGoto0,
    Raise,
    StoreIndexStack, // a(0)(1) = v: into what the reference or value below the indices holds
    // F a(0)(1): a reference to the element of the array the reference below the indices
    // aliases (locked until the call ends), or the indexed value when there is no such array.
    PushRefElemStack,
    // StoreIndex (a Let) with its one subscript read in place after the value, as IndexAt and
    // IndexVarAt read theirs.
    StoreIndexAt,
    StoreIndexVarAt,
    // IndexAt and IndexVarAt whose element is an operand of the JumpCmp after them (the left
    // one when the JumpCmp reads its right one in place, else the right one): they compare
    // and jump themselves, or push the element and leave the comparison to the JumpCmp.
    IndexAtCmp,
    IndexVarAtCmp,
    // The start of a statement, only in code compiled with a debugger attached: line in a,
    // column in n, the DebugText in p; flags kStopHere for a Stop statement.
    Stmt,
// Add..MulTo and JumpCmp whose right operand is read in place, named after where their
// operands live (see RV_VBS_PLACED): the same instructions with the same fields, whose
// handlers know where to look and try numbers first; anything else they leave to the
// general handler. The compiler chooses them once the code is complete (placedOpcode).
#define RV_VBS_PLACED_OPCODE(op, left, right) op##left##right,
    RV_VBS_PLACED(RV_VBS_PLACED_OPCODE)
#undef RV_VBS_PLACED_OPCODE
};

// Where a variable lives.
enum class VarKind : std::uint8_t { Local, Var, Field, Name /* p: NameSite* */ };
inline constexpr std::uint8_t kVarKindMask = 0x0F;
inline constexpr std::uint8_t kVarSet = 0x10;   // Store, StoreIndex: Set assignment
inline constexpr std::uint8_t kPreserve = 0x10; // ReDim Preserve
inline constexpr std::uint8_t kRaw = 0x80;      // StoreLocal: hidden slot, value as it is

struct Instr {
    Opc op = Opc::Nop;
    std::uint8_t flags = 0;
    std::uint16_t n = 0;
    std::int32_t a = 0;
    void* p = nullptr;
};
static_assert(sizeof(Instr) == 16);

// Add, Sub, Mul, IntDiv, Mod, Eq..Ge and JumpCmp may take their right operand from where it
// lives instead of the stack (flags & kOperandMask; in n the constant, the local's slot or the
// module variable's index in the procedure's `variables`), and IndexAt its one subscript (the
// constant or slot in n, a module variable in p).
// JumpCmp keeps its comparison (0..5: Eq..Ge) in the low bits and kJumpWhen tells which result
// jumps; with its right operand in place it may read its left one in place too: a variable
// (kLeftVar, in p) or a local (kLeftLocal; the jump target is in a, so n holds both operands:
// the left slot in its high byte, the right one's in its low byte).
// A constant divisor of IntDiv, Mod and their To forms is followed in the constants by its
// reciprocal (as a Currency's payload, see divisorReciprocal), which saves the division.
inline constexpr std::uint8_t kOperandMask = 0x30;
inline constexpr std::uint8_t kOperandConst = 0x10;
inline constexpr std::uint8_t kOperandLocal = 0x20;
inline constexpr std::uint8_t kOperandVar = 0x30;
// Add..Mod and Eq..Ge may also load their left operand, a local (slot in a) or a variable
// (in p), before they operate.
inline constexpr std::uint8_t kLeftLocal = 0x40;
inline constexpr std::uint8_t kLeftVar = 0x80;
// Add..Mod with both operands in place may then combine their result with the value below it
// on the stack, as the operator of kOntoMask would (`y + (i \ 3)`: the \ adds onto y).
inline constexpr std::uint8_t kOntoMask = 0x0C;
inline constexpr std::uint8_t kOntoAdd = 0x04;
inline constexpr std::uint8_t kOntoSub = 0x08;
inline constexpr std::uint8_t kOntoMul = 0x0C;
// AddTo..ModTo operate as Add..Mod do and store the result themselves (a Let assignment)
// instead of leaving it on the stack: into the module variable whose index in `variables` is
// in a, the local in a, or back into the variable their left operand came from.
inline constexpr std::uint8_t kResultMask = 0x03;
inline constexpr std::uint8_t kResultVar = 0x01;
inline constexpr std::uint8_t kResultLocal = 0x02;
inline constexpr std::uint8_t kResultLeft = 0x03;
// IndexAt..StoreIndexVarAt: the subscript is the operand in place plus or minus the constant
// whose index is in the a of the Nop after the instruction (which it skips).
inline constexpr std::uint8_t kSubscriptPlus = 0x40;
inline constexpr std::uint8_t kSubscriptMinus = 0x80;
inline constexpr std::uint8_t kSubscriptSum = kSubscriptPlus | kSubscriptMinus;
inline constexpr std::uint8_t kCompareMask = 0x07;
inline constexpr std::uint8_t kJumpWhen = 0x08;

// The placed form of an instruction (see Opc), or its own opcode when it has none: Add..MulTo
// and JumpCmp with their right operand in place, but not an Add, Sub or Mul that combines its
// result with the value below it (kOntoMask).
constexpr Opc placedOpcode(const Instr& in) {
    constexpr Opc kGeneral[] = {Opc::Add, Opc::AddTo, Opc::Sub,    Opc::SubTo,
                                Opc::Mul, Opc::MulTo, Opc::JumpCmp};
    constexpr int kForms = 9;
    const int right = (in.flags & kOperandMask) >> 4; // 1..3: Const, Local, Var
    const int left = in.flags >> 6;                   // 0..2: Stack, Local, Var
    for (std::size_t i = 0; i < std::size(kGeneral); ++i) {
        if (in.op != kGeneral[i] || right == 0)
            continue;
        const bool onto =
            (in.op == Opc::Add || in.op == Opc::Sub || in.op == Opc::Mul) && (in.flags & kOntoMask);
        if (onto || left > 2)
            return in.op;
        return Opc(int(Opc::AddStackConst) + int(i) * kForms + left * 3 + right - 1);
    }
    return in.op;
}

static_assert(placedOpcode(Instr{Opc::Add, kOperandConst}) == Opc::AddStackConst);
static_assert(placedOpcode(Instr{Opc::MulTo, kLeftVar | kOperandLocal}) == Opc::MulToVarLocal);
static_assert(placedOpcode(Instr{Opc::JumpCmp, kLeftVar | kOperandVar}) == Opc::JumpCmpVarVar);
static_assert(placedOpcode(Instr{Opc::Sub, kLeftLocal | kOperandConst | kOntoAdd}) == Opc::Sub);

inline constexpr std::uint8_t kDiscard = 1;     // Call*: drop the result
inline constexpr std::uint8_t kSet = 2;         // StoreLocal, StoreVar, StoreName, PutMember: Set
inline constexpr std::uint8_t kEmptyParens = 4; // GetMember: written obj.X()
inline constexpr std::uint8_t kStopHere = 1;    // Stmt: a Stop statement

// The reciprocal by which Integer and Long dividends are divided by d without a division:
// ceil(2^64 / |d|), exact for every dividend of up to 32 bits; 0 for a divisor of -1, 0 or 1,
// which have none.
constexpr std::uint64_t divisorReciprocal(std::int32_t d) {
    const std::uint64_t m = d < 0 ? std::uint64_t(-std::int64_t(d)) : std::uint64_t(d);
    return m < 2 ? 0 : ~std::uint64_t(0) / m + 1;
}

// A cached resolution of a member name on objects of one kind (see Dispatch::memberTableKey).
struct MemberSite {
    QString name;
    const void* key = nullptr;
    DispId id = kDispIdUnknown;
    const ClassInfo* cls = nullptr; // key, when it is a script class's
};

// What a name stands for.
struct Binding {
    enum Kind : std::uint8_t {
        None,
        Local,
        Var,
        Const,
        Field,
        Procedure,
        Builtin,
        Item,
        ItemMember,
        Class,
        ClassMember,
    } kind = None;
    std::int32_t index = -1; // Local slot, Field index, ClassMember index
    Variant* var = nullptr;  // Var, Const, Item (and ItemMember's object)
    rv::vbs::Procedure* proc = nullptr;
    const rv::vbs::Builtin* builtin = nullptr;
    ClassInfo* cls = nullptr;
    const ObjectFactory* factory = nullptr; // Class: a registered class (RegExp)
};

// A name the compiler could not resolve: resolved when first run, again when names were
// added since (generation), and then falls back to an implicit variable.
struct NameSite {
    QString name;
    ModuleScope* module = nullptr;
    std::int32_t fallbackLocal = -1; // an implicit local of the procedure, or -1 (module level)
    bool optionExplicit = false;
    std::uint64_t generation = 0;
    Binding binding;
    MemberSite member; // for ItemMember
};

// A source text compiled as one unit; Text of errors comes from it.
struct SourceText {
    QString text;
    bool optionExplicit = false; // the text declares Option Explicit (known once compiled)
    QString lineText(int line) const;
};

struct StatementPos {
    std::int32_t pc;
    std::int32_t line;
    std::int32_t column;
    // Where On Error Resume Next goes on after an error in this statement, when that is not
    // the statement after it (a loop's test repeated at its end goes on into the body).
    std::int32_t resume = -1;
};

struct Procedure {
    enum Kind : std::uint8_t { Sub, Function, PropertyGet, PropertyLet, PropertySet, Immediate };
    QString name;
    Kind kind = Sub;
    bool isPublic = true;
    ClassInfo* cls = nullptr;
    ModuleScope* module = nullptr;
    std::int32_t paramCount = 0;
    std::vector<bool> byVal;
    bool anyByVal = false;
    std::int32_t resultSlot = -1;
    // A Property Get whose whole body returns this field of Me (`X = mX`): read in place.
    std::int32_t fieldGetter = -1;
    std::int32_t frameSize = 0;
    std::int32_t maxStack = 0;
    std::vector<Instr> code;
    // The module variables instructions read or write in place by index (kOperandVar,
    // kResultVar), as they address locals by slot. Each copy of the code has its own.
    std::vector<Variant*> variables;
    SharedValues<StatementPos> statements; // ascending pc
    std::shared_ptr<SourceText> source;
    QHash<NameKey, std::int32_t> localNames; // lower-case name -> slot (for Execute)
    SharedValues<Variant> constants;
    SiteList<MemberSite> memberSites;
    SiteList<NameSite> nameSites;
    std::vector<std::vector<std::int32_t>> bounds; // DimArray's constant bounds

    const StatementPos* statementAt(std::int32_t pc) const;
    // Where On Error Resume Next goes on after an error at pc: the first statement after the
    // one holding pc, or its `resume`; -1 when none (end of the procedure).
    std::int32_t nextStatementPc(std::int32_t pc) const;
};

struct ClassInfo {
    QString name;
    struct Field {
        QString name;
        std::vector<std::int32_t> bounds; // a fixed array when not empty
        bool isDynamicArray = false;
    };
    struct Member {
        QString name;
        bool isPublic = true;
        std::int32_t field = -1;
        Procedure* method = nullptr; // Sub or Function
        Procedure* get = nullptr;
        Procedure* let = nullptr;
        Procedure* set = nullptr;
    };
    std::vector<Field> fields;
    std::vector<Member> members;
    QHash<QString, std::int32_t> memberIndex; // lower-case name -> member
    std::int32_t defaultMember = -1;
    Procedure* initialize = nullptr;
    Procedure* terminate = nullptr;
    OwnedList<Procedure> procedures;

    const Member* find(const QString& name) const;
};

} // namespace rv::vbs
