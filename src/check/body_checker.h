// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The walk over one body of statements (a procedure's, or the global code's outside its
// procedures), with the names it declares and the types its object variables hold.

#include "check/code_checker.h"
#include "check/object_model.h"

#include <QHash>

#include <vector>

namespace rv::check {

class BodyChecker {
public:
    enum class Kind { Module, Procedure, Handler };

    BodyChecker(const CheckEnvironment& environment, PieceResult& result, Kind kind,
                const ast::ProcedureDecl* procedure = nullptr,
                const ast::ClassDecl* owner = nullptr);

    void Run(const ast::Block& body);

private:
    struct Local {
        QString name;
        ast::Pos pos;
        bool declared = false; // Dim, Const, ReDim or a parameter (not merely assigned)
        bool parameter = false;
        bool read = false;
        // Holds one known type of object when every assignment sets it to one (Set x = ...).
        bool typable = true;
        std::vector<const ast::Expr*> sets;
        enum { Untyped, Typing, Typed } state = Untyped;
        ValueType type;
    };
    enum class Binding {
        Local,
        ReturnValue, // the enclosing function's name
        ClassMember,
        ModuleVariable,
        ModuleProcedure,
        ModuleClass,
        HostObject,
        HostMember,
        BuiltinFunction,
        BuiltinConstant,
        Unknown
    };

    // declarations
    void DeclareLocals(const ast::Block& body);
    void NoteAssignments(const ast::Block& body);
    void AddLocal(const QString& name, ast::Pos pos, bool declared, bool parameter = false);
    Local* FindLocal(const QString& name);
    Binding Resolve(const QString& name) const;
    const MemberInfo* HostMember(const QString& name, const TypeInfo** owner) const;
    bool IsBuiltinFunction(const QString& name) const;

    // statements
    void Statements(const ast::Block& block);
    void Statement(const ast::Stmt& s);
    void Assignment(const ast::AssignStmt& s);
    void AssignTarget(const ast::Expr& target);
    void AssignName(const ast::Expr& target);
    void CheckSet(const ast::AssignStmt& s, const ValueType& value);

    // expressions
    ValueType Expression(const ast::Expr& e);
    ValueType Call(const ast::Expr& call);
    ValueType Name(const ast::Expr& name, int arguments, bool called);
    ValueType Member(const ast::Expr& member, int arguments, bool assigned = false);
    void MemberAssignment(const TypeInfo& type, const MemberInfo& member, ast::Pos pos);
    ValueType MemberUse(const TypeInfo& type, const MemberInfo& member, int arguments,
                        ast::Pos pos);
    ValueType BuiltinCall(const ast::Expr& name, const ast::Expr* call, int arguments);
    ValueType New(const ast::Expr& e);
    void Arguments(const ast::Expr& call);
    ValueType LocalType(Local& local);

    void Report(const char* check, Severity severity, const QString& message, ast::Pos pos);
    void ReportUnknownName(const ast::Expr& name);
    void ReportUnused();

    const CheckEnvironment& m_env;
    PieceResult& m_result;
    Kind m_kind;
    const ast::ProcedureDecl* m_procedure;
    const ast::ClassDecl* m_owner;
    QHash<QString, Local> m_locals; // by lower-case name
    std::vector<ValueType> m_with;  // the objects of the With blocks around
    bool m_checkNames = true;
    QSet<QString> m_unknownNames; // lower case: reported already
    bool m_resumeNext = false;    // after On Error Resume Next, in the order of the text
    int m_quiet = 0; // typing an expression again for a variable's type: no reports, no uses
};

} // namespace rv::check
