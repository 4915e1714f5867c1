// SPDX-License-Identifier: GPL-3.0-or-later
// The interpreter loop: runs procedures of instructions on the engine's Variant stack.
// Script-to-script calls push frames in the same loop (no machine recursion); calls that come
// back through objects (class members, Class_Terminate, Eval) nest a new run, counted and
// bounded. Errors are C++ exceptions caught once per run: a frame with On Error Resume Next
// continues at its next statement, otherwise the error leaves with its place.

#include "vbscript/engine.h"
#include "vbscript/module_scope.h"
#include "vbscript/operators.h"
#include "vbscript/script_object.h"

#include <cmath>
#include <limits>

// Lambdas of the interpreter loop that must be inlined (see Engine::interpret).
#define RV_VBS_LAMBDA_HOT __attribute__((always_inline))

// Every opcode in the order of Opc: the interpreter's table of handlers is built from it.
// clang-format off
#define RV_VBS_OPCODES(X) \
    X(Nop) X(Pop) X(PushConst) X(PushMe) X(LoadLocal) X(StoreLocal) X(LoadVar) \
    X(StoreVar) X(Load) X(Store) X(PushRef) X(Index) X(IndexAt) X(IndexVarAt) X(IndexStack) \
    X(StoreIndex) X(PushRefElem) X(DimArray) X(ReDim) X(Erase) X(Append) X(LoadName) \
    X(StoreName) X(CallName) X(PushRefName) X(Call) X(CallMe) X(CallBuiltin) X(GetMember) \
    X(PutMember) X(New) X(Add) X(Sub) X(Mul) X(Div) X(IntDiv) \
    X(Mod) X(Pow) X(Concat) X(Eq) X(Ne) X(Lt) X(Le) \
    X(Gt) X(Ge) X(Is) X(And) X(Or) X(Xor) X(Eqv) \
    X(Imp) X(Neg) X(Not) X(Plus) X(AddTo) X(SubTo) X(MulTo) \
    X(IntDivTo) X(ModTo) X(Jump) X(JumpCmp) X(JumpFalse) X(JumpTrue) X(ForInit) \
    X(ForTest) X(ForStep) X(ForEachInit) X(ForEachNext) X(Ret) X(ExitProc) X(OnErrorResumeNext) \
    X(OnErrorGoto0) X(Raise) X(StoreIndexStack) X(PushRefElemStack) X(StoreIndexAt) \
    X(StoreIndexVarAt) X(IndexAtCmp) X(IndexVarAtCmp) X(Stmt)
// clang-format on

namespace rv::vbs {

namespace {

#define RV_VBS_OPCODE_VALUE(name) Opc::name,
constexpr Opc kOpcodeOrder[] = {RV_VBS_OPCODES(RV_VBS_OPCODE_VALUE)};
#undef RV_VBS_OPCODE_VALUE

constexpr bool inOpcodeOrder() {
    for (std::size_t i = 0; i < std::size(kOpcodeOrder); ++i) {
        if (kOpcodeOrder[i] != Opc(i))
            return false;
    }
    return std::size(kOpcodeOrder) == std::size_t(Opc::Stmt) + 1;
}
static_assert(inOpcodeOrder(), "RV_VBS_OPCODES must list every opcode in the order of Opc");

// For Each over an array: the elements in storage order, from a snapshot.
class ArrayEnumerator final : public Enumerator {
public:
    explicit ArrayEnumerator(Variant array) : array_(std::move(array)) {}
    bool next(Variant& element) override {
        const ArrayData* a = array_.arrayValue();
        if (index_ >= a->size())
            return false;
        element = (*a)[index_++];
        return true;
    }

private:
    Variant array_;
    std::size_t index_ = 0;
};

// Holds a For Each enumerator in a hidden slot.
class EnumeratorHolder final : public Dispatch {
public:
    explicit EnumeratorHolder(Ref<Enumerator> e) : enumerator(std::move(e)) {}
    Ref<Enumerator> enumerator;
};

struct TimeoutSignal {};

RV_VBS_HOT bool isInt(VarType t) {
    return t == VarType::Integer || t == VarType::Long;
}

RV_VBS_HOT std::int32_t intOf(const Variant& v) {
    return v.integerOrLongValue();
}

// Whether both of two Integer or Long subtypes are Integer (Long is Integer's value plus one).
RV_VBS_HOT bool bothInteger(VarType a, VarType b) {
    static_assert((int(VarType::Integer) | int(VarType::Long)) == int(VarType::Long));
    return VarType(int(a) | int(b)) == VarType::Integer;
}

// An Integer or Long result, or the next wider subtype that holds it (Long, then Double).
RV_VBS_HOT void setIntResult(Variant& target, std::int64_t r, bool bothInteger) {
    if (bothInteger && r == std::int16_t(r))
        target.setInteger(std::int16_t(r));
    else if (r == std::int32_t(r))
        target.setLong(std::int32_t(r));
    else
        target.setDouble(double(r));
}

RV_VBS_HOT bool numberOf(const Variant& v, double& out) {
    switch (v.type()) {
    case VarType::Integer:
        out = v.integerValue();
        return true;
    case VarType::Long:
        out = v.longValue();
        return true;
    case VarType::Double:
        out = v.doubleValue();
        return true;
    default:
        return false;
    }
}

// Fast paths of the operators for Integer, Long and Double operands, with the results the
// general operators give; false leaves the operation to them (other subtypes, division by
// zero, a Double result out of range, which raises Overflow there).
enum class Arith { Add, Sub, Mul, IntDiv, Mod };

// op on the values of two Integer or Long operands; false for a division by zero.
template <Arith op> RV_VBS_HOT bool intArith(std::int64_t x, std::int64_t y, std::int64_t& r) {
    if constexpr (op == Arith::Add)
        r = x + y;
    else if constexpr (op == Arith::Sub)
        r = x - y;
    else if constexpr (op == Arith::Mul)
        r = x * y;
    else {
        if (y == 0)
            return false;
        r = op == Arith::IntDiv ? x / y : x % y;
    }
    return true;
}

// The fast path for operands that are not both Integer or Long: Doubles, and a Double with
// an Integer or Long. The result goes into `target`, which may be either operand.
template <Arith op>
RV_VBS_HOT bool floatArith(Variant& target, const Variant& a, const Variant& b) {
    if constexpr (op == Arith::IntDiv || op == Arith::Mod) {
        return false;
    } else {
        double x, y;
        if (a.type() == VarType::Double && b.type() == VarType::Double) {
            x = a.doubleValue();
            y = b.doubleValue();
        } else if (!numberOf(a, x) || !numberOf(b, y)) {
            return false;
        }
        const double r = op == Arith::Add ? x + y : op == Arith::Sub ? x - y : x * y;
        if (!std::isfinite(r))
            return false;
        target.setDouble(r);
        return true;
    }
}

template <Arith op> RV_VBS_HOT bool fastArith(Variant& a, const Variant& b) {
    const VarType ta = a.type(), tb = b.type();
    if (isInt(ta) && isInt(tb)) {
        std::int64_t r;
        if (!intArith<op>(intOf(a), intOf(b), r))
            return false;
        setIntResult(a, r, bothInteger(ta, tb));
        return true;
    }
    return floatArith<op>(a, a, b);
}

// IntDiv and Mod of x by y, Integer or Long values with |y| at least 2, through the reciprocal
// m of y (see divisorReciprocal): the results of intArith.
template <Arith op>
RV_VBS_HOT std::int64_t divideByReciprocal(std::int64_t x, std::int64_t y, std::uint64_t m) {
    __extension__ using Wide = unsigned __int128;
    const auto magnitude = std::uint64_t(x < 0 ? -x : x);
    if constexpr (op == Arith::IntDiv) {
        const auto q = std::int64_t((Wide(m) * magnitude) >> 64);
        return (x ^ y) < 0 ? -q : q;
    } else {
        const auto rest = std::int64_t((Wide(m * magnitude) * std::uint64_t(y < 0 ? -y : y)) >> 64);
        return x < 0 ? -rest : rest;
    }
}

// numberOf for a comparison, which meets Doubles in loops more often than Longs.
RV_VBS_HOT bool compareNumberOf(const Variant& v, double& out) {
    if (v.type() == VarType::Double) {
        out = v.doubleValue();
        return true;
    }
    return numberOf(v, out);
}

// Compares Integer, Long and Double operands (-1, 0, 1); false for other subtypes.
RV_VBS_HOT bool fastCompare(const Variant& a, const Variant& b, int& c) {
    if (isInt(a.type()) && isInt(b.type())) {
        const std::int32_t x = intOf(a), y = intOf(b);
        c = int(x > y) - int(x < y);
        return true;
    }
    double x, y;
    if (!compareNumberOf(a, x) || !compareNumberOf(b, y))
        return false;
    c = int(x > y) - int(x < y);
    return true;
}

// Three bits a comparison (Eq, Ne, Lt, Le, Gt, Ge from the lowest), one for each of
// c = -1, 0, 1: set where the comparison holds. No branch to mispredict.
constexpr std::uint32_t kHolds = 0b110'100'011'001'101'010;

RV_VBS_HOT bool compareResult(int comparison, int c) {
    return (kHolds >> (3 * comparison + c + 1)) & 1;
}

// Whether a JumpCmp jumps on c: its comparison and kJumpWhen (the low four bits of its flags)
// pick four bits of this table, one for each of c = -1, 0, 1.
constexpr std::uint64_t kJumps = [] {
    std::uint64_t table = 0;
    for (std::uint64_t comparison = 0; comparison < 6; ++comparison) {
        const std::uint64_t holds = (kHolds >> (3 * comparison)) & 7;
        table |= (holds ^ 7) << (4 * comparison);
        table |= holds << (4 * (comparison + kJumpWhen));
    }
    return table;
}();
static_assert(kCompareMask == 7 && kJumpWhen == 8);

RV_VBS_HOT bool jumpsOn(std::uint8_t flags, int c) {
    return (kJumps >> (4 * (flags & (kCompareMask | kJumpWhen)) + c + 1)) & 1;
}

void assignObject(Variant& target, Variant&& value, bool isSet) {
    if (isSet) {
        if (!value.isObject())
            raise(err::ObjectRequired);
    } else if (value.isObject()) {
        value = value.valueOf();
    }
    target = std::move(value);
}

// Let assignment: objects give their default value; Set: the value must be an object.
RV_VBS_HOT void assign(Variant& target, Variant&& value, bool isSet) {
    if (!isSet && !value.isObject())
        target = std::move(value);
    else
        assignObject(target, std::move(value), isSet);
}

// Assignment from a stack slot, which is left Empty.
RV_VBS_HOT void assign(Variant& target, Variant& slot, bool isSet) {
    if (!isSet && !slot.isObject())
        target = std::move(slot);
    else
        assignObject(target, Variant(std::move(slot)), isSet);
}

std::int32_t subscript(const Variant& v) {
    if (v.type() == VarType::Integer)
        return v.integerValue();
    if (v.type() == VarType::Long)
        return v.longValue();
    if (v.isMissing())
        raise(err::SubscriptOutOfRange);
    return v.toLong();
}

// The element of a one-dimensional array at an Integer or Long subscript; nullptr for any
// other case (elementOf then decides).
RV_VBS_HOT Variant* simpleElement(ArrayData* a, const Variant& subscript) {
    return isInt(subscript.type()) ? a->vectorElement(intOf(subscript)) : nullptr;
}

Variant* elementOf(Variant& array, Variant* first, int n, bool forWrite) {
    ArrayData* a = forWrite ? array.arrayForWrite() : array.arrayValue();
    Variant* e = nullptr;
    if (n == 1 && a->dimensions() == 1) {
        const std::int64_t offset = std::int64_t(subscript(first[0])) - a->bounds()[0].lower;
        if (offset >= 0 && offset < a->bounds()[0].count)
            e = &(*a)[std::size_t(offset)];
    } else {
        std::vector<std::int32_t> at(std::size_t(n), 0);
        for (int i = 0; i < n; ++i)
            at[std::size_t(i)] = subscript(first[i]);
        e = a->element(at);
    }
    if (!e)
        raise(err::SubscriptOutOfRange);
    return e;
}

// Pointers to the stack slots of n arguments, for Args.
struct ArgRefs {
    ArgRefs(Variant* first, int n) : count(n) {
        refs = n <= kInline ? inline_ : (heap.resize(std::size_t(n)), heap.data());
        for (int i = 0; i < n; ++i)
            refs[i] = first + i;
    }
    Args args() const { return Args(refs, count); }
    static constexpr int kInline = 16;
    Variant* inline_[kInline];
    std::vector<Variant*> heap;
    Variant** refs;
    int count;
};

// Err.Description of an error caught by On Error Resume Next: the words alone, without the
// name an error report adds ("Variable is undefined", not "...: 'x'"); a host object's error
// without words of its own reads as the one it maps to.
QString errDescriptionOf(const ScriptError& e, std::int32_t shownNumber) {
    const QString standard = errorDescription(shownNumber);
    const QStringView given = e.description();
    if (given.isEmpty() || given == standard ||
        (given.startsWith(standard) && given.sliced(standard.size()).startsWith(u": '")))
        return standard;
    return e.description();
}

// The object a value holds; nullptr for Nothing and for any other value.
Dispatch* objectIn(const Variant& v) {
    const Variant& o = *v.deref();
    return o.isObject() ? o.objectValue() : nullptr;
}

Dispatch* objectOrRaise(const Variant& v, const QString& name) {
    Dispatch* d = objectIn(v);
    if (!d)
        raiseNamed(err::ObjectRequired, name);
    return d;
}

// The id of the member a site names on an object, kDispIdUnknown when it has none; known ids
// are kept in the site for objects of the same kind.
DispId findMemberId(Dispatch* d, MemberSite& site) {
    const void* key = d->memberTableKey();
    if (key && key == site.key)
        return site.id;
    const DispId id = d->memberId(site.name);
    if (key && id != kDispIdUnknown) {
        site.key = key;
        site.id = id;
        const auto* object = dynamic_cast<const ScriptObject*>(d);
        site.cls = object ? &object->cls() : nullptr;
    }
    return id;
}

DispId memberIdOf(Dispatch* d, MemberSite& site) {
    const DispId id = findMemberId(d, site);
    if (id == kDispIdUnknown)
        raiseNamed(err::NoSuchMember, site.name);
    return id;
}

} // namespace

class Interpreter {
public:
    // The right operand an instruction reads in place (see kOperandMask), or nullptr when it
    // is on the stack.
    RV_VBS_HOT static const Variant* operand(const Instr& in, Variant* base, const Variant* consts,
                                             Variant* const* vars) {
        switch (in.flags & kOperandMask) {
        case 0:
            return nullptr;
        case kOperandConst:
            return consts + in.n;
        case kOperandLocal:
            return base[in.n].deref();
        default:
            return vars[in.n]->deref();
        }
    }

    // The subscript IndexAt..IndexVarAtCmp read in place: a constant or local as operand()
    // reads them, a module variable from p (see IndexVarAt).
    RV_VBS_HOT static const Variant& subscriptOf(const Instr& in, Variant* base,
                                                 const Variant* consts) {
        switch (in.flags & kOperandMask) {
        case kOperandConst:
            return consts[in.n];
        case kOperandLocal:
            return *base[in.n].deref();
        default:
            return *static_cast<const Variant*>(in.p)->deref();
        }
    }

    // Pushes t(subscript) for IndexAt and IndexVarAt; returns the new top.
    RV_VBS_HOT static Variant* indexAt(Variant* sp, Variant& t, const Instr& in, const Instr& next,
                                       Variant* base, const Variant* consts) {
        if (t.isArray()) {
            if (const Variant* e = elementInPlace(t.arrayValue(), in, next, base, consts)) {
                sp->initFrom(*e);
                return sp + 1;
            }
        }
        return indexAtSlow(sp, t, in, next, base, consts);
    }

    // t(subscript) = the value on top (a Let), which it pops, for StoreIndexAt and
    // StoreIndexVarAt; returns the new top.
    RV_VBS_HOT static Variant* storeIndexAt(Variant* sp, Variant& t, const Instr& in,
                                            const Instr& next, Variant* base,
                                            const Variant* consts) {
        if (t.isArray() && !sp[-1].isObject()) {
            if (Variant* e = elementInPlace(t.arrayForWrite(), in, next, base, consts)) {
                *e = std::move(sp[-1]);
                return sp - 1;
            }
        }
        return storeIndexAtSlow(sp, t, in, next, base, consts);
    }

    // Pushes t(subscript) for IndexAt..IndexVarAtCmp where elementInPlace found no element;
    // returns the new top.
    [[gnu::noinline]] static Variant* indexAtSlow(Variant* sp, Variant& t, const Instr& in,
                                                  const Instr& next, Variant* base,
                                                  const Variant* consts) {
        Variant sum;
        // A copy: an object's default member may take its argument by reference.
        sp->initFrom(subscriptAt(in, next, base, consts, sum));
        *sp = indexValue(t, sp, 1);
        return sp + 1;
    }

    // The element of a at the subscript IndexAt..StoreIndexVarAt read in place, when that is
    // an Integer or Long (plus or minus a constant) within the bounds of a one-dimensional array;
    // else nullptr, and subscriptAt gives the subscript for the general path.
    RV_VBS_HOT static Variant* elementInPlace(ArrayData* a, const Instr& in, const Instr& next,
                                              Variant* base, const Variant* consts) {
        const Variant& x = subscriptOf(in, base, consts);
        if (!isInt(x.type()))
            return nullptr;
        std::int64_t subscript = intOf(x);
        if (in.flags & kSubscriptSum) {
            const Variant& c = consts[next.a];
            if (!isInt(c.type()))
                return nullptr;
            subscript += (in.flags & kSubscriptPlus) ? intOf(c) : -std::int64_t(intOf(c));
        }
        return a->vectorElement(subscript);
    }

    // The subscript IndexAt..StoreIndexVarAt read in place: their operand, or its sum with a
    // constant (kSubscriptPlus, kSubscriptMinus), worked out as Add and Sub would. For the
    // general paths only.
    static const Variant& subscriptAt(const Instr& in, const Instr& next, Variant* base,
                                      const Variant* consts, Variant& sum) {
        const Variant& x = subscriptOf(in, base, consts);
        if (!(in.flags & kSubscriptSum))
            return x;
        const Variant& c = consts[next.a];
        sum.initFrom(x);
        const bool plus = in.flags & kSubscriptPlus;
        if (!(plus ? fastArith<Arith::Add>(sum, c) : fastArith<Arith::Sub>(sum, c)))
            raiseOn(plus ? ops::add(x, c, sum) : ops::subtract(x, c, sum));
        return sum;
    }

    // storeIndexAt where elementInPlace did not serve.
    [[gnu::noinline]] static Variant* storeIndexAtSlow(Variant* sp, Variant& t, const Instr& in,
                                                       const Instr& next, Variant* base,
                                                       const Variant* consts) {
        Variant sum;
        const Variant& at = subscriptAt(in, next, base, consts, sum);
        // As StoreIndex has them: the subscript below the value.
        Variant& value = sp[-1];
        *sp = std::move(value);
        value = at;
        storeIndex(t, sp - 1, 1, std::move(*sp), false);
        clearRange(sp - 1, sp + 1);
        return sp - 1;
    }

    // JumpCmp's two operands, in place or on the stack; returns how many are on the stack.
    RV_VBS_HOT static int compareOperands(const Instr& in, Variant* base, const Variant* consts,
                                          Variant* const* vars, Variant* sp, const Variant*& a,
                                          const Variant*& b) {
        if (in.flags & kLeftLocal) {
            Instr right = in;
            right.n = in.n & 0xFF;
            a = base[in.n >> 8].deref();
            b = operand(right, base, consts, vars);
            return 0;
        }
        if (in.flags & kLeftVar) {
            a = static_cast<const Variant*>(in.p)->deref();
            b = operand(in, base, consts, vars);
            return 0;
        }
        b = operand(in, base, consts, vars);
        a = b ? sp - 1 : sp - 2;
        if (!b)
            b = sp - 1;
        return int(sp - a);
    }

    // The operands of a placed instruction (see Opc): the left one on top of the stack, in the
    // local at `slot` or the module variable in p; the right one the constant, local or
    // module variable at `at`. Module variables hold no references (only code that Execute
    // compiles in a procedure could address its ByRef parameters as such, and it keeps the
    // general forms), so they are read as they are.
    template <Place left>
    RV_VBS_HOT static Variant& placedLeft(const Instr& in, std::int32_t slot, Variant* sp,
                                          Variant* base) {
        if constexpr (left == Place::Stack)
            return sp[-1];
        else if constexpr (left == Place::Local)
            return *base[slot].deref();
        else
            return *static_cast<Variant*>(in.p);
    }
    template <Place right>
    RV_VBS_HOT static const Variant& placedRight(std::int32_t at, Variant* base,
                                                 const Variant* consts, Variant* const* vars) {
        if constexpr (right == Place::Const)
            return consts[at];
        else if constexpr (right == Place::Local)
            return *base[at].deref();
        else
            return *vars[at];
    }

    // The fast path of a placed Add..MulTo: false leaves the instruction to its general
    // handler, with nothing changed.
    template <Opc general, Place left, Place right>
    RV_VBS_HOT static bool placedArith(Variant*& sp, const Instr& in, Variant* base,
                                       const Variant* consts, Variant* const* vars) {
        constexpr Arith op = general == Opc::Add || general == Opc::AddTo   ? Arith::Add
                             : general == Opc::Sub || general == Opc::SubTo ? Arith::Sub
                                                                            : Arith::Mul;
        constexpr bool stores =
            general == Opc::AddTo || general == Opc::SubTo || general == Opc::MulTo;
        Variant& a = placedLeft<left>(in, in.a, sp, base);
        const Variant& b = placedRight<right>(in.n, base, consts, vars);
        if constexpr (stores) {
            Variant& target = (in.flags & kResultMask) == kResultVar     ? *vars[in.a]
                              : (in.flags & kResultMask) == kResultLocal ? *base[in.a].deref()
                                                                         : a;
            if (!arithInto<op>(target, a, b, in, consts))
                return false;
            if constexpr (left == Place::Stack)
                (--sp)->clear();
        } else if constexpr (left == Place::Stack) {
            return arithInto<op>(a, a, b, in, consts);
        } else {
            if (!arithInto<op>(*sp, a, b, in, consts))
                return false;
            ++sp;
        }
        return true;
    }

    // The fast path of a placed JumpCmp: whether it jumps, or -1 for operands that are not two
    // numbers, left to the general handler with nothing changed.
    template <Place left, Place right>
    RV_VBS_HOT static int placedCompare(Variant*& sp, const Instr& in, Variant* base,
                                        const Variant* consts, Variant* const* vars) {
        // With a local on the left, n holds both slots (see kLeftLocal).
        const Variant& a = placedLeft<left>(in, in.n >> 8, sp, base);
        const Variant& b =
            placedRight<right>(left == Place::Local ? in.n & 0xFF : in.n, base, consts, vars);
        int c;
        if (!fastCompare(a, b, c))
            return -1;
        if constexpr (left == Place::Stack)
            (--sp)->clear();
        return jumpsOn(in.flags, c);
    }

    // The left operand an instruction loads itself (kLeftLocal, kLeftVar).
    RV_VBS_HOT static void pushLeft(Variant*& sp, const Instr& in, Variant* base) {
        if (in.flags & kLeftLocal)
            (sp++)->initFrom(*base[in.a].deref());
        else if (in.flags & kLeftVar)
            (sp++)->initFrom(*static_cast<const Variant*>(in.p)->deref());
    }

    // The variable the left operand comes from (kLeftLocal, kLeftVar).
    RV_VBS_HOT static Variant& leftVariable(const Instr& in, Variant* base) {
        return (in.flags & kLeftLocal) ? *base[in.a].deref()
                                       : *static_cast<Variant*>(in.p)->deref();
    }

    // Where an operator stores its result itself (see kResultMask).
    RV_VBS_HOT static Variant& resultTarget(const Instr& in, Variant* base, Variant* const* vars) {
        switch (in.flags & kResultMask) {
        case kResultVar:
            return *vars[in.a]->deref();
        case kResultLocal:
            return *base[in.a].deref();
        default:
            return leftVariable(in, base);
        }
    }

    // intArith on x and the Integer or Long right operand an instruction reads in place;
    // IntDiv and Mod by a constant divide through its reciprocal.
    template <Arith op>
    RV_VBS_HOT static bool intInPlace(std::int64_t x, const Variant& right, const Instr& in,
                                      const Variant* consts, std::int64_t& r) {
        if constexpr (op == Arith::IntDiv || op == Arith::Mod) {
            if ((in.flags & kOperandMask) == kOperandConst) {
                if (const auto m = std::uint64_t(consts[in.n + 1].currencyValue())) {
                    r = divideByReciprocal<op>(x, intOf(right), m);
                    return true;
                }
            }
        }
        return intArith<op>(x, intOf(right), r);
    }

    // fastArith on a and the right operand an instruction reads in place, its result into
    // `target` (which may be either operand, or an Empty slot).
    template <Arith op>
    RV_VBS_HOT static bool arithInto(Variant& target, const Variant& a, const Variant& right,
                                     const Instr& in, const Variant* consts) {
        const VarType ta = a.type(), tb = right.type();
        if (isInt(ta) && isInt(tb)) {
            std::int64_t r;
            if (!intInPlace<op>(intOf(a), right, in, consts, r))
                return false;
            setIntResult(target, r, bothInteger(ta, tb));
            return true;
        }
        return floatArith<op>(target, a, right);
    }

    // A binary operator that stores its result itself. With both operands in place, numbers
    // go from them to the target without the stack (i = i + 1 changes i in place).
    template <Arith op>
    [[nodiscard]] RV_VBS_HOT static ops::Failure
    binaryTo(Variant*& sp, const Instr& in, Variant* base, const Variant* consts,
             Variant* const* vars,
             ops::Failure (*general)(const Variant&, const Variant&, Variant&)) {
        if ((in.flags & (kLeftLocal | kLeftVar)) &&
            arithInto<op>(resultTarget(in, base, vars), leftVariable(in, base),
                          *operand(in, base, consts, vars), in, consts))
            return 0;
        if (const ops::Failure f = binary<op>(sp, in, base, consts, vars, general))
            return f;
        assign(resultTarget(in, base, vars), *--sp, false);
        return 0;
    }

    // A binary operator: its fast path in place, else the general operator on the stack.
    template <Arith op>
    [[nodiscard]] RV_VBS_HOT static ops::Failure
    binary(Variant*& sp, const Instr& in, Variant* base, const Variant* consts,
           Variant* const* vars,
           ops::Failure (*general)(const Variant&, const Variant&, Variant&)) {
        const Variant* right = operand(in, base, consts, vars);
        if (in.flags & (kLeftLocal | kLeftVar)) {
            // Numbers go from where the operands live to the free slot on top.
            if (arithInto<op>(*sp, leftVariable(in, base), *right, in, consts)) {
                ++sp;
                return 0;
            }
            pushLeft(sp, in, base);
        }
        if (right) {
            if (arithInto<op>(sp[-1], sp[-1], *right, in, consts))
                return 0;
            (sp++)->initFrom(*right);
        }
        return onStack<op>(sp, general);
    }

    // The operator of two values on the stack: its fast path in place, else the general one.
    // On failure the operands stay on the stack for the error handler to clear.
    template <Arith op>
    [[nodiscard]] RV_VBS_HOT static ops::Failure
    onStack(Variant*& sp, ops::Failure (*general)(const Variant&, const Variant&, Variant&)) {
        if (!fastArith<op>(sp[-2], sp[-1])) {
            Variant r;
            if (const ops::Failure f = general(sp[-2], sp[-1], r))
                return f;
            sp[-2] = std::move(r);
        }
        (--sp)->clear();
        return 0;
    }

    // A binary operator, then the one it combines its result with (see kOntoMask).
    template <Arith op>
    [[nodiscard]] RV_VBS_HOT static ops::Failure
    binaryOnto(Variant*& sp, const Instr& in, Variant* base, const Variant* consts,
               Variant* const* vars,
               ops::Failure (*general)(const Variant&, const Variant&, Variant&)) {
        const std::uint8_t onto = in.flags & kOntoMask;
        if (!onto)
            return binary<op>(sp, in, base, consts, vars, general);
        // Integer and Long operands: worked out in registers, straight onto the value below.
        const Variant& left = leftVariable(in, base);
        const Variant& right = *operand(in, base, consts, vars);
        const VarType tl = left.type(), tr = right.type();
        std::int64_t inner;
        if (isInt(tl) && isInt(tr) && intInPlace<op>(intOf(left), right, in, consts, inner) &&
            inner == std::int32_t(inner)) {
            const auto combine = [onto](auto x, auto y) {
                return onto == kOntoAdd ? x + y : onto == kOntoSub ? x - y : x * y;
            };
            Variant& below = sp[-1];
            const VarType tb = below.type();
            if (isInt(tb)) {
                setIntResult(below, combine(std::int64_t(intOf(below)), inner),
                             bothInteger(tb, VarType(int(tl) | int(tr))) &&
                                 inner == std::int16_t(inner));
                return 0;
            }
            if (tb == VarType::Double) {
                const double r = combine(below.doubleValue(), double(inner));
                if (std::isfinite(r)) {
                    below.setDouble(r);
                    return 0;
                }
            }
        }
        if (const ops::Failure f = binary<op>(sp, in, base, consts, vars, general))
            return f;
        switch (onto) {
        case kOntoAdd:
            return onStack<Arith::Add>(sp, ops::add);
        case kOntoSub:
            return onStack<Arith::Sub>(sp, ops::subtract);
        default:
            return onStack<Arith::Mul>(sp, ops::multiply);
        }
    }

    RV_VBS_HOT static Variant* var(Engine& e, const Instr& in, Frame& fr, bool forStore) {
        switch (VarKind(in.flags & kVarKindMask)) {
        case VarKind::Local:
            return fr.base[in.a].deref();
        case VarKind::Var:
            return static_cast<Variant*>(in.p)->deref();
        default:
            return otherVar(e, in, fr, forStore);
        }
    }

    static Variant* otherVar(Engine& e, const Instr& in, Frame& fr, bool forStore) {
        switch (VarKind(in.flags & kVarKindMask)) {
        case VarKind::Local:
        case VarKind::Var:
            break;
        case VarKind::Field:
            return &fr.me->fields[std::size_t(in.a)];
        case VarKind::Name: {
            auto& site = *static_cast<NameSite*>(in.p);
            const Binding& b = e.resolveSite(site, forStore);
            if (b.kind == Binding::Local)
                return fr.base[b.index].deref();
            if (b.kind == Binding::Var)
                return b.var->deref();
            if (!forStore && (b.kind == Binding::Const || b.kind == Binding::Item))
                return b.var;
            raiseNamed(forStore ? err::IllegalAssignment : err::TypeMismatch, site.name);
        }
        }
        raise(err::InternalError);
    }

    // The object of a script class in this engine that a member site has met before (its
    // member then known by the site), held by the slot itself; else nullptr.
    RV_VBS_HOT static ScriptObject* scriptObjectAt(const Engine& e, const Variant& slot,
                                                   const MemberSite& site) {
        if (!site.cls || !slot.isObject() || !slot.objectValue())
            return nullptr;
        Dispatch* d = slot.objectValue();
        if (d->memberTableKey() != site.cls)
            return nullptr;
        auto* object = static_cast<ScriptObject*>(d);
        return object->runsIn(e.link()) ? object : nullptr;
    }

    // What obj.member gives without running code: a public field as it is, or the field a
    // plain Property Get returns when it holds no object (the Let of its result would take an
    // object's default value); else nullptr.
    RV_VBS_HOT static const Variant* valueInPlace(const ScriptObject& object,
                                                  const MemberSite& site, unsigned flags, int n) {
        if (n != 0)
            return nullptr;
        const ClassInfo::Member& m = object.cls().members[std::size_t(site.id - 1)];
        if (m.field >= 0) // obj.F() is error 5
            return (flags & invoke::EmptyParens) ? nullptr : &object.fields[std::size_t(m.field)];
        const Procedure* p = m.method ? m.method : m.get;
        if (!p || p->fieldGetter < 0)
            return nullptr;
        const Variant& field = object.fields[std::size_t(p->fieldGetter)];
        return field.isObject() ? nullptr : &field;
    }

    // The public field that obj.member = value assigns, without indices; else nullptr.
    RV_VBS_HOT static Variant* fieldInPlace(ScriptObject& object, const MemberSite& site, int n) {
        const ClassInfo::Member& m = object.cls().members[std::size_t(site.id - 1)];
        return n == 0 && m.field >= 0 ? &object.fields[std::size_t(m.field)] : nullptr;
    }

    // The procedure that obj.member(n arguments) runs on a script object as a frame of this
    // loop, as Call runs one; nullptr leaves the member to the general path (a field, a
    // member not there, arguments that do not fit).
    RV_VBS_HOT static const Procedure*
    memberProcedure(const ScriptObject& object, const MemberSite& site, unsigned flags, int n) {
        const ClassInfo::Member& m = object.cls().members[std::size_t(site.id - 1)];
        const Procedure* p;
        if (flags & invoke::PropertyPutRef)
            p = m.set;
        else if (flags & invoke::PropertyPut)
            p = m.let ? m.let : m.set;
        else
            p = m.method ? m.method : m.get;
        return m.field < 0 && p && p->paramCount == n ? p : nullptr;
    }

    RV_VBS_HOT static void enter(Engine& e, const Procedure& proc, Variant* args, int n,
                                 ScriptObject* me, bool entry) {
        if (n != proc.paramCount)
            raiseNamed(err::WrongArgumentCount, proc.name);
        if (e.frames_.full() || !e.stack_.reach(args + proc.frameSize + proc.maxStack))
            raise(err::OutOfStackSpace);
        // Before the frame is pushed: a time-out here must leave the frames as they were
        // (Execute's code goes as soon as its caller sees the error).
        if (--e.ticks_ <= 0)
            e.checkTimeout();
        if (proc.anyByVal)
            passByValue(proc, args, n);
        e.frames_.push(&proc, proc.code.data(), args, me, std::uint32_t(e.locks_.size()), entry);
        e.stackTop_ = args + proc.frameSize + proc.maxStack;
    }

    // ByVal parameters get a copy of what the caller passed by reference.
    static void passByValue(const Procedure& proc, Variant* args, int n) {
        for (int i = 0; i < n; ++i) {
            if (proc.byVal[std::size_t(i)] && args[i].isByRef())
                args[i] = Variant(*args[i].byRefTarget());
        }
    }

    static void unlock(Engine& e, std::size_t count) {
        while (count-- > 0) {
            if (ArrayData* a = e.locks_.back())
                a->unlock();
            e.locks_.pop_back();
        }
    }

    static void clearRange(Variant* from, Variant* to) { Engine::clearRange(from, to); }

    static Variant callBuiltin(Engine& e, const Builtin& b, Variant* args, int n) {
        if (n < b.minArgs || (b.maxArgs != kAnyArgCount && n > b.maxArgs))
            raiseNamed(err::WrongArgumentCount, b.name);
        ArgRefs refs(args, n);
        return b.function(e, refs.args());
    }

    static Variant indexValue(Variant& target, Variant* args, int n) {
        Variant& t = *target.deref();
        if (t.isArray())
            return *elementOf(t, args, n, false);
        if (t.isObject()) {
            Dispatch* d = objectOrRaise(t, QString());
            Ref<Dispatch> keep(d);
            ArgRefs refs(args, n);
            return d->invoke(kDispIdValue, invoke::Get, refs.args());
        }
        raise(err::TypeMismatch);
    }

    static Variant invokeMember(Dispatch* d, DispId id, unsigned flags, Variant* args, int n) {
        Variant r = callMember(d, id, flags, args, n);
        r.checkHostValue();
        return r;
    }

    // Out of the loop: inlined there, its exception handling made every host call slower
    // (host_calls took up to twice as long for the same instructions).
    [[gnu::noinline]] static Variant callMember(Dispatch* d, DispId id, unsigned flags,
                                                Variant* args, int n) {
        Ref<Dispatch> keep(d);
        ArgRefs refs(args, n);
        if (n == 0 || (flags & (invoke::PropertyPut | invoke::PropertyPutRef)))
            return d->invoke(id, flags, refs.args());
        try {
            return d->invoke(id, flags, refs.args());
        } catch (const PlacedError&) {
            throw;
        } catch (const ScriptError& e) {
            // `obj.Items(0)` on a member without parameters: index what it gives.
            // Only the engine's own 450 says so, not a host's HRESULT that maps to it.
            const auto number = std::uint32_t(e.number());
            if (number != err::WrongArgumentCount &&
                number != (0x800A0000u | err::WrongArgumentCount))
                throw;
        }
        Variant whole = d->invoke(id, flags, Args());
        return indexValue(whole, args, n);
    }

    static void storeIndex(Variant& target, Variant* args, int n, Variant&& value, bool isSet) {
        Variant& t = *target.deref();
        if (t.isArray()) {
            Variant* el = elementOf(t, args, n, true);
            assign(*el, std::move(value), isSet);
            return;
        }
        if (t.isObject() && t.objectValue()) { // Nothing(0) = v is a type mismatch
            Dispatch* d = t.objectValue();
            Ref<Dispatch> keep(d);
            args[n] = std::move(value);
            ArgRefs refs(args, n + 1);
            d->invoke(kDispIdValue, isSet ? invoke::PropertyPutRef : invoke::PropertyPut,
                      refs.args());
            return;
        }
        raise(err::TypeMismatch);
    }

    static std::vector<ArrayData::Bound> boundsOf(Variant* first, int n) {
        std::vector<ArrayData::Bound> bounds;
        for (int i = 0; i < n; ++i)
            bounds.push_back(ArrayData::Bound::zeroTo(first[i].toLong()));
        return bounds;
    }

    static void redim(Variant& target, Variant* first, int n, bool preserve) {
        // A fixed or locked array fails (10) before the new bounds are read, but after
        // them with Preserve (a bad bound is then 13), as on Windows.
        const auto refuse = [&target] {
            const ArrayData* a = target.isArray() ? target.arrayValue() : nullptr;
            if (a && (a->isFixed() || a->isLocked()))
                raise(err::ArrayLocked);
        };
        if (!preserve)
            refuse();
        auto bounds = boundsOf(first, n);
        refuse();
        if (target.isArray()) {
            target.arrayForWrite()->redim(std::move(bounds), preserve);
            return;
        }
        target = Variant(ArrayData::create(std::move(bounds)));
    }

    static void erase(Variant& target) {
        if (!target.isArray())
            raise(err::TypeMismatch);
        ArrayData* a = target.arrayValue();
        if (a->isLocked())
            raise(err::ArrayLocked);
        if (a->isFixed()) {
            for (Variant& v : target.arrayForWrite()->values())
                v.clear();
            return;
        }
        const bool declared = target.isDeclaredArray();
        target = Variant(ArrayData::create({}));
        if (declared)
            target.markDeclaredArray();
    }

    static Variant numericBound(Variant v) {
        v = v.valueOf();
        switch (v.type()) {
        case VarType::Integer:
        case VarType::Long:
        case VarType::Double:
        case VarType::Single:
        case VarType::Currency:
        case VarType::Byte:
        case VarType::Date:
            return v;
        case VarType::Null:
            raise(err::InvalidUseOfNull);
        case VarType::Boolean:
        case VarType::Empty:
            return Variant::integer(v.toInteger());
        default:
            return Variant(v.toDouble());
        }
    }

    RV_VBS_HOT static bool forDone(const Variant& var, const Variant& limit, const Variant& step) {
        if (isInt(var.type()) && isInt(limit.type()) && isInt(step.type())) {
            return intOf(step) >= 0 ? intOf(var) > intOf(limit) : intOf(var) < intOf(limit);
        }
        return forDoneSlow(var, limit, step);
    }

    // The step of a loop whose counter, limit and step are Integer or Long: false leaves it
    // to forStepSlow (other subtypes, a counter leaving the Long range).
    RV_VBS_HOT static bool forStepInt(Variant& var, const Variant* limit, bool& done) {
        const Variant &to = limit[0], &step = limit[1];
        if (!isInt(var.type()) || !isInt(to.type()) || !isInt(step.type())) [[unlikely]]
            return false;
        std::int32_t r;
        if (__builtin_add_overflow(intOf(var), intOf(step), &r)) [[unlikely]]
            return false;
        setIntResult(var, r, bothInteger(var.type(), step.type()));
        done = intOf(step) >= 0 ? r > intOf(to) : r < intOf(to);
        return true;
    }

    [[gnu::noinline]] static bool forStepSlow(Variant& var, const Variant* limit) {
        if (!fastArith<Arith::Add>(var, limit[1])) {
            Variant sum;
            raiseOn(ops::add(var, limit[1], sum));
            var = std::move(sum);
        }
        return forDone(var, limit[0], limit[1]);
    }

    [[gnu::noinline]] static bool forDoneSlow(const Variant& var, const Variant& limit,
                                              const Variant& step) {
        if (step.isEmpty()) // the loop's start failed (On Error Resume Next ran its body)
            raise(err::ForLoopNotInitialized);
        const double v = var.toDouble(), l = limit.toDouble();
        return step.toDouble() >= 0 ? v > l : v < l;
    }

    // A comparison the fast paths did not take; a constant on the right is a literal.
    static std::optional<int> compareSlow(const Variant& a, const Variant& b, std::uint8_t flags) {
        return (flags & kOperandMask) == kOperandConst ? ops::compareWithLiteral(a, b)
                                                       : ops::compare(a, b);
    }

    // The same on copies of the operands, which the comparison may change (it may run
    // script code); out of the loop.
    [[gnu::noinline]] static std::optional<int> compareCopies(const Variant& a, const Variant& b,
                                                              std::uint8_t flags) {
        const Variant left = a, right = b;
        return compareSlow(left, right, flags);
    }

    static Ref<Enumerator> enumeratorOf(const Variant& c0) {
        const Variant& c = *c0.deref();
        if (c.isArray())
            return makeRef<ArrayEnumerator>(c);
        if (c.isObject() && c.objectValue())
            return c.objectValue()->enumerate();
        if (c.isObject())
            raise(err::ObjectRequired);
        raise(err::NotACollection);
    }
};

void Engine::enterFrame(const Procedure& proc, Variant* args, int n, ScriptObject* me, bool entry) {
    Interpreter::enter(*this, proc, args, n, me, entry);
}

// Shows a run-time error to the debugger before the script handles it, with the frames as
// they are where it happened.
void Engine::debugError(const ScriptError& e, const Instr* pc) {
    frames_.back().pc = pc;
    bool caught = false;
    for (const Frame& f : frames_)
        caught = caught || f.resumeNext;
    const std::int32_t number = errNumberOf(e.number());
    debugger_->error(*this, number,
                     e.description().isEmpty() ? errorDescription(number) : e.description(),
                     caught);
}

// Out of the loop: code with statement reports runs only with a debugger attached.
void Engine::debugStatement(const Instr& in) {
    const auto& text = *static_cast<const DebugText*>(in.p);
    if (debugger_ && ((in.flags & kStopHere) || debugger_->wantsStatement(text, in.a)))
        debugger_->statement(*this, text, in.a, in.flags & kStopHere);
}

void Engine::checkTimeout() {
    // A time-out met inside Class_Terminate ends only that run (its errors stay in it), so
    // once timed out every check fails until the interrupted script has stopped too.
    if (timedOut_)
        throw TimeoutSignal();
    ticks_ = 4096;
    if (runWatcher && clock)
        runWatcher(clock->milliseconds() - startedAt_);
    if (stopRequested_) {
        ticks_ = 0;
        throw TimeoutSignal();
    }
    if (timeout < 0 || !clock)
        return;
    if (clock->milliseconds() - startedAt_ > timeout) {
        ticks_ = 0;
        throw TimeoutSignal();
    }
}

Variant Engine::interpret(std::size_t entry) {
    using I = Interpreter;
    Frame* fr = &frames_.back();
    const Instr* pc = fr->pc;
    Variant* base = fr->base;
    Variant* sp = base + fr->proc->frameSize;
    const Variant* consts = fr->proc->constants.data();
    Variant* const* vars = fr->proc->variables.data();

    // The registers of the running frame. Kept in locals the lambdas below do not capture, so
    // that the compiler can hold them in machine registers.
    auto reload = [this](Frame*& f, const Instr*& p, Variant*& b, const Variant*& k,
                         Variant* const*& v) RV_VBS_LAMBDA_HOT {
        f = &frames_.back();
        p = f->pc;
        b = f->base;
        k = f->proc->constants.data();
        v = f->proc->variables.data();
        stackTop_ = b + f->proc->frameSize + f->proc->maxStack;
    };
    auto tick = [this]() RV_VBS_LAMBDA_HOT {
        if (--ticks_ <= 0)
            checkTimeout();
    };
    // A jump by `offset` from the instruction after it; a jump back counts toward the time-out.
    auto jump = [&tick](const Instr*& p, std::int32_t offset) RV_VBS_LAMBDA_HOT {
        if (offset < 0)
            tick();
        p += offset;
    };
    // Clears every frame above `keep` (and that frame's operand stack), down to its locals.
    auto unwindTo = [this](std::size_t keep) {
        Variant* top = stackTop_;
        const Frame& k = frames_[keep];
        I::clearRange(k.base + k.proc->frameSize, top);
        frames_.shrink(keep + 1);
    };
    auto unwindAll = [this, entry] {
        I::clearRange(frames_[entry].base, stackTop_);
        if (locks_.size() > frames_[entry].lockMark)
            I::unlock(*this, locks_.size() - frames_[entry].lockMark);
        frames_.shrink(entry);
    };
    auto place = [this](const ScriptError& e, bool compile, const Instr* pc) {
        const Frame& f = frames_.back();
        const std::int32_t at = std::int32_t(pc - f.proc->code.data()) - 1;
        const StatementPos* s = f.proc->statementAt(at < 0 ? 0 : at);
        const int line = s ? s->line : 0;
        const int column = s ? s->column : 0;
        return PlacedError(
            e,
            e.source().isEmpty() ? (compile ? kCompileErrorSource : kRuntimeErrorSource)
                                 : e.source(),
            line, column, f.proc->source ? f.proc->source->lineText(line) : QString());
    };
    // A trappable error: resume in the nearest frame with On Error Resume Next, or leave.
    // Set when On Error Resume Next goes on at or before the failing statement (a failing loop
    // test goes on into the body): that step back counts toward the time-out as a jump back does.
    bool resumedBack = false;
    // The frame of the nearest On Error Resume Next, or `entry` when there is none.
    auto resumingFrame = [this, entry] {
        std::size_t h = frames_.size();
        while (h > entry && !frames_[h - 1].resumeNext)
            --h;
        return h;
    };
    // Goes on in frame `keep` after the statement that failed at pc.
    auto resumeIn = [this, &unwindTo, &resumedBack](std::size_t keep, const Instr* pc) {
        const bool inCallee = keep + 1 < frames_.size();
        unwindTo(keep);
        Frame& f = frames_[keep];
        if (locks_.size() > f.lockMark)
            I::unlock(*this, locks_.size() - f.lockMark);
        const Instr* at = inCallee ? f.pc : pc;
        const std::int32_t next =
            f.proc->nextStatementPc(std::int32_t(at - f.proc->code.data()) - 1);
        f.pc =
            next < 0 ? f.proc->code.data() + f.proc->code.size() - 1 : f.proc->code.data() + next;
        resumedBack = f.pc < at;
    };
    auto handle = [this, entry, &place, &unwindAll, &resumingFrame, &resumeIn](const ScriptError& e,
                                                                               const Instr* pc) {
        const auto* placedIn = dynamic_cast<const PlacedError*>(&e);
        if (debugger_ && !placedIn) // a nested run's error was shown where it happened
            debugError(e, pc);
        const std::size_t h = resumingFrame();
        if (h == entry) {
            PlacedError placed = placedIn ? *placedIn : place(e, false, pc);
            unwindAll();
            throw placed;
        }
        resumeIn(h - 1, pc);
        err.number = errNumberOf(e.number());
        err.description = errDescriptionOf(e, err.number);
        if (e.source().isEmpty()) // the engine's or a host's error, not Err.Raise
            err.takeHelp(e);
        err.source = e.source().isEmpty() ? kRuntimeErrorSource : e.source();
    };
    // An error an instruction reported instead of raising it (see RV_VBS_TAKE_FAILURE): the
    // script's On Error Resume Next takes it with no exception and no text but Err's;
    // otherwise it goes the way of a raised one, named after `name` when there is one.
    auto takeFailure = [this, entry, &handle, &resumingFrame,
                        &resumeIn](std::int32_t number, const QString* name, const Instr* pc) {
        const std::size_t h = resumingFrame();
        if (debugger_ || h == entry) {
            handle(name && !name->isEmpty() ? namedError(number, *name) : ScriptError(number), pc);
            return;
        }
        resumeIn(h - 1, pc);
        err.clear();
        err.number = errNumberOf(number);
        err.description = errorDescription(err.number);
        err.source = kRuntimeErrorSource;
    };

    // Direct threading: each handler ends in a jump of its own to the next one (the compiler
    // copies the dispatch into every handler, see CMakeLists.txt), which predicts far better
    // than the one jump of a switch. The switch stays for its structure: `break` ends a handler.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#define RV_VBS_OPCODE_LABEL(name) &&op_##name,
#define RV_VBS_PLACED_LABEL(op, left, right) &&op_##op##left##right,
    static void* const kHandlers[] = {RV_VBS_OPCODES(RV_VBS_OPCODE_LABEL)
                                          RV_VBS_PLACED(RV_VBS_PLACED_LABEL)};
#undef RV_VBS_PLACED_LABEL
#undef RV_VBS_OPCODE_LABEL
    static_assert(std::size(kHandlers) == std::size_t(Opc::JumpCmpVarVar) + 1);
#define RV_VBS_HANDLER(name) op_##name : static_cast<void>(0)

    // Takes a failure an operation reported to takeFailure, out of the try block below.
#define RV_VBS_TAKE_FAILURE(call)                                                                  \
    if (const ops::Failure reported = (call)) [[unlikely]] {                                       \
        failure = reported;                                                                        \
        goto failed;                                                                               \
    }
    // Takes an error the built-in just called reported (Context::fail) as a failure.
#define RV_VBS_TAKE_BUILTIN_FAILURE()                                                              \
    if (const std::int32_t reported = Context::takeFailure(builtinFailureName)) [[unlikely]] {     \
        failure = reported;                                                                        \
        failureName = &builtinFailureName;                                                         \
        goto failed;                                                                               \
    }

    QString builtinFailureName; // the subject of an error a built-in reported
    for (;;) {
        std::int32_t failure = 0;
        const QString* failureName = nullptr;
        try {
            if (resumedBack) {
                resumedBack = false;
                tick();
            }
            for (;;) {
                const Instr& in = *pc++;
                goto* kHandlers[std::size_t(in.op)];
                switch (in.op) {
                case Opc::Nop:
                    RV_VBS_HANDLER(Nop);
                    break;
                case Opc::Pop:
                    RV_VBS_HANDLER(Pop);
                    (--sp)->clear();
                    break;
                case Opc::PushConst:
                    RV_VBS_HANDLER(PushConst);
                    (sp++)->initFrom(consts[in.a]);
                    break;
                case Opc::PushMe:
                    RV_VBS_HANDLER(PushMe);
                    *sp++ = Variant(Ref<Dispatch>(fr->me));
                    break;
                case Opc::LoadLocal:
                    RV_VBS_HANDLER(LoadLocal);
                    (sp++)->initFrom(*base[in.a].deref());
                    break;
                case Opc::StoreLocal: {
                    RV_VBS_HANDLER(StoreLocal);
                    Variant& v = *--sp;
                    Variant* t = base[in.a].deref();
                    if (in.flags & kRaw)
                        *t = std::move(v);
                    else
                        assign(*t, v, in.flags & kSet);
                    break;
                }
                case Opc::LoadVar:
                    RV_VBS_HANDLER(LoadVar);
                    (sp++)->initFrom(*static_cast<Variant*>(in.p)->deref());
                    break;
                case Opc::StoreVar:
                    RV_VBS_HANDLER(StoreVar);
                    --sp;
                    assign(*static_cast<Variant*>(in.p)->deref(), *sp, in.flags & kSet);
                    break;
                case Opc::Load:
                    RV_VBS_HANDLER(Load);
                    (sp++)->initFrom(*I::var(*this, in, *fr, false));
                    break;
                case Opc::Store: {
                    RV_VBS_HANDLER(Store);
                    Variant v = std::move(*--sp);
                    assign(*I::var(*this, in, *fr, true), std::move(v), in.flags & kVarSet);
                    break;
                }
                case Opc::PushRef:
                    RV_VBS_HANDLER(PushRef);
                    *sp = Variant::byRef(I::var(*this, in, *fr, true));
                    ++sp;
                    break;
                case Opc::Index: {
                    RV_VBS_HANDLER(Index);
                    Variant* args = sp - in.n;
                    Variant& t = *I::var(*this, in, *fr, false);
                    if (in.n == 1 && t.isArray()) {
                        if (const Variant* e = simpleElement(t.arrayValue(), args[0])) {
                            args[0] = *e;
                            break;
                        }
                    }
                    Variant r = I::indexValue(t, args, in.n);
                    I::clearRange(args, sp);
                    sp = args;
                    *sp++ = std::move(r);
                    break;
                }
                case Opc::IndexAt: {
                    RV_VBS_HANDLER(IndexAt);
                    const Instr& next = *pc;
                    if (in.flags & kSubscriptSum)
                        ++pc;
                    sp = I::indexAt(sp, *I::var(*this, in, *fr, false), in, next, base, consts);
                    break;
                }
                case Opc::IndexVarAt: {
                    RV_VBS_HANDLER(IndexVarAt);
                    const Instr& next = *pc++;
                    sp = I::indexAt(sp, *static_cast<Variant*>(next.p)->deref(), in, next, base,
                                    consts);
                    break;
                }
                case Opc::IndexAtCmp:
                case Opc::IndexVarAtCmp: {
                    RV_VBS_HANDLER(IndexAtCmp);
                    RV_VBS_HANDLER(IndexVarAtCmp);
                    const bool varAt = in.op == Opc::IndexVarAtCmp;
                    const Instr& next = *pc;
                    if (varAt || (in.flags & kSubscriptSum))
                        ++pc;
                    Variant& t = varAt ? *static_cast<Variant*>(next.p)->deref()
                                       : *I::var(*this, in, *fr, false);
                    if (t.isArray()) {
                        if (const Variant* e =
                                I::elementInPlace(t.arrayValue(), in, next, base, consts)) {
                            const Instr& cmp = *pc;
                            const Variant* right = I::operand(cmp, base, consts, vars);
                            int c;
                            if (fastCompare(right ? *e : sp[-1], right ? *right : *e, c)) {
                                if (!right)
                                    (--sp)->clear();
                                ++pc;
                                if (jumpsOn(cmp.flags, c))
                                    jump(pc, cmp.a);
                                break;
                            }
                            (sp++)->initFrom(*e); // not two numbers: the JumpCmp compares
                            break;
                        }
                    }
                    sp = I::indexAtSlow(sp, t, in, next, base, consts); // the JumpCmp runs next
                    break;
                }
                case Opc::IndexStack: {
                    RV_VBS_HANDLER(IndexStack);
                    Variant* target = sp - in.n - 1;
                    Variant r = I::indexValue(*target, target + 1, in.n);
                    I::clearRange(target, sp);
                    sp = target;
                    *sp++ = std::move(r);
                    break;
                }
                case Opc::StoreIndex: {
                    RV_VBS_HANDLER(StoreIndex);
                    Variant* args = sp - in.n - 1;
                    Variant& t = *I::var(*this, in, *fr, true);
                    if (in.n == 1 && t.isArray() && !(in.flags & kVarSet) && !sp[-1].isObject()) {
                        if (Variant* e = simpleElement(t.arrayForWrite(), args[0])) {
                            *e = std::move(sp[-1]);
                            sp -= 2;
                            sp->clear();
                            break;
                        }
                    }
                    Variant value = std::move(sp[-1]);
                    I::storeIndex(t, args, in.n, std::move(value), in.flags & kVarSet);
                    I::clearRange(args, sp);
                    sp = args;
                    break;
                }
                case Opc::PushRefElem: {
                    RV_VBS_HANDLER(PushRefElem);
                    Variant* args = sp - in.n;
                    Variant& t = *I::var(*this, in, *fr, true);
                    if (t.isArray()) {
                        Variant* el = elementOf(t, args, in.n, true);
                        t.arrayValue()->lock();
                        locks_.push_back(t.arrayValue());
                        I::clearRange(args, sp);
                        sp = args;
                        *sp++ = Variant::byRef(el);
                    } else {
                        Variant r = I::indexValue(t, args, in.n);
                        locks_.push_back(nullptr);
                        I::clearRange(args, sp);
                        sp = args;
                        *sp++ = std::move(r);
                    }
                    break;
                }
                case Opc::DimArray: {
                    RV_VBS_HANDLER(DimArray);
                    std::vector<ArrayData::Bound> bounds;
                    for (std::int32_t ub : fr->proc->bounds[in.n])
                        bounds.push_back(ArrayData::Bound::zeroTo(ub));
                    auto a = ArrayData::create(std::move(bounds));
                    a->setFixed(!fr->proc->bounds[in.n].empty());
                    Variant& target = *I::var(*this, in, *fr, true);
                    target = Variant(std::move(a));
                    target.markDeclaredArray();
                    break;
                }
                case Opc::ReDim: {
                    RV_VBS_HANDLER(ReDim);
                    Variant* args = sp - in.n;
                    I::redim(*I::var(*this, in, *fr, true), args, in.n, in.flags & kPreserve);
                    I::clearRange(args, sp);
                    sp = args;
                    break;
                }
                case Opc::Append: {
                    RV_VBS_HANDLER(Append);
                    Variant& t = *I::var(*this, in, *fr, true);
                    Variant& v = sp[-1];
                    if (t.isString() && v.isString()) {
                        checkStringLength(t.stringValue().size() + v.stringValue().size());
                        t.stringForWrite() += v.stringValue();
                    } else if (t.isString() && !v.isNull() && !v.isObject()) {
                        const QString tail = v.toString();
                        checkStringLength(t.stringValue().size() + tail.size());
                        t.stringForWrite() += tail;
                    } else {
                        t = ops::concat(t, v);
                    }
                    (--sp)->clear();
                    break;
                }
                case Opc::Erase:
                    RV_VBS_HANDLER(Erase);
                    I::erase(*I::var(*this, in, *fr, true));
                    break;
                case Opc::LoadName:
                case Opc::CallName:
                case Opc::PushRefName: {
                    RV_VBS_HANDLER(LoadName);
                    RV_VBS_HANDLER(CallName);
                    RV_VBS_HANDLER(PushRefName);
                    fr->pc = pc; // where a callee returns to, and the place the debugger shows
                    auto& site = *static_cast<NameSite*>(in.p);
                    const Binding& b = resolveSite(site, false);
                    const int n = in.op == Opc::CallName ? in.n : 0;
                    Variant* args = sp - n;
                    const bool discard = in.flags & kDiscard;
                    Variant r;
                    switch (b.kind) {
                    case Binding::Procedure:
                        I::enter(*this, *b.proc, args, n, nullptr, false);
                        reload(fr, pc, base, consts, vars);
                        sp = base + fr->proc->frameSize;
                        continue;
                    case Binding::Builtin:
                        r = I::callBuiltin(*this, *b.builtin, args, n);
                        RV_VBS_TAKE_BUILTIN_FAILURE();
                        break;
                    case Binding::Local:
                    case Binding::Var:
                    case Binding::Const:
                    case Binding::Item: {
                        Variant* v =
                            b.kind == Binding::Local ? base[b.index].deref() : b.var->deref();
                        if (in.op == Opc::PushRefName && b.kind != Binding::Const) {
                            r = Variant::byRef(v);
                        } else if (n == 0) {
                            r = *v;
                        } else {
                            r = I::indexValue(*v, args, n);
                        }
                        break;
                    }
                    case Binding::ItemMember: {
                        Dispatch* d = objectOrRaise(*b.var, site.name);
                        r = I::invokeMember(d, memberIdOf(d, site.member),
                                            discard ? invoke::Method : invoke::Get, args, n);
                        break;
                    }
                    default:
                        raiseNamed(site.optionExplicit ? err::VariableUndefined : err::TypeMismatch,
                                   site.name);
                    }
                    I::clearRange(args, sp);
                    sp = args;
                    if (in.op == Opc::CallName && in.a)
                        I::unlock(*this, std::size_t(in.a));
                    if (!discard)
                        *sp++ = std::move(r);
                    break;
                }
                case Opc::StoreName: {
                    RV_VBS_HANDLER(StoreName);
                    auto& site = *static_cast<NameSite*>(in.p);
                    const Binding& b = resolveSite(site, true);
                    Variant v = std::move(*--sp);
                    if (b.kind == Binding::Local)
                        assign(*base[b.index].deref(), std::move(v), in.flags & kSet);
                    else if (b.kind == Binding::Var)
                        assign(*b.var->deref(), std::move(v), in.flags & kSet);
                    else if (b.kind == Binding::ItemMember) {
                        *sp = std::move(v);
                        Dispatch* d = objectOrRaise(*b.var, site.name);
                        I::invokeMember(d, memberIdOf(d, site.member),
                                        (in.flags & kSet) ? invoke::PropertyPutRef
                                                          : invoke::PropertyPut,
                                        sp, 1);
                        sp->clear();
                    } else
                        raiseNamed(err::IllegalAssignment, site.name);
                    break;
                }
                case Opc::Call:
                case Opc::CallMe: {
                    RV_VBS_HANDLER(Call);
                    RV_VBS_HANDLER(CallMe);
                    fr->pc = pc; // where the callee returns to
                    Variant* args = sp - in.n;
                    I::enter(*this, *static_cast<const Procedure*>(in.p), args, in.n,
                             in.op == Opc::CallMe ? fr->me : nullptr, false);
                    reload(fr, pc, base, consts, vars);
                    sp = base + fr->proc->frameSize;
                    break;
                }
                case Opc::CallBuiltin: {
                    RV_VBS_HANDLER(CallBuiltin);
                    fr->pc = pc; // the caller's place while a built-in runs script code (Eval)
                    Variant* args = sp - in.n;
                    Variant r =
                        I::callBuiltin(*this, *static_cast<const Builtin*>(in.p), args, in.n);
                    RV_VBS_TAKE_BUILTIN_FAILURE();
                    I::clearRange(args, sp);
                    sp = args;
                    if (!(in.flags & kDiscard))
                        *sp++ = std::move(r);
                    break;
                }
                case Opc::GetMember: {
                    RV_VBS_HANDLER(GetMember);
                    fr->pc = pc; // where the member's procedure returns to
                    Variant* obj = sp - in.n - 1;
                    auto& site = *static_cast<MemberSite*>(in.p);
                    const bool discard = in.flags & kDiscard;
                    const unsigned how = (discard ? invoke::Method : invoke::Get) |
                                         ((in.flags & kEmptyParens) ? invoke::EmptyParens : 0);
                    if (ScriptObject* object = I::scriptObjectAt(*this, *obj, site)) {
                        const Variant* inPlace = I::valueInPlace(*object, site, how, in.n);
                        if (inPlace && !discard) {
                            Variant value = *inPlace; // the slot may hold the last reference
                            *obj = std::move(value);
                            break;
                        }
                        if (const Procedure* p = I::memberProcedure(*object, site, how, in.n)) {
                            I::enter(*this, *p, obj + 1, in.n, object, false);
                            reload(fr, pc, base, consts, vars);
                            sp = base + fr->proc->frameSize;
                            break;
                        }
                    }
                    // An object missing, or a member it lacks, goes to On Error without an
                    // exception (scripts probe for them).
                    Dispatch* target = objectIn(*obj);
                    const DispId id = target ? findMemberId(target, site) : kDispIdUnknown;
                    if (id == kDispIdUnknown) [[unlikely]] {
                        failure = target ? err::NoSuchMember : err::ObjectRequired;
                        failureName = &site.name;
                        goto failed;
                    }
                    Variant r = I::invokeMember(target, id, how, obj + 1, in.n);
                    I::clearRange(obj, sp);
                    sp = obj;
                    if (in.a)
                        I::unlock(*this, std::size_t(in.a));
                    if (!discard)
                        *sp++ = std::move(r);
                    break;
                }
                case Opc::PutMember: {
                    RV_VBS_HANDLER(PutMember);
                    fr->pc = pc; // where the member's procedure returns to
                    Variant* obj = sp - in.n - 2;
                    auto& site = *static_cast<MemberSite*>(in.p);
                    const bool isSet = in.flags & kSet;
                    Variant& value = sp[-1];
                    if (isSet && !value.isObject())
                        raise(err::ObjectRequired);
                    const unsigned how = isSet ? invoke::PropertyPutRef : invoke::PropertyPut;
                    if (ScriptObject* object = I::scriptObjectAt(*this, *obj, site)) {
                        Variant* field = I::fieldInPlace(*object, site, in.n);
                        if (field && !value.isObject()) { // a Let of an object takes its value
                            *field = std::move(value);
                            I::clearRange(obj, sp);
                            sp = obj;
                            break;
                        }
                        if (const Procedure* p = I::memberProcedure(*object, site, how, in.n + 1)) {
                            I::enter(*this, *p, obj + 1, in.n + 1, object, false);
                            reload(fr, pc, base, consts, vars);
                            sp = base + fr->proc->frameSize;
                            break;
                        }
                    }
                    Dispatch* target = objectIn(*obj);
                    if (!target) [[unlikely]] {
                        failure = err::ObjectRequired;
                        failureName = &site.name;
                        goto failed;
                    }
                    // A script class's Property Let receives an object as it is; its own
                    // fields take the default value themselves.
                    if (!isSet && value.isObject() && !dynamic_cast<ScriptObject*>(target))
                        value = value.valueOf();
                    const DispId id = findMemberId(target, site);
                    if (id == kDispIdUnknown) [[unlikely]] {
                        failure = err::NoSuchMember;
                        failureName = &site.name;
                        goto failed;
                    }
                    I::invokeMember(target, id, how, obj + 1, in.n + 1);
                    I::clearRange(obj, sp);
                    sp = obj;
                    break;
                }
                case Opc::New: {
                    RV_VBS_HANDLER(New);
                    fr->pc = pc; // the caller's place while Class_Initialize runs
                    auto& site = *static_cast<NameSite*>(in.p);
                    const Binding& b = resolveSite(site, false);
                    if (b.kind == Binding::Class && b.cls)
                        *sp++ = Variant(newObject(*b.cls, *site.module));
                    else if (b.kind == Binding::Class && b.factory)
                        *sp++ = Variant((*b.factory)(*this));
                    else
                        raiseNamed(err::ClassNotDefined, site.name);
                    break;
                }

                // --- operators ------------------------------------------------------------
                case Opc::Add:
                    RV_VBS_HANDLER(Add);
                    RV_VBS_TAKE_FAILURE(
                        I::binaryOnto<Arith::Add>(sp, in, base, consts, vars, ops::add));
                    break;
                case Opc::Sub:
                    RV_VBS_HANDLER(Sub);
                    RV_VBS_TAKE_FAILURE(
                        I::binaryOnto<Arith::Sub>(sp, in, base, consts, vars, ops::subtract));
                    break;
                case Opc::Mul:
                    RV_VBS_HANDLER(Mul);
                    RV_VBS_TAKE_FAILURE(
                        I::binaryOnto<Arith::Mul>(sp, in, base, consts, vars, ops::multiply));
                    break;
                case Opc::Div: {
                    RV_VBS_HANDLER(Div);
                    Variant quotient;
                    RV_VBS_TAKE_FAILURE(ops::divide(sp[-2], sp[-1], quotient));
                    sp[-2] = std::move(quotient);
                    (--sp)->clear();
                    break;
                }
                case Opc::IntDiv:
                    RV_VBS_HANDLER(IntDiv);
                    RV_VBS_TAKE_FAILURE(
                        I::binaryOnto<Arith::IntDiv>(sp, in, base, consts, vars, ops::intDivide));
                    break;
                case Opc::Mod:
                    RV_VBS_HANDLER(Mod);
                    RV_VBS_TAKE_FAILURE(
                        I::binaryOnto<Arith::Mod>(sp, in, base, consts, vars, ops::modulo));
                    break;
                case Opc::Pow:
                    RV_VBS_HANDLER(Pow);
                    sp[-2] = ops::power(sp[-2], sp[-1]);
                    (--sp)->clear();
                    break;
                case Opc::Concat: {
                    RV_VBS_HANDLER(Concat);
                    Variant& a = sp[-2];
                    const Variant& b = sp[-1];
                    if (a.isString() && b.isString()) {
                        checkStringLength(a.stringValue().size() + b.stringValue().size());
                        a.stringForWrite() += b.stringValue();
                    } else
                        a = ops::concat(a, b);
                    (--sp)->clear();
                    break;
                }
                case Opc::Eq:
                case Opc::Ne:
                case Opc::Lt:
                case Opc::Le:
                case Opc::Gt:
                case Opc::Ge: {
                    RV_VBS_HANDLER(Eq);
                    RV_VBS_HANDLER(Ne);
                    RV_VBS_HANDLER(Lt);
                    RV_VBS_HANDLER(Le);
                    RV_VBS_HANDLER(Gt);
                    RV_VBS_HANDLER(Ge);
                    const int comparison = int(in.op) - int(Opc::Eq);
                    I::pushLeft(sp, in, base);
                    if (const Variant* b = I::operand(in, base, consts, vars)) {
                        int c;
                        if (fastCompare(sp[-1], *b, c)) {
                            sp[-1].setBool(compareResult(comparison, c));
                            break;
                        }
                        (sp++)->initFrom(*b);
                    }
                    const auto c = I::compareSlow(sp[-2], sp[-1], in.flags);
                    if (c)
                        sp[-2] = Variant(compareResult(comparison, *c));
                    else
                        sp[-2] = Variant::null();
                    (--sp)->clear();
                    break;
                }
                case Opc::Is:
                    RV_VBS_HANDLER(Is);
                    sp[-2] = Variant(ops::is(sp[-2], sp[-1]));
                    (--sp)->clear();
                    break;
                case Opc::And:
                    RV_VBS_HANDLER(And);
                    sp[-2] = ops::bitAnd(sp[-2], sp[-1]);
                    (--sp)->clear();
                    break;
                case Opc::Or:
                    RV_VBS_HANDLER(Or);
                    sp[-2] = ops::bitOr(sp[-2], sp[-1]);
                    (--sp)->clear();
                    break;
                case Opc::Xor:
                    RV_VBS_HANDLER(Xor);
                    sp[-2] = ops::bitXor(sp[-2], sp[-1]);
                    (--sp)->clear();
                    break;
                case Opc::Eqv:
                    RV_VBS_HANDLER(Eqv);
                    sp[-2] = ops::bitEqv(sp[-2], sp[-1]);
                    (--sp)->clear();
                    break;
                case Opc::Imp:
                    RV_VBS_HANDLER(Imp);
                    sp[-2] = ops::bitImp(sp[-2], sp[-1]);
                    (--sp)->clear();
                    break;
                case Opc::Neg:
                    RV_VBS_HANDLER(Neg);
                    sp[-1] = ops::negate(sp[-1]);
                    break;
                case Opc::Not:
                    RV_VBS_HANDLER(Not);
                    sp[-1] = ops::bitNot(sp[-1]);
                    break;
                case Opc::Plus:
                    RV_VBS_HANDLER(Plus);
                    sp[-1] = ops::plus(sp[-1]);
                    break;
                case Opc::AddTo:
                    RV_VBS_HANDLER(AddTo);
                    RV_VBS_TAKE_FAILURE(
                        I::binaryTo<Arith::Add>(sp, in, base, consts, vars, ops::add));
                    break;
                case Opc::SubTo:
                    RV_VBS_HANDLER(SubTo);
                    RV_VBS_TAKE_FAILURE(
                        I::binaryTo<Arith::Sub>(sp, in, base, consts, vars, ops::subtract));
                    break;
                case Opc::MulTo:
                    RV_VBS_HANDLER(MulTo);
                    RV_VBS_TAKE_FAILURE(
                        I::binaryTo<Arith::Mul>(sp, in, base, consts, vars, ops::multiply));
                    break;
                case Opc::IntDivTo:
                    RV_VBS_HANDLER(IntDivTo);
                    RV_VBS_TAKE_FAILURE(
                        I::binaryTo<Arith::IntDiv>(sp, in, base, consts, vars, ops::intDivide));
                    break;
                case Opc::ModTo:
                    RV_VBS_HANDLER(ModTo);
                    RV_VBS_TAKE_FAILURE(
                        I::binaryTo<Arith::Mod>(sp, in, base, consts, vars, ops::modulo));
                    break;

                // --- control ----------------------------------------------------------------
                case Opc::Jump:
                    RV_VBS_HANDLER(Jump);
                    jump(pc, in.a);
                    break;
                case Opc::JumpCmp: {
                    RV_VBS_HANDLER(JumpCmp);
                    const Variant *a, *b;
                    const int onStack = I::compareOperands(in, base, consts, vars, sp, a, b);
                    int c;
                    bool known = true;
                    if (!fastCompare(*a, *b, c)) {
                        const auto r = I::compareCopies(*a, *b, in.flags);
                        known = r.has_value();
                        c = r.value_or(0);
                    }
                    for (int i = 0; i < onStack; ++i)
                        (--sp)->clear();
                    // A result that is not known (Null) jumps as False does.
                    if (known ? jumpsOn(in.flags, c) : !(in.flags & kJumpWhen))
                        jump(pc, in.a);
                    break;
                }
                case Opc::JumpFalse:
                case Opc::JumpTrue: {
                    RV_VBS_HANDLER(JumpFalse);
                    RV_VBS_HANDLER(JumpTrue);
                    Variant& c = *--sp;
                    const bool t = c.type() == VarType::Boolean ? c.boolValue() : ops::truth(c);
                    c.clear();
                    if (t == (in.op == Opc::JumpTrue))
                        jump(pc, in.a);
                    break;
                }
                case Opc::ForInit: {
                    RV_VBS_HANDLER(ForInit);
                    Variant* limit = base + in.n;
                    Variant step = I::numericBound(std::move(sp[-1]));
                    Variant to = I::numericBound(std::move(sp[-2]));
                    Variant from = std::move(sp[-3]);
                    sp -= 3;
                    assign(*I::var(*this, in, *fr, true), std::move(from), false);
                    limit[0] = std::move(to);
                    limit[1] = std::move(step);
                    break;
                }
                case Opc::ForTest: {
                    RV_VBS_HANDLER(ForTest);
                    const Variant* limit = base + in.n;
                    if (!I::forDone(*I::var(*this, in, *fr, false), limit[0], limit[1]))
                        ++pc; // skip the jump out of the loop
                    break;
                }
                case Opc::ForStep: {
                    RV_VBS_HANDLER(ForStep);
                    Variant& v = *I::var(*this, in, *fr, true);
                    const Variant* limit = base + in.n;
                    bool done;
                    if (!I::forStepInt(v, limit, done)) [[unlikely]]
                        done = I::forStepSlow(v, limit);
                    if (done) {
                        ++pc; // past the jump back: the loop ends
                    } else {
                        tick();
                        pc += pc->a + 3; // the body, past the test and its jump out
                    }
                    break;
                }
                case Opc::ForEachInit: {
                    RV_VBS_HANDLER(ForEachInit);
                    Variant c = std::move(*--sp);
                    base[in.a] =
                        Variant(Ref<Dispatch>(makeRef<EnumeratorHolder>(I::enumeratorOf(c))));
                    break;
                }
                case Opc::ForEachNext: {
                    RV_VBS_HANDLER(ForEachNext);
                    if (!base[in.n].isObject()) [[unlikely]] {
                        // The start failed under On Error Resume Next and the body ran once;
                        // as on Windows, Next fails too and the script goes on after the loop.
                        pc += 1 + pc->a;
                        raise(err::NotACollection);
                    }
                    auto* holder = static_cast<EnumeratorHolder*>(base[in.n].objectValue());
                    // A loop run to its end leaves the variable Empty.
                    Variant element;
                    const bool more = holder->enumerator->next(element);
                    *I::var(*this, in, *fr, true) = more ? std::move(element) : Variant();
                    if (more)
                        ++pc;
                    break;
                }
                case Opc::ExitProc:
                    RV_VBS_HANDLER(ExitProc);
                    err.clear();
                    [[fallthrough]];
                case Opc::Ret: {
                    RV_VBS_HANDLER(Ret);
                    Variant result;
                    if (fr->proc->resultSlot >= 0)
                        result = std::move(base[fr->proc->resultSlot]);
                    I::clearRange(base, sp);
                    const bool wasEntry = fr->entry;
                    Variant* dest = base;
                    frames_.pop_back();
                    if (wasEntry)
                        return result;
                    reload(fr, pc, base, consts, vars);
                    const Instr& call = pc[-1];
                    sp = dest;
                    if (call.op == Opc::GetMember || call.op == Opc::PutMember)
                        (--sp)->clear(); // the object the member ran on
                    const bool locksArguments = call.op == Opc::Call || call.op == Opc::CallMe ||
                                                call.op == Opc::CallName ||
                                                call.op == Opc::GetMember;
                    if (locksArguments && call.a)
                        I::unlock(*this, std::size_t(call.a));
                    if (call.op != Opc::PutMember && !(call.flags & kDiscard))
                        *sp++ = std::move(result);
                    break;
                }
                case Opc::OnErrorResumeNext:
                    RV_VBS_HANDLER(OnErrorResumeNext);
                    fr->resumeNext = true;
                    err.clear();
                    break;
                case Opc::OnErrorGoto0:
                    RV_VBS_HANDLER(OnErrorGoto0);
                    fr->resumeNext = false;
                    err.clear();
                    break;
                case Opc::Raise: {
                    RV_VBS_HANDLER(Raise);
                    const auto* site = static_cast<const MemberSite*>(in.p);
                    failure = in.a;
                    failureName = site ? &site->name : nullptr;
                    goto failed;
                }
                case Opc::StoreIndexStack: {
                    RV_VBS_HANDLER(StoreIndexStack);
                    Variant* target = sp - in.n - 2;
                    Variant value = std::move(sp[-1]);
                    I::storeIndex(*target, target + 1, in.n, std::move(value), in.flags & kVarSet);
                    I::clearRange(target, sp);
                    sp = target;
                    if (in.a)
                        I::unlock(*this, std::size_t(in.a));
                    break;
                }
                case Opc::PushRefElemStack: {
                    RV_VBS_HANDLER(PushRefElemStack);
                    Variant* target = sp - in.n - 1;
                    Variant* holder = target->isByRef() ? target->byRefTarget() : nullptr;
                    Variant r;
                    if (holder && holder->isArray()) {
                        r = Variant::byRef(elementOf(*holder, target + 1, in.n, true));
                        holder->arrayValue()->lock();
                        locks_.push_back(holder->arrayValue());
                    } else {
                        r = I::indexValue(*target, target + 1, in.n);
                        locks_.push_back(nullptr);
                    }
                    I::clearRange(target, sp);
                    sp = target;
                    *sp++ = std::move(r);
                    break;
                }
                case Opc::StoreIndexAt: {
                    RV_VBS_HANDLER(StoreIndexAt);
                    const Instr& next = *pc;
                    if (in.flags & kSubscriptSum)
                        ++pc;
                    sp = I::storeIndexAt(sp, *I::var(*this, in, *fr, true), in, next, base, consts);
                    break;
                }
                case Opc::StoreIndexVarAt: {
                    RV_VBS_HANDLER(StoreIndexVarAt);
                    const Instr& next = *pc++;
                    sp = I::storeIndexAt(sp, *static_cast<Variant*>(next.p)->deref(), in, next,
                                         base, consts);
                    break;
                }
                // Placed forms (see Opc): numbers here, anything else in the general handler.
#define RV_VBS_PLACED_HANDLER(op, left, right)                                                     \
    case Opc::op##left##right: {                                                                   \
        RV_VBS_HANDLER(op##left##right);                                                           \
        if constexpr (Opc::op == Opc::JumpCmp) {                                                   \
            const int jumps =                                                                      \
                I::placedCompare<Place::left, Place::right>(sp, in, base, consts, vars);           \
            if (jumps < 0)                                                                         \
                goto op_JumpCmp;                                                                   \
            if (jumps)                                                                             \
                jump(pc, in.a);                                                                    \
        } else if (!I::placedArith<Opc::op, Place::left, Place::right>(sp, in, base, consts,       \
                                                                       vars)) {                    \
            goto op_##op;                                                                          \
        }                                                                                          \
        break;                                                                                     \
    }
                    RV_VBS_PLACED(RV_VBS_PLACED_HANDLER)
#undef RV_VBS_PLACED_HANDLER
                case Opc::Stmt:
                    RV_VBS_HANDLER(Stmt);
                    fr->pc = pc; // the place the debugger shows
                    debugStatement(in);
                    break;
                }
            }
        } catch (const ScriptAbort&) {
            unwindAll();
            throw;
        } catch (const ScriptQuit&) {
            unwindAll();
            throw;
        } catch (const TimeoutSignal&) {
            timedOut_ = true;
            ScriptAbort abort(
                place(ScriptError(err::Aborted,
                                  stopRequested_
                                      ? QStringLiteral("Script stopped: it was ended by the user")
                                      : QStringLiteral("Script timed out: it ran longer than "
                                                       "the time-out of %1 ms")
                                            .arg(timeout)),
                      false, pc));
            unwindAll();
            throw abort;
        } catch (const ScriptError& e) {
            handle(e, pc);
        } catch (const std::bad_alloc&) {
            handle(ScriptError(err::OutOfMemory), pc);
        }
        if (failure) {
        failed:
            takeFailure(failure, failureName, pc);
        }
        // On Error Resume Next: go on in the frame that handled the error.
        reload(fr, pc, base, consts, vars);
        sp = base + fr->proc->frameSize;
    }
#undef RV_VBS_TAKE_BUILTIN_FAILURE
#undef RV_VBS_TAKE_FAILURE
#undef RV_VBS_HANDLER
#pragma GCC diagnostic pop
}

} // namespace rv::vbs
