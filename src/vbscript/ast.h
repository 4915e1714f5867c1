// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The syntax tree the parser builds and the compiler consumes.

#include "vbscript/variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace rv::vbs::ast {

struct Pos {
    int line = 1;
    int column = 0;
};

enum class Op : std::uint8_t {
    // binary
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
    // unary
    Neg,
    Plus,
    Not,
};

enum class ExprKind : std::uint8_t {
    Literal, // value
    Name,    // name
    Me,
    Member, // left.name; left null inside With: `.name`
    Call,   // left(args): a call or an index; args may hold nulls (omitted)
    Unary,  // op left
    Binary, // left op right
    New,    // New name
    Paren,  // (left): a value, never passed ByRef
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

struct Expr {
    ExprKind kind;
    Pos pos;
    Op op = Op::Add;
    Variant value;
    QString name;
    ExprPtr left;
    ExprPtr right;
    std::vector<ExprPtr> args;
    // Call: written with parentheses (`F(1)` as opposed to the statement form `F 1`).
    bool parens = false;
    // Member: where the member's name stands (pos is where the whole chain starts).
    Pos namePos;
};

enum class StmtKind : std::uint8_t {
    Assign,
    Call,
    Dim,
    ReDim,
    Erase,
    Const,
    If,
    Select,
    For,
    ForEach,
    Do,
    Exit,
    With,
    OnErrorResumeNext,
    OnErrorGoto0,
    Stop,
    Procedure,
    Class,
};

struct Stmt {
    explicit Stmt(StmtKind k, Pos p) : kind(k), pos(p) {}
    virtual ~Stmt() = default;
    StmtKind kind;
    Pos pos;
};
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct AssignStmt : Stmt {
    using Stmt::Stmt;
    ExprPtr target;
    ExprPtr value;
    bool isSet = false;
};

struct CallStmt : Stmt {
    using Stmt::Stmt;
    ExprPtr call; // a Name, Member or Call expression
};

struct VarDecl {
    QString name;
    Pos pos;
    bool isArray = false;        // `a()` or `a(3)`
    std::vector<ExprPtr> bounds; // upper bounds (Dim: constants; ReDim: expressions)
};

struct DimStmt : Stmt {
    using Stmt::Stmt;
    std::vector<VarDecl> vars;
    bool isPrivate = false;        // `Private x` at module or class level
    bool isDeclaredAccess = false; // Public/Private rather than Dim
};

struct ReDimStmt : Stmt {
    using Stmt::Stmt;
    bool preserve = false;
    std::vector<VarDecl> vars;
};

struct EraseStmt : Stmt {
    using Stmt::Stmt;
    QString name;
    Pos namePos;
};

struct ConstStmt : Stmt {
    using Stmt::Stmt;
    struct Item {
        QString name;
        Pos pos;
        ExprPtr value;
    };
    std::vector<Item> items;
    bool isPrivate = false;
};

struct IfStmt : Stmt {
    using Stmt::Stmt;
    struct Branch {
        Pos pos; // of If or ElseIf: where an error in the condition is reported
        ExprPtr cond;
        Block body;
    };
    std::vector<Branch> branches;
    Block elseBody;
};

struct SelectStmt : Stmt {
    using Stmt::Stmt;
    ExprPtr subject;
    struct Case {
        Pos pos;
        std::vector<ExprPtr> values; // empty: Case Else
        Block body;
    };
    std::vector<Case> cases;
};

struct ForStmt : Stmt {
    using Stmt::Stmt;
    QString var;
    Pos varPos;
    ExprPtr from, to, step;
    Block body;
};

struct ForEachStmt : Stmt {
    using Stmt::Stmt;
    QString var;
    Pos varPos;
    ExprPtr collection;
    Block body;
};

struct DoStmt : Stmt {
    using Stmt::Stmt;
    enum Test : std::uint8_t { None, PreWhile, PreUntil, PostWhile, PostUntil } test = None;
    ExprPtr cond;
    Block body;
    Pos loopPos; // of Loop: where an error in a Loop While/Until condition is reported
};

struct ExitStmt : Stmt {
    using Stmt::Stmt;
    enum What : std::uint8_t { Do, For, Sub, Function, Property } what = Do;
};

struct WithStmt : Stmt {
    using Stmt::Stmt;
    ExprPtr object;
    Block body;
};

struct Param {
    QString name;
    Pos pos;
    bool byVal = false;
};

struct ProcedureDecl : Stmt {
    using Stmt::Stmt;
    enum Kind : std::uint8_t {
        Sub,
        Function,
        PropertyGet,
        PropertyLet,
        PropertySet
    } procKind = Sub;
    QString name;
    Pos namePos;
    std::vector<Param> params;
    Block body;
    bool isPrivate = false;
    bool isDefault = false;
};

struct ClassDecl : Stmt {
    using Stmt::Stmt;
    QString name;
    Pos namePos;
    std::vector<std::unique_ptr<DimStmt>> fields;
    std::vector<std::unique_ptr<ProcedureDecl>> procedures;
};

// A parsed text.
struct Unit {
    Block statements;
    bool optionExplicit = false;
};

} // namespace rv::vbs::ast
