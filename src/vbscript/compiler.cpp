// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/compiler.h"

#include "vbscript/debugger.h"

#include "vbscript/engine.h"
#include "vbscript/errors.h"
#include "vbscript/lexer.h"
#include "vbscript/module_scope.h"
#include "vbscript/operators.h"

#include <QHash>
#include <QSet>

namespace rv::vbs {

using namespace ast;

namespace {

[[noreturn]] void compileFail(int number, Pos at) {
    throw CompileError{number, at.line, at.column, -1};
}

bool isVariableKind(Binding::Kind k) {
    return k == Binding::Local || k == Binding::Var || k == Binding::Field;
}

// A constant expression: a literal, signed or in parentheses.
Variant constantValue(const Expr& e) {
    switch (e.kind) {
    case ExprKind::Literal:
        return e.value;
    case ExprKind::Paren:
        return constantValue(*e.left);
    case ExprKind::Unary:
        if (e.op == Op::Neg)
            return ops::negate(constantValue(*e.left));
        if (e.op == Op::Plus)
            return constantValue(*e.left);
        break;
    default:
        break;
    }
    compileFail(err::ExpectedLiteral, e.pos);
}

// With's object must be one (or Nothing): error 424 at the With statement otherwise.
Variant withTarget(Context&, Args a) {
    if (!a[0].isObject())
        raise(err::ObjectRequired);
    return a[0];
}
const Builtin kWithTarget{QStringLiteral("With"), 1, 1, withTarget};

// A variable alone as a statement, or read with empty parentheses (`v()`), calls the object
// it holds (its default member); any other value is error 13, but v() of an array is an
// element named by no subscripts (9).
Variant callVariable(const Variant& v, int otherwise) {
    if (!v.isObject())
        raise(otherwise);
    return v.valueOf();
}
Variant callAsStatement(Context&, Args a) {
    return callVariable(a[0], err::TypeMismatch);
}
Variant readWithParens(Context&, Args a) {
    return callVariable(a[0], a[0].isArray() ? err::SubscriptOutOfRange : err::TypeMismatch);
}
const Builtin kCallAsStatement{QStringLiteral("Call"), 1, 1, callAsStatement};
const Builtin kReadWithParens{QStringLiteral("Call"), 1, 1, readWithParens};

} // namespace

// The state of one procedure being compiled.
struct Compiler::Func {
    Procedure* proc = nullptr;
    ClassInfo* cls = nullptr;
    QHash<NameKey, std::int32_t> locals;
    QHash<NameKey, bool> constants; // local constants (not assignable)
    std::int32_t nextSlot = 0;
    int depth = 0;
    int maxDepth = 0;
    struct Loop {
        bool isFor;
        std::vector<std::size_t> exits;
    };
    std::vector<Loop> loops;
    std::vector<std::int32_t> withSlots;
    // A Function's own name: its result variable, but a recursive call with arguments.
    QString selfName;
    // Past a call of Execute, whose Dim may declare names of this procedure at run time.
    bool runsExecute = false;
    // Each module variable's index in the procedure's `variables`.
    QHash<const Variant*, std::int32_t> variableIndex;

    std::int32_t newSlot() { return nextSlot++; }
    // The index by which instructions address a module variable in place; -1 when there are
    // more than an instruction's operand can name.
    std::int32_t variableSlot(Variant* v) {
        if (const auto it = variableIndex.constFind(v); it != variableIndex.constEnd())
            return *it;
        if (proc->variables.size() > 0xFFFF)
            return -1;
        proc->variables.push_back(v);
        return *variableIndex.insert(v, std::int32_t(proc->variables.size() - 1));
    }
};

struct Compiler::Impl {
    Engine& engine;
    ModuleScope& module;
    std::shared_ptr<SourceText> source;
    const LocalScope* local;
    ClassInfo* localClass;
    bool optionExplicit = false;
    // Declarations of the text being compiled, visible to it before they are committed.
    QHash<QString, Binding> pending;
    QSet<QString> dimmed;           // module names this unit declares with Dim
    QHash<QString, Pos> declaredAt; // where each pending name was declared
    CompiledUnit* unit = nullptr;
    Func* f = nullptr;
    // The text as the attached debugger knows it; null: no debugger, or its own evaluation.
    const DebugText* debugText = nullptr;
    // The jumps to the ends of the If statements being compiled, innermost last: one buffer
    // for all of them rather than a vector for each statement.
    std::vector<std::size_t> ifEnds;

    Impl(Engine& e, ModuleScope& m, std::shared_ptr<SourceText> s, const LocalScope* l,
         ClassInfo* c)
        : engine(e), module(m), source(std::move(s)), local(l), localClass(c),
          debugText(e.debugger() ? e.debugger()->textOf(*source) : nullptr) {}

    // --- emitting ----------------------------------------------------------------------------
    std::size_t emitOp(Opc op, int stackDelta, std::int32_t a = 0, void* p = nullptr,
                       std::uint16_t n = 0, std::uint8_t flags = 0) {
        Instr i;
        i.op = op;
        i.a = a;
        i.p = p;
        i.n = n;
        i.flags = flags;
        f->proc->code.push_back(i);
        f->depth += stackDelta;
        if (f->depth > f->maxDepth)
            f->maxDepth = f->depth;
        return f->proc->code.size() - 1;
    }
    std::int32_t here() const { return std::int32_t(f->proc->code.size()); }
    void patch(std::size_t at) { f->proc->code[at].a = here(); }
    void statement(Pos pos, std::int32_t resume = -1) {
        auto& st = f->proc->statements;
        if (!st.empty() && st.back().pc == here())
            st.replaceBack(StatementPos{here(), pos.line, pos.column, resume});
        else
            st.push_back(StatementPos{here(), pos.line, pos.column, resume});
    }
    std::int32_t constant(const Variant& v) {
        f->proc->constants.push_back(v);
        return std::int32_t(f->proc->constants.size() - 1);
    }
    void pushConst(const Variant& v) { emitOp(Opc::PushConst, 1, constant(v)); }
    MemberSite* memberSite(const QString& name) {
        MemberSite& s = f->proc->memberSites.emplace_back();
        s.name = name;
        return &s;
    }
    void raiseAt(int number, const QString& name = {}) {
        auto* site = memberSite(name);
        emitOp(Opc::Raise, 1, number, site);
    }

    // --- names -------------------------------------------------------------------------------
    Binding resolve(const QString& name) {
        const QString key = foldName(name);
        if (f) {
            if (auto it = f->locals.constFind(key); it != f->locals.constEnd()) {
                Binding b;
                b.kind = Binding::Local;
                b.index = *it;
                return b;
            }
        }
        if (local && local->proc) {
            if (auto it = local->proc->localNames.constFind(key);
                it != local->proc->localNames.constEnd()) {
                Binding b;
                b.kind = Binding::Var;
                b.var = local->base + *it;
                return b;
            }
        }
        if (ClassInfo* cls = f && f->cls ? f->cls : localClass) {
            if (auto it = cls->memberIndex.constFind(key); it != cls->memberIndex.constEnd()) {
                const ClassInfo::Member& m = cls->members[std::size_t(*it)];
                Binding b;
                if (m.field >= 0) {
                    b.kind = Binding::Field;
                    b.index = m.field;
                } else {
                    b.kind = Binding::ClassMember;
                    b.index = *it;
                    b.cls = cls;
                }
                return b;
            }
        }
        if (auto it = pending.constFind(key); it != pending.constEnd())
            return *it;
        return engine.resolveGlobal(module, key);
    }

    NameSite* nameSite(const QString& name, bool wantsFallback) {
        NameSite& s = f->proc->nameSites.emplace_back();
        s.name = name;
        s.module = &module;
        s.optionExplicit = optionExplicit;
        if (wantsFallback && f->proc->kind != Procedure::Immediate &&
            (!optionExplicit || f->runsExecute)) {
            const QString key = foldName(name);
            auto it = f->locals.constFind(key);
            s.fallbackLocal = it != f->locals.constEnd() ? *it : f->newSlot();
            f->locals.insert(key, s.fallbackLocal);
        }
        return &s;
    }

    // A variable operand: the kind goes in flags, the slot or field in a, the pointer in p.
    struct VarRef {
        VarKind kind;
        std::int32_t a = 0;
        void* p = nullptr;
    };

    // The variable a name denotes for For, ReDim, Erase and element stores; nullopt when the
    // name is no variable (a constant, a procedure...).
    std::optional<VarRef> variableOf(const QString& name) {
        const Binding b = resolve(name);
        switch (b.kind) {
        case Binding::Local:
            return VarRef{VarKind::Local, b.index};
        case Binding::Var:
            return VarRef{VarKind::Var, 0, b.var};
        case Binding::Field:
            return VarRef{VarKind::Field, b.index};
        case Binding::None:
            return VarRef{VarKind::Name, 0, nameSite(name, true)};
        default:
            return std::nullopt;
        }
    }

    std::size_t emitVar(Opc op, const VarRef& v, int delta, std::uint16_t n = 0,
                        std::uint8_t extraFlags = 0) {
        auto at = emitOp(op, delta, v.a, v.p, n, std::uint8_t(v.kind));
        (void)extraFlags;
        return at;
    }

    // --- expressions -------------------------------------------------------------------------
    void expr(const Expr& e) {
        switch (e.kind) {
        case ExprKind::Literal:
            pushConst(e.value);
            return;
        case ExprKind::Paren:
            expr(*e.left);
            return;
        case ExprKind::Me:
            if (!f->cls && !localClass) {
                Variant* item = engine.globalMembersItem();
                if (!item)
                    compileFail(err::InvalidMe, e.pos);
                emitOp(Opc::LoadVar, 1, 0, item);
                return;
            }
            emitOp(Opc::PushMe, 1);
            return;
        case ExprKind::Name:
            loadName(e.name, e.pos);
            return;
        case ExprKind::Member:
            member(e, {}, false, 0);
            return;
        case ExprKind::Call:
            call(e, 0);
            return;
        case ExprKind::New:
            newObject(e);
            return;
        case ExprKind::Unary:
            expr(*e.left);
            emitOp(e.op == Op::Neg ? Opc::Neg : e.op == Op::Not ? Opc::Not : Opc::Plus, 0);
            return;
        case ExprKind::Binary: {
            // A number factor before a name is read in place as the right operand: a product
            // is the same either way round, and a literal has no side effects to keep in order.
            const bool swap = e.op == Op::Mul && e.left->kind == ExprKind::Literal &&
                              e.left->value.isNumber() && e.right->kind == ExprKind::Name;
            const std::size_t before = f->proc->code.size();
            expr(swap ? *e.right : *e.left);
            const bool leftAlone = f->proc->code.size() == before + 1;
            const std::size_t rightStart = f->proc->code.size();
            const std::uint8_t operand = rightOperand(swap ? *e.left : *e.right, takesOperand(e.op),
                                                      e.op == Op::IntDiv || e.op == Op::Mod);
            if (!operand) {
                if (!combinedOnto(e.op, rightStart))
                    emitOp(binaryOpcode(e.op), -1);
                return;
            }
            const Instr right = f->proc->code.back();
            f->proc->code.pop_back();
            Instr& op = f->proc->code[f->proc->code.size() - 1];
            // With both operands in place the left one is loaded by the operator as well.
            if (leftAlone && op.op == Opc::LoadLocal) {
                op = Instr{binaryOpcode(e.op), std::uint8_t(operand | kLeftLocal), right.n, op.a,
                           right.p};
            } else if (leftAlone && op.op == Opc::LoadVar) {
                op = Instr{binaryOpcode(e.op), std::uint8_t(operand | kLeftVar), right.n, 0, op.p};
            } else {
                emitOp(binaryOpcode(e.op), 0, 0, right.p, right.n, operand);
            }
            return;
        }
        }
    }

    // When the right operand is one operator with both its operands in place, that operator
    // combines its result with the left operand itself (see kOntoMask). Returns whether it
    // was made to.
    bool combinedOnto(Op op, std::size_t rightStart) {
        const std::uint8_t onto = op == Op::Add   ? kOntoAdd
                                  : op == Op::Sub ? kOntoSub
                                  : op == Op::Mul ? kOntoMul
                                                  : 0;
        Instr& right = f->proc->code.back();
        if (!onto || f->proc->code.size() != rightStart + 1 || right.op < Opc::Add ||
            right.op > Opc::Mod || right.op == Opc::Div ||
            !(right.flags & (kLeftLocal | kLeftVar)) || (right.flags & kOntoMask))
            return false;
        right.flags |= onto;
        --f->depth;
        return true;
    }

    static bool takesOperand(Op op) {
        switch (op) {
        case Op::Add:
        case Op::Sub:
        case Op::Mul:
        case Op::IntDiv:
        case Op::Mod:
        case Op::Eq:
        case Op::Ne:
        case Op::Lt:
        case Op::Le:
        case Op::Gt:
        case Op::Ge:
            return true;
        default:
            return false;
        }
    }

    // Compiles the right operand of a binary operator. When it is a constant or a variable and
    // the operator can read it in place (fuse), the last instruction is left with the operand
    // in n and p, to be folded into the operator; returns its kOperand* kind, else 0.
    // A divisor in place is a constant only with its reciprocal after it (see kOperandConst).
    std::uint8_t rightOperand(const Expr& e, bool fuse, bool divisor = false) {
        const std::size_t before = f->proc->code.size();
        expr(e);
        if (!fuse || f->proc->code.size() != before + 1)
            return 0;
        Instr& last = f->proc->code.back();
        const std::uint8_t kind = operandKindOf(last);
        if (!kind || (kind == kOperandConst && divisor && !withReciprocal(last)) ||
            !operandInN(last))
            return 0;
        --f->depth;
        return kind;
    }

    // Moves the constant, local or module variable a load of operandKindOf's kinds names into
    // its n, where an instruction reading it in place looks; false when a module variable has
    // no index that fits.
    bool operandInN(Instr& load) {
        std::int32_t at = load.a;
        if (load.op == Opc::LoadVar) {
            at = f->variableSlot(static_cast<Variant*>(load.p));
            if (at < 0)
                return false;
            load.p = nullptr;
        }
        load.n = std::uint16_t(at);
        return true;
    }

    // Makes the constant a PushConst loads a divisor followed by its reciprocal; false when
    // its copy would lie beyond what an operator can read in place.
    bool withReciprocal(Instr& load) {
        const Variant d = f->proc->constants[std::size_t(load.a)];
        if (std::size_t(load.a) + 1 != f->proc->constants.size()) {
            if (f->proc->constants.size() > 0xFFFF)
                return false;
            load.a = constant(d);
        }
        const bool integral = d.type() == VarType::Integer || d.type() == VarType::Long;
        constant(Variant::currency(
            std::int64_t(integral ? divisorReciprocal(d.integerOrLongValue()) : 0)));
        return true;
    }

    // The kOperand* kind of an instruction that loads a constant or a variable another
    // instruction can read in place instead, else 0.
    static std::uint8_t operandKindOf(const Instr& load) {
        if (load.a > 0xFFFF)
            return 0;
        switch (load.op) {
        case Opc::PushConst:
            return kOperandConst;
        case Opc::LoadLocal:
            return kOperandLocal;
        case Opc::LoadVar:
            return kOperandVar;
        default:
            return 0;
        }
    }

    static Opc binaryOpcode(Op op) {
        switch (op) {
        case Op::Add:
            return Opc::Add;
        case Op::Sub:
            return Opc::Sub;
        case Op::Mul:
            return Opc::Mul;
        case Op::Div:
            return Opc::Div;
        case Op::IntDiv:
            return Opc::IntDiv;
        case Op::Mod:
            return Opc::Mod;
        case Op::Pow:
            return Opc::Pow;
        case Op::Concat:
            return Opc::Concat;
        case Op::Eq:
            return Opc::Eq;
        case Op::Ne:
            return Opc::Ne;
        case Op::Lt:
            return Opc::Lt;
        case Op::Le:
            return Opc::Le;
        case Op::Gt:
            return Opc::Gt;
        case Op::Ge:
            return Opc::Ge;
        case Op::Is:
            return Opc::Is;
        case Op::And:
            return Opc::And;
        case Op::Or:
            return Opc::Or;
        case Op::Xor:
            return Opc::Xor;
        case Op::Eqv:
            return Opc::Eqv;
        case Op::Imp:
            return Opc::Imp;
        default:
            return Opc::Nop;
        }
    }

    void requireClass(Pos at) {
        if (!(f->cls || localClass))
            compileFail(err::InvalidMe, at);
    }

    void loadName(const QString& name, Pos) {
        const Binding b = resolve(name);
        switch (b.kind) {
        case Binding::Local:
            emitOp(Opc::LoadLocal, 1, b.index);
            return;
        case Binding::Var:
        case Binding::Const:
        case Binding::Item:
            emitOp(Opc::LoadVar, 1, 0, b.var);
            return;
        case Binding::Field:
            emitOp(Opc::Load, 1, b.index, nullptr, 0, std::uint8_t(VarKind::Field));
            return;
        case Binding::Procedure:
            emitOp(Opc::Call, 1, 0, b.proc, 0);
            return;
        case Binding::Builtin:
            callBuiltin(b.builtin, {}, 0);
            return;
        case Binding::ItemMember:
            emitOp(Opc::LoadVar, 1, 0, b.var);
            emitOp(Opc::GetMember, 0, 0, memberSite(name), 0);
            return;
        case Binding::ClassMember:
            classMemberGet(b, {}, 0, name);
            return;
        case Binding::Class:
            raiseAt(err::TypeMismatch, name);
            return;
        case Binding::None:
            emitOp(Opc::LoadName, 1, 0, nameSite(name, true));
            return;
        }
    }

    // Pushes the arguments; with byRef, variables and array elements go as references.
    // Returns the number of element references (array locks the call must release).
    int args(const std::vector<ExprPtr>& list, bool byRef) {
        int locks = 0;
        for (const ExprPtr& a : list) {
            if (!a) {
                pushConst(Variant::missing());
                continue;
            }
            if (byRef && argRef(*a, locks))
                continue;
            expr(*a);
        }
        return locks;
    }

    bool argRef(const Expr& a, int& locks) {
        if (a.kind == ExprKind::Name) {
            const Binding b = resolve(a.name);
            if (isVariableKind(b.kind) || b.kind == Binding::None) {
                VarRef v = b.kind == Binding::None
                               ? VarRef{VarKind::Name, 0, nameSite(a.name, true)}
                           : b.kind == Binding::Local ? VarRef{VarKind::Local, b.index}
                           : b.kind == Binding::Var   ? VarRef{VarKind::Var, 0, b.var}
                                                      : VarRef{VarKind::Field, b.index};
                emitVar(Opc::PushRef, v, 1);
                return true;
            }
            return false;
        }
        if (a.kind == ExprKind::Call && a.left->kind == ExprKind::Name && !a.args.empty()) {
            const Binding b = resolve(a.left->name);
            if (!isVariableKind(b.kind) || isRecursiveCall(a.left->name))
                return false;
            auto v = variableOf(a.left->name);
            indices(a.args);
            emitVar(Opc::PushRefElem, *v, 1 - int(a.args.size()), std::uint16_t(a.args.size()));
            ++locks;
            return true;
        }
        // a(0)(1): an element of the array an element holds, when that element goes by reference.
        if (a.kind == ExprKind::Call && a.left->kind == ExprKind::Call && !a.args.empty()) {
            if (!argRef(*a.left, locks))
                return false;
            indices(a.args);
            emitOp(Opc::PushRefElemStack, -int(a.args.size()), 0, nullptr,
                   std::uint16_t(a.args.size()));
            ++locks;
            return true;
        }
        return false;
    }

    // F(args) inside Function F calls F again; F alone is its result variable.
    bool isRecursiveCall(const QString& name) const {
        return !f->selfName.isEmpty() && foldName(name) == f->selfName;
    }

    void indices(const std::vector<ExprPtr>& list) {
        for (const ExprPtr& a : list) {
            if (!a)
                pushConst(Variant::missing());
            else
                expr(*a);
        }
    }

    // The one subscript of an element access as IndexAt..StoreIndexVarAt read it in place.
    struct InPlaceSubscript {
        std::uint8_t kind;   // kOperandConst, kOperandLocal or kOperandVar
        std::uint16_t n;     // the constant or the local
        void* p;             // the variable
        std::uint8_t sum;    // 0, kSubscriptPlus or kSubscriptMinus
        std::int32_t addend; // the constant added or subtracted
    };

    // The subscript the code from `before` on computes, when it is one instruction that loads
    // a constant or a variable, or adds a constant to a variable or subtracts one from it.
    std::optional<InPlaceSubscript> subscriptInPlace(std::size_t before) const {
        if (f->proc->code.size() != before + 1)
            return std::nullopt;
        const Instr& last = f->proc->code.back();
        if (last.op == Opc::Add || last.op == Opc::Sub) {
            if ((last.flags & kOperandMask) != kOperandConst || (last.flags & kOntoMask) ||
                !(last.flags & (kLeftLocal | kLeftVar)))
                return std::nullopt;
            const std::uint8_t sum = last.op == Opc::Add ? kSubscriptPlus : kSubscriptMinus;
            if (last.flags & kLeftVar)
                return InPlaceSubscript{kOperandVar, 0, last.p, sum, last.n};
            if (last.a > 0xFFFF)
                return std::nullopt;
            return InPlaceSubscript{kOperandLocal, std::uint16_t(last.a), nullptr, sum, last.n};
        }
        const std::uint8_t kind = operandKindOf(last);
        if (!kind)
            return std::nullopt;
        return InPlaceSubscript{kind, std::uint16_t(last.a), last.p, 0, 0};
    }

    // Takes back the code of a subscript that is to be read in place.
    void dropSubscript() {
        f->proc->code.pop_back();
        --f->depth;
    }

    // An element access that reads its subscript in place: `op` with the array in a or p, or
    // `varOp` when both the array and the subscript are variables. The array of varOp and the
    // addend of a sum are in a Nop after it.
    void emitInPlace(Opc op, Opc varOp, const VarRef& array, const InPlaceSubscript& at,
                     int stackDelta) {
        const bool bothVariables = at.kind == kOperandVar && array.kind == VarKind::Var;
        emitOp(bothVariables ? varOp : op, stackDelta, array.a,
               at.kind == kOperandVar ? at.p : array.p, at.n,
               std::uint8_t(std::uint8_t(array.kind) | at.kind | at.sum));
        if (bothVariables || at.sum)
            emitOp(Opc::Nop, 0, at.addend, array.p);
    }

    // After the one subscript of an Index (code from `before` on): a subscript of the kinds
    // subscriptInPlace takes is read in place by IndexAt instead of from the stack. Returns
    // whether it emitted the IndexAt.
    bool indexInPlace(const VarRef& array, std::size_t before) {
        const auto at = subscriptInPlace(before);
        if (!at)
            return false;
        dropSubscript();
        emitInPlace(Opc::IndexAt, Opc::IndexVarAt, array, *at, 1);
        return true;
    }

    // Whether a name bound so is a built-in function that runs no script code (not Eval or
    // Execute), called or named alone (Now, ScriptEngine).
    static bool isPlainBuiltin(const Binding& b) {
        if (b.kind != Binding::Builtin)
            return false;
        const QString callee = foldName(b.builtin->name);
        return callee != QLatin1String("eval") && !callee.startsWith(QLatin1String("execute"));
    }

    // Whether evaluating e runs no procedure of the script: it reads constants, variables and
    // their elements and calls built-in functions other than Eval and Execute.
    bool runsNoProcedure(const Expr& e) {
        switch (e.kind) {
        case ExprKind::Literal:
            return true;
        case ExprKind::Name: {
            const Binding b = resolve(e.name);
            return isVariableKind(b.kind) || b.kind == Binding::Const || isPlainBuiltin(b);
        }
        case ExprKind::Paren:
        case ExprKind::Unary:
            return runsNoProcedure(*e.left);
        case ExprKind::Binary:
            return runsNoProcedure(*e.left) && runsNoProcedure(*e.right);
        case ExprKind::Call: {
            if (e.left->kind != ExprKind::Name)
                return false;
            const Binding b = resolve(e.left->name);
            if (!isPlainBuiltin(b) && !isVariableKind(b.kind))
                return false;
            for (const ExprPtr& a : e.args)
                if (a && !runsNoProcedure(*a))
                    return false;
            return true;
        }
        default:
            return false;
        }
    }

    void callBuiltin(const Builtin* b, const std::vector<ExprPtr>& list, std::uint8_t flags) {
        const int argc = int(list.size());
        if (argc < b->minArgs || (b->maxArgs != kAnyArgCount && argc > b->maxArgs)) {
            raiseAt(err::WrongArgumentCount, b->name);
            if (flags & kDiscard)
                emitOp(Opc::Pop, -1);
            return;
        }
        if (b->name.compare(QLatin1String("Execute"), Qt::CaseInsensitive) == 0)
            f->runsExecute = true;
        indices(list);
        emitOp(Opc::CallBuiltin, (flags & kDiscard) ? -argc : 1 - argc, 0, const_cast<Builtin*>(b),
               std::uint16_t(argc), flags);
        if ((flags & kDiscard) && conversionToNumberOrDate(b->name)) {
            // Windows cannot drop what these give (Call CInt(1)): error 458 once it converted.
            raiseAt(err::UnsupportedAutomationType);
            emitOp(Opc::Pop, -1);
        } else if (!(flags & kDiscard) && b->name == QLatin1String("Randomize")) {
            // It gives nothing to use: x = Randomize(0) is error 13 and leaves x as it was.
            emitOp(Opc::Pop, -1);
            raiseAt(err::TypeMismatch);
        }
    }

    static bool conversionToNumberOrDate(const QString& name) {
        static const QStringList names = {"cbyte", "ccur", "cdate", "cdbl", "cint", "clng", "csng"};
        return names.contains(foldName(name));
    }

    void classMemberGet(const Binding& b, const std::vector<ExprPtr>& list, std::uint8_t flags,
                        const QString&) {
        const ClassInfo::Member& m = b.cls->members[std::size_t(b.index)];
        Procedure* p = m.method ? m.method : m.get;
        const int argc = int(list.size());
        if (!p) {
            raiseAt(err::NoSuchMember, m.name);
            if (flags & kDiscard)
                emitOp(Opc::Pop, -1);
            return;
        }
        const int locks = args(list, true);
        emitOp(Opc::CallMe, (flags & kDiscard) ? -argc : 1 - argc, locks, p, std::uint16_t(argc),
               flags);
    }

    // obj.name(args): get or call a member; parens when written with parentheses.
    void member(const Expr& m, const std::vector<ExprPtr>& list, bool parens, std::uint8_t flags) {
        const int argc = int(list.size());
        if (parens && argc == 0)
            flags |= kEmptyParens;
        if (m.left && m.left->kind == ExprKind::Me) {
            requireClass(m.pos);
            ClassInfo* cls = f->cls ? f->cls : localClass;
            if (const ClassInfo::Member* cm = cls->find(m.name)) {
                Binding b;
                if (cm->field >= 0) {
                    if (argc == 0) {
                        emitOp(Opc::Load, 1, cm->field, nullptr, 0, std::uint8_t(VarKind::Field));
                    } else {
                        indices(list);
                        emitOp(Opc::Index, 1 - argc, cm->field, nullptr, std::uint16_t(argc),
                               std::uint8_t(VarKind::Field));
                    }
                    if (flags & kDiscard)
                        emitOp(Opc::Pop, -1);
                    return;
                }
                b.kind = Binding::ClassMember;
                b.cls = cls;
                b.index = cls->memberIndex.value(foldName(m.name));
                classMemberGet(b, list, flags, m.name);
                return;
            }
        }
        objectOf(m);
        const int locks = args(list, true);
        emitOp(Opc::GetMember, (flags & kDiscard) ? -1 - argc : -argc, locks, memberSite(m.name),
               std::uint16_t(argc), flags);
    }

    void objectOf(const Expr& m) {
        if (m.left) {
            expr(*m.left);
        } else {
            if (f->withSlots.empty())
                raiseAt(err::InvalidReference); // a run-time error, as On Error may take it
            else
                emitOp(Opc::LoadLocal, 1, f->withSlots.back());
        }
    }

    // callee(args) in a value (flags 0) or statement (kDiscard) context.
    void call(const Expr& c, std::uint8_t flags) {
        const Expr& callee = *c.left;
        const int argc = int(c.args.size());
        const bool discard = flags & kDiscard;
        switch (callee.kind) {
        case ExprKind::Name: {
            if ((argc > 0 || (discard && c.parens)) && isRecursiveCall(callee.name)) {
                const int locks = args(c.args, true);
                emitOp(f->cls ? Opc::CallMe : Opc::Call, discard ? -argc : 1 - argc, locks, f->proc,
                       std::uint16_t(argc), flags);
                return;
            }
            const Binding b = resolve(callee.name);
            switch (b.kind) {
            case Binding::Procedure: {
                const int locks = args(c.args, true);
                emitOp(Opc::Call, discard ? -argc : 1 - argc, locks, b.proc, std::uint16_t(argc),
                       flags);
                return;
            }
            case Binding::Builtin:
                callBuiltin(b.builtin, c.args, flags);
                return;
            case Binding::ClassMember:
                classMemberGet(b, c.args, flags, callee.name);
                return;
            case Binding::ItemMember: {
                emitOp(Opc::LoadVar, 1, 0, b.var);
                const int locks = args(c.args, true);
                emitOp(Opc::GetMember, discard ? -1 - argc : -argc, locks, memberSite(callee.name),
                       std::uint16_t(argc), flags);
                return;
            }
            case Binding::None: {
                auto* site = nameSite(callee.name, argc == 0 || !discard);
                const int locks = args(c.args, true);
                emitOp(Opc::CallName, discard ? -argc : 1 - argc, locks, site, std::uint16_t(argc),
                       flags);
                return;
            }
            case Binding::Local:
            case Binding::Var:
            case Binding::Field:
            case Binding::Const:
            case Binding::Item: {
                if (argc == 0) {
                    loadName(callee.name, callee.pos);
                    if (discard || (c.parens && !isRecursiveCall(callee.name)))
                        emitOp(Opc::CallBuiltin, 0, 0,
                               const_cast<Builtin*>(discard ? &kCallAsStatement : &kReadWithParens),
                               1);
                } else {
                    VarRef v = b.kind == Binding::Local   ? VarRef{VarKind::Local, b.index}
                               : b.kind == Binding::Field ? VarRef{VarKind::Field, b.index}
                                                          : VarRef{VarKind::Var, 0, b.var};
                    const std::size_t before = f->proc->code.size();
                    indices(c.args);
                    if (argc != 1 || !indexInPlace(v, before))
                        emitVar(Opc::Index, v, 1 - argc, std::uint16_t(argc));
                }
                if (discard)
                    emitOp(Opc::Pop, -1);
                return;
            }
            case Binding::Class:
                raiseAt(err::TypeMismatch, callee.name);
                if (discard)
                    emitOp(Opc::Pop, -1);
                return;
            }
            return;
        }
        case ExprKind::Member:
            member(callee, c.args, c.parens, flags);
            return;
        default: // Me(0), (expr)(0): the value's default member or elements
            expr(callee);
            indices(c.args);
            emitOp(Opc::IndexStack, -argc, 0, nullptr, std::uint16_t(argc));
            if (discard)
                emitOp(Opc::Pop, -1);
            return;
        }
    }

    void newObject(const Expr& e) {
        Binding b = resolve(e.name);
        // A built-in class (RegExp) is created even where the script declares one of its name.
        if (const ObjectFactory* cf = BuiltinRegistry::standard().classFactory(e.name)) {
            b = Binding();
            b.kind = Binding::Class;
            b.factory = cf;
        }
        if (b.kind == Binding::Class) {
            auto* site = nameSite(e.name, false);
            site->binding = b;
            site->generation = ~std::uint64_t(0); // resolved for good
            emitOp(Opc::New, 1, 0, site);
            return;
        }
        emitOp(Opc::New, 1, 0, nameSite(e.name, false));
    }

    // --- statements --------------------------------------------------------------------------
    void block(const Block& b) {
        for (const StmtPtr& s : b)
            stmt(*s);
    }

    // The procedures and classes of a module's text, also those inside module-level Ifs.
    static std::vector<const Stmt*> declarations(const Block& b) {
        std::vector<const Stmt*> found;
        const auto visit = [&found](const Block& block, const auto& self) -> void {
            for (const StmtPtr& s : block) {
                if (s->kind == StmtKind::Procedure || s->kind == StmtKind::Class)
                    found.push_back(s.get());
                if (s->kind != StmtKind::If)
                    continue;
                const auto& i = static_cast<const IfStmt&>(*s);
                for (const auto& branch : i.branches)
                    self(branch.body, self);
                self(i.elseBody, self);
            }
        };
        visit(b, visit);
        return found;
    }

    // A debugger's look at the statement starting here; Stop does nothing else.
    void debugStatement(const Stmt& s) {
        emitOp(Opc::Stmt, 0, s.pos.line, const_cast<DebugText*>(debugText),
               std::uint16_t(std::min(s.pos.column, 0xFFFF)),
               s.kind == StmtKind::Stop ? kStopHere : 0);
    }

    void stmt(const Stmt& s) {
        if (s.kind == StmtKind::Procedure || s.kind == StmtKind::Class)
            return;
        if (s.kind == StmtKind::Stop && !debugText)
            return;
        statement(s.pos);
        if (debugText)
            debugStatement(s);
        switch (s.kind) {
        case StmtKind::Assign:
            assign(static_cast<const AssignStmt&>(s));
            break;
        case StmtKind::Call:
            call(*static_cast<const CallStmt&>(s).call, kDiscard);
            break;
        case StmtKind::Dim:
            dim(static_cast<const DimStmt&>(s));
            break;
        case StmtKind::ReDim:
            redim(static_cast<const ReDimStmt&>(s));
            break;
        case StmtKind::Erase: {
            const auto& e = static_cast<const EraseStmt&>(s);
            auto v = variableOf(e.name);
            if (!v)
                raiseAt(err::TypeMismatch, e.name), emitOp(Opc::Pop, -1);
            else
                emitVar(Opc::Erase, *v, 0);
            break;
        }
        case StmtKind::Const:
            localConst(static_cast<const ConstStmt&>(s));
            break;
        case StmtKind::If:
            ifStmt(static_cast<const IfStmt&>(s));
            break;
        case StmtKind::Select:
            select(static_cast<const SelectStmt&>(s));
            break;
        case StmtKind::For:
            forStmt(static_cast<const ForStmt&>(s));
            break;
        case StmtKind::ForEach:
            forEach(static_cast<const ForEachStmt&>(s));
            break;
        case StmtKind::Do:
            doStmt(static_cast<const DoStmt&>(s));
            break;
        case StmtKind::Exit:
            exitStmt(static_cast<const ExitStmt&>(s));
            break;
        case StmtKind::With:
            with(static_cast<const WithStmt&>(s));
            break;
        case StmtKind::OnErrorResumeNext:
            emitOp(Opc::OnErrorResumeNext, 0);
            break;
        case StmtKind::OnErrorGoto0:
            emitOp(Opc::OnErrorGoto0, 0);
            break;
        default:
            break;
        }
    }

    // `s = s & a & b`: appends a and b to s in place (a string built in a loop grows in
    // amortised linear time). Only when a and b cannot see s change.
    bool appendInPlace(const AssignStmt& s) {
        const Expr& t = *s.target;
        if (s.isSet || t.kind != ExprKind::Name)
            return false;
        // The target is the leftmost operand of a chain of &; the parts are the right operands.
        const Expr* first = s.value.get();
        while (first->kind == ExprKind::Binary && first->op == Op::Concat)
            first = first->left.get();
        if (first == s.value.get() || first->kind != ExprKind::Name ||
            !sameName(first->name, t.name))
            return false;
        for (const Expr* e = s.value.get(); e != first; e = e->left.get())
            if (!independentOf(*e->right, t.name))
                return false;
        auto var = variableOf(t.name);
        if (!var || (var->kind == VarKind::Local && f->constants.contains(foldName(t.name))))
            return false;
        appendParts(*s.value, *first, *var);
        return true;
    }

    // The parts of a chain of & after its first operand, from left to right.
    void appendParts(const Expr& chain, const Expr& first, const VarRef& var) {
        if (chain.left.get() != &first)
            appendParts(*chain.left, first, var);
        expr(*chain.right);
        emitVar(Opc::Append, var, -1);
    }

    // Whether evaluating e neither reads nor changes the variable `name`.
    bool independentOf(const Expr& e, const QString& name) {
        switch (e.kind) {
        case ExprKind::Literal:
            return true;
        case ExprKind::Name: {
            if (sameName(e.name, name))
                return false;
            const Binding b = resolve(e.name);
            return isVariableKind(b.kind) || b.kind == Binding::Const || b.kind == Binding::None ||
                   isPlainBuiltin(b);
        }
        case ExprKind::Paren:
        case ExprKind::Unary:
            return independentOf(*e.left, name);
        case ExprKind::Binary:
            return independentOf(*e.left, name) && independentOf(*e.right, name);
        case ExprKind::Call: {
            if (e.left->kind != ExprKind::Name)
                return false;
            if (!isPlainBuiltin(resolve(e.left->name)))
                return false;
            for (const ExprPtr& a : e.args)
                if (a && !independentOf(*a, name))
                    return false;
            return true;
        }
        default:
            return false;
        }
    }

    // The operator that stores its result itself, or Nop when there is none.
    static Opc storingOpcode(Op op) {
        switch (op) {
        case Op::Add:
            return Opc::AddTo;
        case Op::Sub:
            return Opc::SubTo;
        case Op::Mul:
            return Opc::MulTo;
        case Op::IntDiv:
            return Opc::IntDivTo;
        case Op::Mod:
            return Opc::ModTo;
        default:
            return Opc::Nop;
        }
    }

    // After the value of a Let assignment to a local or module variable: when the value is an
    // arithmetic operator that has room in its instruction for the target, the operator is
    // made to store its result itself (see kResultMask). Returns whether it was.
    bool storedByOperator(const Expr& value, const VarRef& target) {
        const Expr* e = &value;
        while (e->kind == ExprKind::Paren)
            e = e->left.get();
        if (e->kind != ExprKind::Binary || storingOpcode(e->op) == Opc::Nop)
            return false;
        Instr& in = f->proc->code.back();
        if (in.op != binaryOpcode(e->op) || (in.flags & kOntoMask))
            return false;
        const bool local = target.kind == VarKind::Local;
        const bool same = local ? (in.flags & kLeftLocal) && in.a == target.a
                                : (in.flags & kLeftVar) && in.p == target.p;
        // The target is named as a local or module variable even when it is the left operand:
        // that is the form the operators look for first.
        std::uint8_t result;
        if (local && (same || !(in.flags & kLeftLocal))) {
            in.a = target.a;
            result = kResultLocal;
        } else if (in.flags & kLeftLocal) { // its slot is in a, where the target would go
            return false;
        } else if (const std::int32_t index = f->variableSlot(static_cast<Variant*>(target.p));
                   index >= 0) {
            in.a = index;
            result = kResultVar;
        } else if (same) {
            result = kResultLeft;
        } else {
            return false;
        }
        in.op = storingOpcode(e->op);
        in.flags |= result;
        --f->depth;
        return true;
    }

    void assign(const AssignStmt& s) {
        if (appendInPlace(s))
            return;
        const std::uint8_t set = s.isSet ? kSet : 0;
        const Expr& t = *s.target;
        if (t.kind == ExprKind::Name) {
            const Binding b = resolve(t.name);
            switch (b.kind) {
            case Binding::Local:
                if (f->constants.contains(foldName(t.name))) {
                    illegal(t.name);
                    return;
                }
                expr(*s.value);
                if (!set && storedByOperator(*s.value, VarRef{VarKind::Local, b.index}))
                    return;
                emitOp(Opc::StoreLocal, -1, b.index, nullptr, 0, set);
                return;
            case Binding::Var:
                expr(*s.value);
                if (!set && storedByOperator(*s.value, VarRef{VarKind::Var, 0, b.var}))
                    return;
                emitOp(Opc::StoreVar, -1, 0, b.var, 0, set);
                return;
            case Binding::Field:
                expr(*s.value);
                emitOp(Opc::Store, -1, b.index, nullptr, 0,
                       std::uint8_t(std::uint8_t(VarKind::Field) | (s.isSet ? kVarSet : 0)));
                return;
            case Binding::ItemMember:
                emitOp(Opc::LoadVar, 1, 0, b.var);
                expr(*s.value);
                emitOp(Opc::PutMember, -2, 0, memberSite(t.name), 0, set);
                return;
            case Binding::ClassMember: {
                const ClassInfo::Member& m = b.cls->members[std::size_t(b.index)];
                Procedure* p = s.isSet ? m.set : m.let;
                if (!p) {
                    illegal(t.name);
                    return;
                }
                expr(*s.value);
                emitOp(Opc::CallMe, -1, 0, p, 1, kDiscard);
                return;
            }
            case Binding::None:
                expr(*s.value);
                emitOp(Opc::StoreName, -1, 0, nameSite(t.name, true), 0, set);
                return;
            default:
                illegal(t.name);
                return;
            }
        }
        if (t.kind == ExprKind::Member) {
            if (t.left && t.left->kind == ExprKind::Me) {
                ClassInfo* cls = f->cls ? f->cls : localClass;
                if (const ClassInfo::Member* cm = cls ? cls->find(t.name) : nullptr) {
                    if (cm->field >= 0) {
                        expr(*s.value);
                        emitOp(
                            Opc::Store, -1, cm->field, nullptr, 0,
                            std::uint8_t(std::uint8_t(VarKind::Field) | (s.isSet ? kVarSet : 0)));
                        return;
                    }
                }
            }
            objectOf(t);
            expr(*s.value);
            emitOp(Opc::PutMember, -2, 0, memberSite(t.name), 0, set);
            return;
        }
        if (t.kind == ExprKind::Call) {
            const Expr& callee = *t.left;
            const int argc = int(t.args.size());
            if (callee.kind == ExprKind::Name) {
                const Binding b = resolve(callee.name);
                if (isVariableKind(b.kind) || b.kind == Binding::None) {
                    auto v = variableOf(callee.name);
                    const std::size_t before = f->proc->code.size();
                    indices(t.args);
                    // One subscript read in place after the value, when the value cannot
                    // change it: StoreIndexAt.
                    const auto at = argc == 1 && !s.isSet && v->kind != VarKind::Name &&
                                            runsNoProcedure(*s.value)
                                        ? subscriptInPlace(before)
                                        : std::nullopt;
                    if (at)
                        dropSubscript();
                    expr(*s.value);
                    if (at) {
                        emitInPlace(Opc::StoreIndexAt, Opc::StoreIndexVarAt, *v, *at, -1);
                        return;
                    }
                    emitOp(Opc::StoreIndex, -1 - argc, v->a, v->p, std::uint16_t(argc),
                           std::uint8_t(std::uint8_t(v->kind) | (s.isSet ? kVarSet : 0)));
                    return;
                }
                if (b.kind == Binding::ClassMember) {
                    const ClassInfo::Member& m = b.cls->members[std::size_t(b.index)];
                    Procedure* p = s.isSet ? m.set : m.let;
                    if (!p) {
                        illegal(callee.name);
                        return;
                    }
                    const int locks = args(t.args, true);
                    expr(*s.value);
                    emitOp(Opc::CallMe, -1 - argc, locks, p, std::uint16_t(argc + 1), kDiscard);
                    return;
                }
                if (b.kind == Binding::ItemMember) {
                    emitOp(Opc::LoadVar, 1, 0, b.var);
                    indices(t.args);
                    expr(*s.value);
                    emitOp(Opc::PutMember, -2 - argc, 0, memberSite(callee.name),
                           std::uint16_t(argc), set);
                    return;
                }
                illegal(callee.name);
                return;
            }
            if (callee.kind == ExprKind::Member) {
                objectOf(callee);
                indices(t.args);
                expr(*s.value);
                emitOp(Opc::PutMember, -2 - argc, 0, memberSite(callee.name), std::uint16_t(argc),
                       set);
                return;
            }
            if (callee.kind == ExprKind::Call) {
                // a(0)(1) = v stores into the array a(0) holds, in place.
                int locks = 0;
                if (!argRef(callee, locks))
                    expr(callee);
                indices(t.args);
                expr(*s.value);
                emitOp(Opc::StoreIndexStack, -2 - argc, locks, nullptr, std::uint16_t(argc),
                       s.isSet ? kVarSet : 0);
                return;
            }
        }
        compileFail(err::IllegalAssignment, t.pos);
    }

    void illegal(const QString& name) {
        raiseAt(err::IllegalAssignment, name);
        emitOp(Opc::Pop, -1);
    }

    void dim(const DimStmt& s) {
        for (const VarDecl& v : s.vars) {
            if (!v.isArray)
                continue;
            auto var = variableOf(v.name);
            // An array an earlier text declared keeps its declaration: Dim again is error 13.
            if (var->kind == VarKind::Var && module.isDeclaredArray(foldName(v.name))) {
                raiseAt(err::TypeMismatch, v.name);
                emitOp(Opc::Pop, -1);
                continue;
            }
            std::vector<std::int32_t> bounds;
            for (const ExprPtr& b : v.bounds)
                bounds.push_back(b->value.toLong());
            f->proc->bounds.push_back(bounds);
            emitVar(Opc::DimArray, *var, 0, std::uint16_t(f->proc->bounds.size() - 1));
        }
    }

    void redim(const ReDimStmt& s) {
        for (const VarDecl& v : s.vars) {
            auto var = variableOf(v.name);
            if (!var) {
                raiseAt(err::TypeMismatch, v.name);
                emitOp(Opc::Pop, -1);
                continue;
            }
            for (const ExprPtr& b : v.bounds)
                expr(*b);
            const int n = int(v.bounds.size());
            emitOp(Opc::ReDim, -n, var->a, var->p, std::uint16_t(n),
                   std::uint8_t(std::uint8_t(var->kind) | (s.preserve ? kPreserve : 0)));
        }
    }

    void localConst(const ConstStmt& s) {
        if (f->proc->kind == Procedure::Immediate && !local)
            return; // module constants were set when the text was committed
        for (const auto& item : s.items) {
            const QString key = foldName(item.name);
            const Variant value = constantValue(*item.value);
            if (local) {
                Binding b = resolve(item.name);
                if (b.kind == Binding::Local) {
                    pushConst(value);
                    emitOp(Opc::StoreLocal, -1, b.index);
                }
                continue;
            }
            auto it = f->locals.constFind(key);
            if (it == f->locals.constEnd())
                continue;
            pushConst(value);
            emitOp(Opc::StoreLocal, -1, *it);
        }
    }

    // Evaluates a condition and jumps when it is `when`: a comparison compares and jumps in one
    // step. Returns the jump to patch.
    std::size_t jumpIf(const Expr& cond, bool when, std::int32_t target = 0) {
        if (cond.kind == ExprKind::Binary && cond.op >= Op::Eq && cond.op <= Op::Ge) {
            const std::size_t before = f->proc->code.size();
            expr(*cond.left);
            const bool leftAlone = f->proc->code.size() == before + 1;
            const std::size_t rightStart = f->proc->code.size();
            const std::uint8_t operand = rightOperand(*cond.right, true);
            const Instr last = f->proc->code.back();
            const std::size_t at = emitOp(
                Opc::JumpCmp, operand ? -1 : -2, target, nullptr, operand ? last.n : 0,
                std::uint8_t((int(cond.op) - int(Op::Eq)) | operand | (when ? kJumpWhen : 0)));
            if (!operand) {
                elementInComparison(rightStart, at);
                return at;
            }
            f->proc->code.erase(f->proc->code.end() - 2);
            if (leftAlone && leftInPlace())
                return at - 2;
            elementInComparison(before, at - 1);
            return at - 1;
        }
        expr(cond);
        return emitOp(when ? Opc::JumpTrue : Opc::JumpFalse, -1, target);
    }

    // When the code from `start` up to the JumpCmp at `jump` is one IndexAt or IndexVarAt, it
    // becomes IndexAtCmp or IndexVarAtCmp, which compare the element and jump themselves.
    void elementInComparison(std::size_t start, std::size_t jump) {
        Instr& in = f->proc->code[start];
        const bool withNop =
            in.op == Opc::IndexVarAt || (in.op == Opc::IndexAt && (in.flags & kSubscriptSum));
        if (start + (withNop ? 2 : 1) != jump)
            return;
        if (in.op == Opc::IndexAt)
            in.op = Opc::IndexAtCmp;
        else if (in.op == Opc::IndexVarAt)
            in.op = Opc::IndexVarAtCmp;
    }

    // After a JumpCmp with its right operand in place: folds the variable or local the
    // instruction before it loads into it as its left operand (see kLeftLocal). Returns
    // whether it did.
    bool leftInPlace() {
        auto& code = f->proc->code;
        const Instr left = code[code.size() - 2];
        Instr& jump = code.back();
        if (left.op == Opc::LoadLocal && left.a <= 0xFF && jump.n <= 0xFF) {
            jump.flags |= kLeftLocal;
            jump.n = std::uint16_t(left.a << 8 | jump.n);
        } else if (left.op == Opc::LoadVar) {
            jump.flags |= kLeftVar;
            jump.p = left.p;
        } else {
            return false;
        }
        code.erase(code.end() - 2);
        return true;
    }

    // The jump that ends a block is a statement of its own: On Error Resume Next after a
    // failing last statement of the block goes on there, not in the code that follows it
    // (the Else branch, the next Case, past the loop). It keeps the place of the statement
    // before it, which a time-out there reports.
    void blockEnd() {
        auto& st = f->proc->statements;
        if (!st.empty() && st.back().pc != here())
            st.push_back(StatementPos{here(), st.back().line, st.back().column, -1});
    }

    void ifStmt(const IfStmt& s) {
        const std::size_t firstEnd = ifEnds.size();
        for (const auto& br : s.branches) {
            if (&br != &s.branches.front()) // the first is the If statement itself
                statement(br.pos);
            const auto skip = jumpIf(*br.cond, false);
            block(br.body);
            // The last branch with no Else after it ends where the If does.
            if (&br != &s.branches.back() || !s.elseBody.empty()) {
                blockEnd();
                ifEnds.push_back(emitOp(Opc::Jump, 0));
            }
            patch(skip);
        }
        block(s.elseBody);
        for (std::size_t i = firstEnd; i < ifEnds.size(); ++i)
            patch(ifEnds[i]);
        ifEnds.resize(firstEnd);
    }

    void select(const SelectStmt& s) {
        const std::int32_t subject = f->newSlot();
        expr(*s.subject);
        emitOp(Opc::StoreLocal, -1, subject, nullptr, 0, kRaw); // raw: keep objects
        std::vector<std::size_t> ends;
        // When the subject fails under On Error Resume Next, no Case runs.
        const auto cases = emitOp(Opc::Jump, 0);
        blockEnd();
        ends.push_back(emitOp(Opc::Jump, 0));
        patch(cases);
        for (const auto& c : s.cases) {
            if (c.values.empty()) {
                statement(c.pos);
                block(c.body);
                continue;
            }
            statement(s.pos); // a failing Case value is reported at its Select
            std::vector<std::size_t> hits;
            for (const ExprPtr& v : c.values) {
                emitOp(Opc::LoadLocal, 1, subject);
                expr(*v);
                emitOp(Opc::Eq, -1);
                hits.push_back(emitOp(Opc::JumpTrue, -1));
            }
            const auto next = emitOp(Opc::Jump, 0);
            for (auto h : hits)
                patch(h);
            block(c.body);
            blockEnd();
            ends.push_back(emitOp(Opc::Jump, 0));
            patch(next);
        }
        for (auto e : ends)
            patch(e);
        pushConst(Variant());
        emitOp(Opc::StoreLocal, -1, subject, nullptr, 0, kRaw);
    }

    void forStmt(const ForStmt& s) {
        auto var = variableOf(s.var);
        if (!var)
            compileFail(err::InvalidForVariable, s.varPos);
        const std::int32_t limit = f->newSlot();
        f->newSlot(); // the step, in limit + 1
        expr(*s.from);
        expr(*s.to);
        if (s.step)
            expr(*s.step);
        else
            pushConst(Variant::integer(1));
        emitVar(Opc::ForInit, *var, -3, std::uint16_t(limit));
        const std::int32_t top = here();
        emitVar(Opc::ForTest, *var, 0, std::uint16_t(limit));
        const auto exit = emitOp(Opc::Jump, 0);
        f->loops.push_back({true, {}});
        block(s.body);
        statement(s.pos);
        emitVar(Opc::ForStep, *var, 0, std::uint16_t(limit));
        emitOp(Opc::Jump, 0, top);
        patch(exit);
        for (auto e : f->loops.back().exits)
            patch(e);
        f->loops.pop_back();
        // An emptied step tells Next that the loop's start failed (error 92 under On Error
        // Resume Next, which then goes on here).
        statement(s.pos);
        pushConst(Variant());
        emitOp(Opc::StoreLocal, -1, limit + 1, nullptr, 0, kRaw);
    }

    void forEach(const ForEachStmt& s) {
        auto var = variableOf(s.var);
        if (!var)
            compileFail(err::InvalidForVariable, s.varPos);
        const std::int32_t slot = f->newSlot();
        expr(*s.collection);
        emitOp(Opc::ForEachInit, -1, slot);
        const std::int32_t top = here();
        emitVar(Opc::ForEachNext, *var, 0, std::uint16_t(slot));
        const auto exit = emitOp(Opc::Jump, 0);
        f->loops.push_back({true, {}});
        block(s.body);
        blockEnd();
        emitOp(Opc::Jump, 0, top);
        patch(exit);
        for (auto e : f->loops.back().exits)
            patch(e);
        f->loops.pop_back();
        statement(s.pos); // where On Error Resume Next goes on when Next fails
        pushConst(Variant());
        emitOp(Opc::StoreLocal, -1, slot, nullptr, 0, kRaw);
    }

    void doStmt(const DoStmt& s) {
        const std::int32_t top = here();
        f->loops.push_back({false, {}});
        std::size_t preExit = 0;
        const bool pre = s.test == DoStmt::PreWhile || s.test == DoStmt::PreUntil;
        if (pre)
            preExit = jumpIf(*s.cond, s.test != DoStmt::PreWhile);
        const std::int32_t body = here();
        block(s.body);
        if (s.test == DoStmt::PostWhile || s.test == DoStmt::PostUntil) {
            statement(s.loopPos);
            jumpIf(*s.cond, s.test == DoStmt::PostWhile, top);
        } else if (pre && !debugText) {
            // The test again at the end, which goes back into the body: one jump less per
            // round. It is the Do statement's, and an error in it goes on into the body as one
            // in the first test does. (A debugger sees the loop as written.)
            statement(s.pos, body);
            jumpIf(*s.cond, s.test == DoStmt::PreWhile, body);
        } else {
            blockEnd();
            emitOp(Opc::Jump, 0, top);
        }
        if (pre)
            patch(preExit);
        for (auto e : f->loops.back().exits)
            patch(e);
        f->loops.pop_back();
    }

    void exitStmt(const ExitStmt& s) {
        switch (s.what) {
        case ExitStmt::Do:
        case ExitStmt::For: {
            const bool isFor = s.what == ExitStmt::For;
            for (auto it = f->loops.rbegin(); it != f->loops.rend(); ++it) {
                if (it->isFor == isFor) {
                    it->exits.push_back(emitOp(Opc::Jump, 0));
                    return;
                }
            }
            compileFail(err::InvalidExit, s.pos);
        }
        case ExitStmt::Sub:
            if (f->proc->kind != Procedure::Sub)
                compileFail(err::InvalidExit, s.pos);
            break;
        case ExitStmt::Function:
            if (f->proc->kind != Procedure::Function)
                compileFail(err::InvalidExit, s.pos);
            break;
        case ExitStmt::Property:
            if (f->proc->kind != Procedure::PropertyGet &&
                f->proc->kind != Procedure::PropertyLet && f->proc->kind != Procedure::PropertySet)
                compileFail(err::InvalidExit, s.pos);
            break;
        }
        emitOp(Opc::ExitProc, 0);
    }

    void with(const WithStmt& s) {
        const std::int32_t slot = f->newSlot();
        expr(*s.object);
        emitOp(Opc::CallBuiltin, 0, 0, const_cast<Builtin*>(&kWithTarget), 1);
        emitOp(Opc::StoreLocal, -1, slot, nullptr, 0, kRaw);
        f->withSlots.push_back(slot);
        block(s.body);
        f->withSlots.pop_back();
        pushConst(Variant());
        emitOp(Opc::StoreLocal, -1, slot, nullptr, 0, kRaw);
    }

    // --- declarations ------------------------------------------------------------------------
    // Module-level Dim, ReDim and Const names anywhere in the immediate code (not inside
    // procedures) are module variables.
    void collectModuleNames(const Block& b) {
        for (const StmtPtr& s : b) {
            switch (s->kind) {
            case StmtKind::Dim:
                for (const VarDecl& v : static_cast<const DimStmt&>(*s).vars) {
                    // A name is Dim'd once in a unit; a later unit may Dim it again.
                    if (dimmed.contains(foldName(v.name)))
                        compileFail(err::NameRedefined, v.pos);
                    dimmed.insert(foldName(v.name));
                    declareModuleVar(v.name, v.pos);
                    if (v.isArray)
                        unit->arrayNames.push_back(foldName(v.name));
                }
                break;
            case StmtKind::ReDim:
                for (const VarDecl& v : static_cast<const ReDimStmt&>(*s).vars)
                    if (resolve(v.name).kind == Binding::None)
                        declareModuleVar(v.name, v.pos);
                break;
            case StmtKind::Const:
                for (const auto& item : static_cast<const ConstStmt&>(*s).items) {
                    // A Const may not take the name of a variable an earlier unit declared.
                    if (const Binding* was = module.find(foldName(item.name));
                        was && was->kind == Binding::Var)
                        compileFail(err::NameRedefined, item.pos);
                    Binding b;
                    b.kind = Binding::Const;
                    b.var = module.newCell();
                    unit->constantValues.emplace_back(b.var, constantValue(*item.value));
                    declare(item.name, item.pos, b);
                }
                break;
            case StmtKind::Assign: {
                // A module-level variable assigned without Dim exists from then on: give it
                // its storage now rather than looking the name up at every use.
                const Expr& t = *static_cast<const AssignStmt&>(*s).target;
                if (t.kind == ExprKind::Name && !optionExplicit && implicitCandidate(t.name))
                    declareModuleVar(t.name, t.pos);
                break;
            }
            case StmtKind::If:
                for (const auto& br : static_cast<const IfStmt&>(*s).branches)
                    collectModuleNames(br.body);
                collectModuleNames(static_cast<const IfStmt&>(*s).elseBody);
                break;
            case StmtKind::Select:
                for (const auto& c : static_cast<const SelectStmt&>(*s).cases)
                    collectModuleNames(c.body);
                break;
            case StmtKind::For: {
                const auto& loop = static_cast<const ForStmt&>(*s);
                if (!optionExplicit && implicitCandidate(loop.var))
                    declareModuleVar(loop.var, loop.varPos);
                collectModuleNames(loop.body);
                break;
            }
            case StmtKind::ForEach: {
                const auto& loop = static_cast<const ForEachStmt&>(*s);
                if (!optionExplicit && implicitCandidate(loop.var))
                    declareModuleVar(loop.var, loop.varPos);
                collectModuleNames(loop.body);
                break;
            }
            case StmtKind::Do:
                collectModuleNames(static_cast<const DoStmt&>(*s).body);
                break;
            case StmtKind::With:
                collectModuleNames(static_cast<const WithStmt&>(*s).body);
                break;
            default:
                break;
            }
        }
    }

    // A name nothing else claims (no procedure, constant, object or built-in).
    bool implicitCandidate(const QString& name) {
        const QString key = foldName(name);
        if (auto it = pending.constFind(key); it != pending.constEnd())
            return it->kind == Binding::Var;
        return engine.resolveGlobal(module, key).kind == Binding::None;
    }

    void declare(const QString& name, Pos pos, const Binding& b) {
        const QString key = foldName(name);
        if (auto it = pending.find(key); it != pending.end()) {
            // A module procedure declared again replaces the earlier one everywhere.
            if (b.kind != Binding::Procedure || it->kind != Binding::Procedure)
                redefined(key, pos);
            *it = b;
            for (auto& [declared, binding] : unit->names)
                if (declared == key)
                    binding = b;
            return;
        }
        pending.insert(key, b);
        declaredAt.insert(key, pos);
        unit->names.emplace_back(key, b);
    }

    // A name declared twice is reported where it comes the second time in the text (procedures
    // and classes are declared before the module's variables and constants).
    [[noreturn]] void redefined(const QString& key, Pos pos) {
        const Pos first = declaredAt.value(key, pos);
        const bool firstIsLater =
            first.line > pos.line || (first.line == pos.line && first.column > pos.column);
        compileFail(err::NameRedefined, firstIsLater ? first : pos);
    }

    void declareModuleVar(const QString& name, Pos pos) {
        const QString key = foldName(name);
        if (pending.contains(key)) {
            if (pending.value(key).kind == Binding::Var)
                return;
            redefined(key, pos);
        }
        Binding b;
        b.kind = Binding::Var;
        if (const Binding* existing = module.find(key); existing && existing->kind == Binding::Var)
            b.var = existing->var;
        else
            b.var = module.newCell();
        declare(name, pos, b);
    }

    std::unique_ptr<Procedure> newProcedure(const ProcedureDecl& d, ClassInfo* cls) {
        auto p = std::make_unique<Procedure>();
        p->name = d.name;
        p->kind = Procedure::Kind(int(d.procKind));
        p->isPublic = !d.isPrivate;
        p->cls = cls;
        p->module = &module;
        p->source = source;
        p->paramCount = std::int32_t(d.params.size());
        for (const Param& prm : d.params) {
            p->byVal.push_back(prm.byVal);
            p->anyByVal = p->anyByVal || prm.byVal;
        }
        return p;
    }

    // Locals declared anywhere in a procedure body.
    void collectLocals(const Block& b) {
        for (const StmtPtr& s : b) {
            switch (s->kind) {
            case StmtKind::Dim:
                for (const VarDecl& v : static_cast<const DimStmt&>(*s).vars)
                    declareLocal(v.name, v.pos);
                break;
            case StmtKind::Const:
                for (const auto& item : static_cast<const ConstStmt&>(*s).items) {
                    declareLocal(item.name, item.pos);
                    f->constants.insert(foldName(item.name), true);
                }
                break;
            case StmtKind::If:
                for (const auto& br : static_cast<const IfStmt&>(*s).branches)
                    collectLocals(br.body);
                collectLocals(static_cast<const IfStmt&>(*s).elseBody);
                break;
            case StmtKind::Select:
                for (const auto& c : static_cast<const SelectStmt&>(*s).cases)
                    collectLocals(c.body);
                break;
            case StmtKind::For:
                collectLocals(static_cast<const ForStmt&>(*s).body);
                break;
            case StmtKind::ForEach:
                collectLocals(static_cast<const ForEachStmt&>(*s).body);
                break;
            case StmtKind::Do:
                collectLocals(static_cast<const DoStmt&>(*s).body);
                break;
            case StmtKind::With:
                collectLocals(static_cast<const WithStmt&>(*s).body);
                break;
            default:
                break;
            }
        }
    }

    void declareLocal(const QString& name, Pos pos) {
        const QString key = foldName(name);
        // Execute "Dim x" inside a procedure: when the procedure names x itself, the Dim
        // gives that slot of the running frame, so x keeps its value after Execute returns.
        if (local && local->proc && f->proc->kind == Procedure::Immediate &&
            local->proc->localNames.contains(key))
            return;
        if (f->locals.contains(key))
            compileFail(err::NameRedefined, pos);
        f->locals.insert(key, f->newSlot());
    }

    void compileBody(Procedure& p, const ProcedureDecl& d, ClassInfo* cls) {
        Func func;
        func.proc = &p;
        func.cls = cls;
        Func* saved = f;
        f = &func;
        for (const Param& prm : d.params)
            declareLocal(prm.name, prm.pos);
        if (p.kind == Procedure::Function || p.kind == Procedure::PropertyGet) {
            p.resultSlot = f->newSlot();
            f->locals.insert(foldName(d.name), p.resultSlot);
            f->selfName = foldName(d.name);
        }
        collectLocals(d.body);
        block(d.body);
        statement(d.body.empty() ? d.pos : d.body.back()->pos);
        emitOp(Opc::Ret, 0);
        finish(p);
        p.fieldGetter = fieldGetter(p);
        f = saved;
    }

    // The field a Property Get without parameters returns when its code is that alone: the
    // field loaded, stored as the result (a Let), and the return.
    static std::int32_t fieldGetter(const Procedure& p) {
        if (p.kind != Procedure::PropertyGet || p.paramCount != 0 || p.code.size() != 3)
            return -1;
        const Instr& load = p.code[0];
        const Instr& store = p.code[1];
        const bool loadsField = load.op == Opc::Load && load.flags == std::uint8_t(VarKind::Field);
        const bool storesResult =
            store.op == Opc::StoreLocal && store.flags == 0 && store.a == p.resultSlot;
        return loadsField && storesResult && p.code[2].op == Opc::Ret ? load.a : -1;
    }

    void finish(Procedure& p) {
        p.frameSize = f->nextSlot;
        p.maxStack = f->maxDepth + 4;
        p.localNames = f->locals;
        // Compiled with the indices of their targets, jumps run relative to where they are:
        // the interpreter needs no register for the start of the code.
        // Placed forms read module variables as they are; Execute and Eval in a procedure may
        // bind its ByRef parameters as variables, so their code keeps the general forms.
        const bool placed = !(local && local->proc);
        for (std::size_t i = 0; i < p.code.size(); ++i) {
            Instr& in = p.code[i];
            if (in.op == Opc::Jump || in.op == Opc::JumpCmp || in.op == Opc::JumpFalse ||
                in.op == Opc::JumpTrue)
                in.a -= std::int32_t(i + 1);
            if (placed)
                in.op = placedOpcode(in);
        }
    }

    std::unique_ptr<ClassInfo> declareClass(const ClassDecl& c) {
        auto cls = std::make_unique<ClassInfo>();
        cls->name = c.name;
        auto addMember = [&](const QString& name, Pos pos) -> ClassInfo::Member& {
            const QString key = foldName(name);
            if (cls->memberIndex.contains(key))
                compileFail(err::NameRedefined, pos);
            cls->memberIndex.insert(key, std::int32_t(cls->members.size()));
            cls->members.push_back(ClassInfo::Member{name});
            return cls->members.back();
        };
        for (const auto& dim : c.fields) {
            for (const VarDecl& v : dim->vars) {
                ClassInfo::Member& m = addMember(v.name, v.pos);
                m.isPublic = !dim->isPrivate;
                m.field = std::int32_t(cls->fields.size());
                ClassInfo::Field field{v.name, {}, v.isArray && v.bounds.empty()};
                for (const ExprPtr& b : v.bounds)
                    field.bounds.push_back(b->value.toLong());
                cls->fields.push_back(field);
            }
        }
        for (const auto& pd : c.procedures) {
            auto p = newProcedure(*pd, cls.get());
            const QString key = foldName(pd->name);
            ClassInfo::Member* m = nullptr;
            if (auto it = cls->memberIndex.constFind(key); it != cls->memberIndex.constEnd()) {
                m = &cls->members[std::size_t(*it)];
                const bool isProperty = pd->procKind >= ProcedureDecl::PropertyGet;
                Procedure* existing = pd->procKind == ProcedureDecl::PropertyGet   ? m->get
                                      : pd->procKind == ProcedureDecl::PropertyLet ? m->let
                                                                                   : m->set;
                if (!isProperty || m->field >= 0 || m->method || existing)
                    compileFail(err::NameRedefined, pd->namePos);
            } else {
                m = &addMember(pd->name, pd->namePos);
            }
            m->isPublic = m->isPublic && !pd->isPrivate;
            switch (pd->procKind) {
            case ProcedureDecl::Sub:
            case ProcedureDecl::Function:
                m->method = p.get();
                break;
            case ProcedureDecl::PropertyGet:
                m->get = p.get();
                break;
            case ProcedureDecl::PropertyLet:
                m->let = p.get();
                break;
            case ProcedureDecl::PropertySet:
                m->set = p.get();
                break;
            }
            if (pd->isDefault)
                cls->defaultMember = cls->memberIndex.value(key);
            if (key == QLatin1String("class_initialize"))
                cls->initialize = p.get();
            else if (key == QLatin1String("class_terminate"))
                cls->terminate = p.get();
            cls->procedures.push_back(std::move(p));
        }
        return cls;
    }

    CompiledUnit program(const Unit& u) {
        CompiledUnit out;
        unit = &out;
        optionExplicit = u.optionExplicit || module.optionExplicit;
        out.optionExplicit = u.optionExplicit;
        source->optionExplicit = u.optionExplicit;
        out.immediate = std::make_unique<Procedure>();
        out.immediate->kind = Procedure::Immediate;
        out.immediate->module = &module;
        out.immediate->source = source;
        out.immediate->cls = localClass;
        Func top;
        top.proc = out.immediate.get();
        top.cls = localClass;

        // Declarations first: every procedure, class and module variable of the text is
        // visible to all of its code.
        std::vector<std::pair<const ProcedureDecl*, Procedure*>> bodies;
        std::vector<std::pair<const ClassDecl*, ClassInfo*>> classBodies;
        for (const Stmt* s : declarations(u.statements)) {
            if (s->kind == StmtKind::Procedure) {
                const auto& d = static_cast<const ProcedureDecl&>(*s);
                auto p = newProcedure(d, nullptr);
                Binding b;
                b.kind = Binding::Procedure;
                b.proc = p.get();
                declare(d.name, d.namePos, b);
                bodies.emplace_back(&d, p.get());
                out.procedures.push_back(std::move(p));
            } else if (s->kind == StmtKind::Class) {
                const auto& c = static_cast<const ClassDecl&>(*s);
                auto cls = declareClass(c);
                Binding b;
                b.kind = Binding::Class;
                b.cls = cls.get();
                declare(c.name, c.namePos, b);
                classBodies.emplace_back(&c, cls.get());
                out.classes.push_back(std::move(cls));
            }
        }
        if (local) {
            // Execute: new names live in the running procedure's frame only when they are
            // its own; others go to the module as usual.
            f = &top;
            collectLocals(u.statements);
            f = nullptr;
        } else {
            collectModuleNames(u.statements);
        }
        for (auto& [d, p] : bodies)
            compileBody(*p, *d, nullptr);
        for (auto& [c, cls] : classBodies) {
            for (std::size_t i = 0; i < c->procedures.size(); ++i)
                compileBody(*cls->procedures[i], *c->procedures[i], cls);
        }
        f = &top;
        block(u.statements);
        emitOp(Opc::Ret, 0);
        finish(*out.immediate);
        f = nullptr;
        return out;
    }

    std::unique_ptr<Procedure> expression(const Expr& e, bool explicitNames) {
        auto p = std::make_unique<Procedure>();
        p->kind = Procedure::Immediate;
        p->module = &module;
        p->source = source;
        p->cls = localClass;
        Func top;
        top.proc = p.get();
        top.cls = localClass;
        optionExplicit = explicitNames || module.optionExplicit;
        f = &top;
        p->resultSlot = f->newSlot();
        statement(e.pos);
        expr(e);
        emitOp(Opc::StoreLocal, -1, p->resultSlot, nullptr, 0, kRaw);
        emitOp(Opc::Ret, 0);
        finish(*p);
        f = nullptr;
        return p;
    }
};

Compiler::Compiler(Engine& engine, ModuleScope& module, std::shared_ptr<SourceText> source,
                   const LocalScope* local, ClassInfo* localClass)
    : d(std::make_unique<Impl>(engine, module, std::move(source), local, localClass)) {}

Compiler::~Compiler() = default;

CompiledUnit Compiler::compileProgram(const ast::Unit& unit) {
    return d->program(unit);
}

std::unique_ptr<Procedure> Compiler::compileExpression(const ast::Expr& expr, bool explicitNames) {
    return d->expression(expr, explicitNames);
}

} // namespace rv::vbs
