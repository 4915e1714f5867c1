// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parses VBScript text into a syntax tree. Every text either parses or fails with a
// CompileError (number, line from 1, column from 0 at the offending token). Nesting is
// bounded so that no input can exhaust the machine stack: past kMaxNesting levels the text
// fails with compile error 28 (Out of stack space).

#include "vbscript/ast.h"
#include "vbscript/lexer.h"

namespace rv::vbs {

class Parser {
public:
    static constexpr int kMaxNesting = 400;

    explicit Parser(QStringView source);
    // A whole program text (AddCode, ExecuteGlobal, Execute).
    ast::Unit parseProgram();
    // A single expression up to the end of the text (Eval).
    ast::ExprPtr parseExpressionText();

private:
    enum class Where { Module, Procedure, Class };
    struct Nest;

    // tokens
    void advance();
    bool isKw(Kw k) const { return tok_.type == Tok::Keyword && tok_.kw == k; }
    bool isWord(const char* word) const;
    bool isEndOfStatement() const;
    bool isBlockEnd() const;
    void expect(Tok t, int error);
    void expectKw(Kw k, int error);
    QString expectIdentifier();
    QString expectLoopVariable(); // the variable of For or For Each: a plain name
    QString expectMemberName();
    [[noreturn]] void fail(int number) const;
    [[noreturn]] void failAt(int number, const Token& at) const;
    ast::Pos pos() const { return {tok_.line, tok_.column}; }

    // statements
    void skipSeparators();
    void endStatement();
    // endOnItsLine: the error for an End right after a statement on a later line than the
    // block's first (0: allowed, as in a procedure).
    ast::Block parseBlock(Where where, int endOnItsLine = 0);
    ast::StmtPtr parseStatement(Where where);
    ast::StmtPtr parseSimpleStatement(Where where);
    void parseInlineStatements(ast::Block& into, bool stopAtElse);
    ast::StmtPtr parseDim(ast::Pos at, bool isPrivate, bool declaredAccess, bool inClass);
    ast::StmtPtr parseReDim();
    ast::StmtPtr parseConst(ast::Pos at, bool isPrivate);
    ast::StmtPtr parseIf(Where where);
    ast::StmtPtr parseSelect();
    ast::StmtPtr parseFor();
    ast::StmtPtr parseDo();
    ast::StmtPtr parseWhile();
    ast::StmtPtr parseExit();
    ast::StmtPtr parseWith(Where where);
    ast::StmtPtr parseOnError();
    ast::StmtPtr parseAssignOrCall(ast::Pos at, bool isSet, bool callKeyword);
    std::unique_ptr<ast::ProcedureDecl> parseProcedure(ast::Pos at, bool isPrivate, bool isDefault,
                                                       Where where);
    ast::StmtPtr parseClass(ast::Pos at);
    ast::StmtPtr parseAccessStatement(Where where);
    void endBlock(Kw k, int error);

    // expressions
    ast::ExprPtr parseExpr(int minPrec = 1);
    ast::ExprPtr parseBinaryRest(ast::ExprPtr left, int minPrec);
    ast::ExprPtr parseUnary();
    ast::ExprPtr parsePostfix();
    ast::ExprPtr parsePostfixFrom(ast::ExprPtr e);
    ast::ExprPtr parsePrimary();
    void parseArgs(std::vector<ast::ExprPtr>& args, Tok close);
    int binaryPrecedence(ast::Op& op) const;

    Lexer lexer_;
    Token tok_;
    Token next_;
    bool hasNext_ = false;
    int depth_ = 0;
    bool inSingleLineIf_ = false;
};

} // namespace rv::vbs
