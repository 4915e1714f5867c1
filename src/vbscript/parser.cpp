// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/parser.h"

#include "vbscript/errors.h"

namespace rv::vbs {

using namespace ast;

namespace {

ExprPtr makeExpr(ExprKind kind, Pos pos) {
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->pos = pos;
    return e;
}

template <class T> std::unique_ptr<T> makeStmt(StmtKind kind, Pos pos) {
    return std::make_unique<T>(kind, pos);
}

// Precedence levels, loosest first; unary minus binds tighter than ^ (-3^2 is 9).
enum Prec {
    PImp = 1,
    PEqv,
    PXor,
    POr,
    PAnd,
    PNot,
    PCompare,
    PConcat,
    PAdd,
    PMod,
    PIntDiv,
    PMul,
    PPow
};

bool isLiteralOf(const Expr& e, bool (*kind)(const Variant&)) {
    return e.kind == ExprKind::Literal && kind(e.value);
}
bool numericLiteral(const Variant& v) {
    return v.isNumber() || v.type() == VarType::Date;
}
bool comparableLiteral(const Variant& v) {
    return numericLiteral(v) || v.isString() || v.type() == VarType::Boolean;
}

// Text compares with a number as a number only beside a number written in the script, and
// with a Boolean or a computed number as text only beside text written there. The runtime
// sees a literal only on the right, so a comparison takes its literal there; the literal
// has no effects, so the order of evaluation does not matter.
void literalToTheRight(Expr& e) {
    if (e.op < Op::Eq || e.op > Op::Ge || !isLiteralOf(*e.left, comparableLiteral))
        return;
    const bool rightLiteral = isLiteralOf(*e.right, comparableLiteral);
    if (rightLiteral && !(isLiteralOf(*e.left, numericLiteral) && e.right->value.isString()))
        return;
    std::swap(e.left, e.right);
    switch (e.op) {
    case Op::Lt:
        e.op = Op::Gt;
        break;
    case Op::Le:
        e.op = Op::Ge;
        break;
    case Op::Gt:
        e.op = Op::Lt;
        break;
    case Op::Ge:
        e.op = Op::Le;
        break;
    default:
        break;
    }
}

} // namespace

// Counts one level of nesting for the lifetime of the guard.
struct Parser::Nest {
    explicit Nest(Parser& p) : p_(p) {
        if (++p_.depth_ > kMaxNesting)
            p_.fail(err::OutOfStackSpace);
    }
    ~Nest() { --p_.depth_; }
    Parser& p_;
};

Parser::Parser(QStringView source) : lexer_(source) {
    advance();
}

void Parser::advance() {
    if (hasNext_) {
        tok_ = std::move(next_);
        hasNext_ = false;
    } else {
        tok_ = lexer_.next();
    }
}

bool Parser::isWord(const char* word) const {
    return tok_.type == Tok::Identifier &&
           tok_.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool Parser::isEndOfStatement() const {
    return tok_.type == Tok::NewLine || tok_.type == Tok::Colon || tok_.type == Tok::End ||
           isKw(Kw::End) || (inSingleLineIf_ && isKw(Kw::Else));
}

void Parser::fail(int number) const {
    failAt(number, tok_);
}

void Parser::failAt(int number, const Token& at) const {
    throw CompileError{number, at.line, at.column, at.offset};
}

void Parser::expect(Tok t, int error) {
    if (tok_.type != t)
        fail(error);
    advance();
}

void Parser::expectKw(Kw k, int error) {
    if (!isKw(k))
        fail(error);
    advance();
}

QString Parser::expectIdentifier() {
    // Property is reserved only where a class declares one: elsewhere it is a name.
    if (tok_.type != Tok::Identifier && !isKw(Kw::Property))
        fail(err::ExpectedIdentifier);
    QString name = tok_.text;
    advance();
    return name;
}

QString Parser::expectLoopVariable() {
    QString name = expectIdentifier();
    if (tok_.type != Tok::Dot && tok_.type != Tok::LParen)
        return name;
    // A member or element (For x.y = ...) is reported where a plain name would have ended.
    while (tok_.type != Tok::Eq && !isWord("In") && tok_.type != Tok::NewLine &&
           tok_.type != Tok::Colon && tok_.type != Tok::End)
        advance();
    fail(err::InvalidForVariable);
}

QString Parser::expectMemberName() {
    // After a dot any word names a member, reserved or not (obj.Class, obj.End).
    if (tok_.type != Tok::Identifier && tok_.type != Tok::Keyword)
        fail(err::ExpectedIdentifier);
    QString name = tok_.text;
    advance();
    return name;
}

// --- program structure ----------------------------------------------------------------------

Unit Parser::parseProgram() {
    Unit unit;
    skipSeparators();
    while (tok_.type != Tok::End) {
        if (isKw(Kw::Option)) {
            advance();
            if (!isWord("Explicit"))
                fail(err::SyntaxError);
            advance();
            unit.optionExplicit = true;
            endStatement();
        } else {
            if (isBlockEnd()) {
                if (isKw(Kw::Next))
                    fail(err::UnexpectedNext);
                if (isKw(Kw::Loop))
                    fail(err::LoopWithoutDo);
                fail(err::ExpectedStatement);
            }
            unit.statements.push_back(parseStatement(Where::Module));
            endStatement();
        }
        skipSeparators();
    }
    return unit;
}

ExprPtr Parser::parseExpressionText() {
    while (tok_.type == Tok::NewLine)
        advance();
    ExprPtr e = parseExpr();
    while (tok_.type == Tok::NewLine)
        advance();
    if (tok_.type != Tok::End)
        fail(err::ExpectedEndOfStatement);
    return e;
}

void Parser::skipSeparators() {
    while (tok_.type == Tok::NewLine || tok_.type == Tok::Colon)
        advance();
}

void Parser::endStatement() {
    if (tok_.type == Tok::NewLine || tok_.type == Tok::Colon || tok_.type == Tok::End)
        return;
    fail(err::ExpectedEndOfStatement);
}

bool Parser::isBlockEnd() const {
    if (tok_.type != Tok::Keyword)
        return false;
    switch (tok_.kw) {
    case Kw::End:
    case Kw::Else:
    case Kw::ElseIf:
    case Kw::Case:
    case Kw::Loop:
    case Kw::Next:
    case Kw::Wend:
        return true;
    default:
        return false;
    }
}

Block Parser::parseBlock(Where where, int endOnItsLine) {
    Nest nest(*this);
    Block block;
    const int headerLine = pos().line;
    skipSeparators();
    while (tok_.type != Tok::End && !isBlockEnd()) {
        const int line = pos().line;
        block.push_back(parseStatement(where));
        // A statement may run into its block's end on the block's first line (Else x = 1
        // End If) and in a procedure (Sub S() x = 1 End Sub); on a later line of another
        // block the End is reported as endOnItsLine.
        if (!isKw(Kw::End))
            endStatement();
        else if (endOnItsLine != 0 && line != headerLine)
            fail(endOnItsLine);
        skipSeparators();
    }
    return block;
}

void Parser::endBlock(Kw k, int error) {
    if (!isKw(Kw::End))
        fail(tok_.type == Tok::End ? err::ExpectedEnd : error);
    advance();
    expectKw(k, error);
}

ast::StmtPtr Parser::parseStatement(Where where) {
    Nest nest(*this);
    const Pos at = pos();
    if (tok_.type == Tok::Keyword) {
        switch (tok_.kw) {
        case Kw::Sub:
        case Kw::Function:
            if (where == Where::Procedure)
                fail(err::SyntaxError);
            return parseProcedure(at, false, false, where);
        case Kw::Property:
            if (where != Where::Class)
                break; // a name: Property = 1
            return parseProcedure(at, false, false, where);
        case Kw::Class:
            if (where != Where::Module)
                fail(err::SyntaxError);
            return parseClass(at);
        case Kw::Public:
        case Kw::Private:
            if (where == Where::Procedure)
                fail(err::ExpectedStatement);
            return parseAccessStatement(where);
        default:
            break;
        }
    }
    return parseSimpleStatement(where);
}

ast::StmtPtr Parser::parseSimpleStatement(Where where) {
    const Pos at = pos();
    if (tok_.type == Tok::Keyword) {
        switch (tok_.kw) {
        case Kw::Dim:
            advance();
            return parseDim(at, false, false, where == Where::Class);
        case Kw::ReDim:
            return parseReDim();
        case Kw::Erase: {
            advance();
            auto s = makeStmt<EraseStmt>(StmtKind::Erase, at);
            s->namePos = pos();
            s->name = expectIdentifier();
            return s;
        }
        case Kw::Const:
            advance();
            return parseConst(at, false);
        case Kw::If:
            return parseIf(where);
        case Kw::Select:
            return parseSelect();
        case Kw::For:
            return parseFor();
        case Kw::Do:
            return parseDo();
        case Kw::While:
            return parseWhile();
        case Kw::Exit:
            return parseExit();
        case Kw::With:
            return parseWith(where);
        case Kw::On:
            return parseOnError();
        case Kw::Stop: {
            advance();
            return makeStmt<Stmt>(StmtKind::Stop, at);
        }
        case Kw::Set:
            advance();
            return parseAssignOrCall(at, true, false);
        case Kw::Call:
            advance();
            return parseAssignOrCall(at, false, true);
        case Kw::Me:
            return parseAssignOrCall(at, false, false);
        case Kw::Property:
            return parseAssignOrCall(at, false, false);
        case Kw::Sub:
        case Kw::Function:
        case Kw::Class:
            fail(err::SyntaxError);
        default:
            fail(err::ExpectedStatement);
        }
    }
    if (tok_.type == Tok::Identifier || tok_.type == Tok::Dot)
        return parseAssignOrCall(at, false, false);
    fail(err::ExpectedStatement);
}

ast::StmtPtr Parser::parseAccessStatement(Where where) {
    const Pos at = pos();
    const bool isPrivate = isKw(Kw::Private);
    advance();
    bool isDefault = false;
    if (isWord("Default")) {
        if (isPrivate)
            fail(err::DefaultNeedsPublic);
        if (where != Where::Class)
            fail(err::MustBeInsideClass);
        isDefault = true;
        advance();
        if (!isKw(Kw::Function) && !isKw(Kw::Sub) && !isKw(Kw::Property))
            fail(err::DefaultOnlyOnGet);
    }
    if (isKw(Kw::Sub) || isKw(Kw::Function) || isKw(Kw::Property)) {
        if (isKw(Kw::Property) && where != Where::Class)
            fail(err::MustBeInsideClass);
        return parseProcedure(at, isPrivate, isDefault, where);
    }
    if (isKw(Kw::Const)) {
        if (where == Where::Class)
            fail(err::SyntaxError);
        advance();
        return parseConst(at, isPrivate);
    }
    if (isKw(Kw::Dim))
        fail(err::ExpectedIdentifier);
    return parseDim(at, isPrivate, true, where == Where::Class);
}

// --- declarations --------------------------------------------------------------------------

ast::StmtPtr Parser::parseDim(Pos at, bool isPrivate, bool declaredAccess, bool inClass) {
    (void)inClass;
    auto s = makeStmt<DimStmt>(StmtKind::Dim, at);
    s->isPrivate = isPrivate;
    s->isDeclaredAccess = declaredAccess;
    for (;;) {
        VarDecl v;
        v.pos = pos();
        v.name = expectIdentifier();
        if (tok_.type == Tok::LParen) {
            advance();
            v.isArray = true;
            if (tok_.type != Tok::RParen) {
                for (;;) {
                    if (tok_.type != Tok::Number || tok_.value.type() == VarType::Double)
                        fail(err::ExpectedIntegerConstant);
                    v.bounds.push_back(makeExpr(ExprKind::Literal, pos()));
                    v.bounds.back()->value = tok_.value;
                    advance();
                    if (tok_.type != Tok::Comma)
                        break;
                    advance();
                }
            }
            expect(Tok::RParen, err::ExpectedCloseParen);
        }
        s->vars.push_back(std::move(v));
        if (tok_.type != Tok::Comma)
            break;
        advance();
    }
    return s;
}

ast::StmtPtr Parser::parseReDim() {
    auto s = makeStmt<ReDimStmt>(StmtKind::ReDim, pos());
    advance();
    if (isWord("Preserve")) {
        s->preserve = true;
        advance();
    }
    for (;;) {
        VarDecl v;
        v.pos = pos();
        v.name = expectIdentifier();
        v.isArray = true;
        expect(Tok::LParen, err::ExpectedOpenParen);
        for (;;) {
            v.bounds.push_back(parseExpr());
            if (tok_.type != Tok::Comma)
                break;
            advance();
        }
        expect(Tok::RParen, err::ExpectedCloseParen);
        s->vars.push_back(std::move(v));
        if (tok_.type != Tok::Comma)
            break;
        advance();
    }
    return s;
}

ast::StmtPtr Parser::parseConst(Pos at, bool isPrivate) {
    auto s = makeStmt<ConstStmt>(StmtKind::Const, at);
    s->isPrivate = isPrivate;
    for (;;) {
        ConstStmt::Item item;
        item.pos = pos();
        item.name = expectIdentifier();
        expect(Tok::Eq, err::ExpectedEquals);
        // A constant takes a literal, optionally signed or in parentheses; anything else is
        // reported where the expression ends.
        item.value = parseExpr();
        const Expr* e = item.value.get();
        while (e->kind == ExprKind::Paren || (e->kind == ExprKind::Unary && e->op != Op::Not))
            e = e->left.get();
        if (e->kind != ExprKind::Literal)
            fail(err::ExpectedLiteral);
        s->items.push_back(std::move(item));
        if (tok_.type != Tok::Comma)
            break;
        advance();
    }
    return s;
}

std::unique_ptr<ProcedureDecl> Parser::parseProcedure(Pos at, bool isPrivate, bool isDefault,
                                                      Where where) {
    auto p = std::make_unique<ProcedureDecl>(StmtKind::Procedure, at);
    p->isPrivate = isPrivate;
    p->isDefault = isDefault;
    Kw endKw = tok_.kw;
    int endError = err::ExpectedSub;
    if (isKw(Kw::Sub)) {
        p->procKind = ProcedureDecl::Sub;
    } else if (isKw(Kw::Function)) {
        p->procKind = ProcedureDecl::Function;
        endError = err::ExpectedFunction;
    } else {
        endError = err::ExpectedProperty;
        advance();
        if (isWord("Get"))
            p->procKind = ProcedureDecl::PropertyGet;
        else if (isWord("Let"))
            p->procKind = ProcedureDecl::PropertyLet;
        else if (isKw(Kw::Set))
            p->procKind = ProcedureDecl::PropertySet;
        else
            fail(err::ExpectedLetSetGet);
        if (isDefault && p->procKind != ProcedureDecl::PropertyGet)
            fail(err::DefaultOnlyOnGet);
    }
    advance();
    p->namePos = pos();
    p->name = expectIdentifier();
    const bool hasParameterList = tok_.type == Tok::LParen;
    if (hasParameterList) {
        advance();
        if (tok_.type != Tok::RParen) {
            for (;;) {
                Param param;
                if (isKw(Kw::ByVal)) {
                    param.byVal = true;
                    advance();
                } else if (isKw(Kw::ByRef)) {
                    advance();
                }
                param.pos = pos();
                param.name = expectIdentifier();
                if (tok_.type == Tok::LParen) {
                    advance();
                    expect(Tok::RParen, err::ExpectedCloseParen);
                }
                p->params.push_back(std::move(param));
                if (tok_.type != Tok::Comma)
                    break;
                advance();
            }
        }
        expect(Tok::RParen, err::ExpectedCloseParen);
    }
    if ((p->procKind == ProcedureDecl::PropertyLet || p->procKind == ProcedureDecl::PropertySet) &&
        p->params.empty())
        failAt(err::PropertyNeedsArgument, tok_);
    if (where == Where::Class && p->params.size() > 0 &&
        (p->name.compare(QLatin1String("Class_Initialize"), Qt::CaseInsensitive) == 0 ||
         p->name.compare(QLatin1String("Class_Terminate"), Qt::CaseInsensitive) == 0))
        failAt(err::InitTerminateArgs, tok_);
    // After a parameter list the body may start on the header's line: Sub S() x = 1 End Sub
    if (!hasParameterList) {
        if (!isEndOfStatement())
            fail(err::ExpectedOpenParen); // Sub S) is missing its (
        endStatement();
    }
    p->body = parseBlock(Where::Procedure);
    endBlock(endKw, endError);
    return p;
}

ast::StmtPtr Parser::parseClass(Pos at) {
    auto c = makeStmt<ClassDecl>(StmtKind::Class, at);
    advance();
    c->namePos = pos();
    c->name = expectIdentifier();
    if (isKw(Kw::End)) // Class C End Class: the End needs a statement of its own
        fail(err::ExpectedStatement);
    endStatement();
    skipSeparators();
    bool hasDefault = false;
    while (!isKw(Kw::End)) {
        if (tok_.type == Tok::End)
            fail(err::ExpectedEnd);
        const Pos mpos = pos();
        StmtPtr member;
        if (isKw(Kw::Public) || isKw(Kw::Private))
            member = parseAccessStatement(Where::Class);
        else if (isKw(Kw::Dim)) {
            advance();
            member = parseDim(mpos, false, false, true);
        } else if (isKw(Kw::Sub) || isKw(Kw::Function) || isKw(Kw::Property))
            member = parseProcedure(mpos, false, false, Where::Class);
        else
            fail(err::ExpectedStatement);
        if (member->kind == StmtKind::Procedure) {
            // Owned by the class before any check can fail.
            const auto& p =
                c->procedures.emplace_back(static_cast<ProcedureDecl*>(member.release()));
            if (p->isDefault) {
                if (hasDefault)
                    fail(err::MultipleDefaults);
                hasDefault = true;
            }
        } else {
            c->fields.emplace_back(static_cast<DimStmt*>(member.release()));
        }
        if (!isKw(Kw::End)) // the last member may run into the class's end: Dim x End Class
            endStatement();
        skipSeparators();
    }
    advance();
    expectKw(Kw::Class, err::ExpectedClass);
    return c;
}

// --- control flow --------------------------------------------------------------------------

void Parser::parseInlineStatements(Block& into, bool stopAtElse) {
    const bool saved = inSingleLineIf_;
    inSingleLineIf_ = stopAtElse;
    const auto atEnd = [&] {
        return tok_.type == Tok::NewLine || tok_.type == Tok::End || isKw(Kw::End) ||
               (stopAtElse && isKw(Kw::Else));
    };
    for (;;) {
        into.push_back(parseSimpleStatement(Where::Procedure));
        if (tok_.type == Tok::Colon) {
            advance();
            if (atEnd())
                break;
            continue;
        }
        break;
    }
    inSingleLineIf_ = saved;
    if (!atEnd())
        fail(err::ExpectedEndOfStatement);
}

ast::StmtPtr Parser::parseIf(Where where) {
    // Procedures and classes may stand in the blocks of a module-level If (they exist
    // whatever the condition).
    const Where inner = where == Where::Module ? Where::Module : Where::Procedure;
    auto s = makeStmt<IfStmt>(StmtKind::If, pos());
    advance();
    IfStmt::Branch first;
    first.cond = parseExpr();
    expectKw(Kw::Then, err::ExpectedThen);
    if (tok_.type != Tok::NewLine && tok_.type != Tok::End) {
        // Single-line form: If c Then s1: s2 Else s3: s4 (a colon right after Then, even
        // alone, makes the form single-line too)
        while (tok_.type == Tok::Colon)
            advance();
        if (tok_.type != Tok::NewLine && tok_.type != Tok::End)
            parseInlineStatements(first.body, true);
        s->branches.push_back(std::move(first));
        if (isKw(Kw::Else)) {
            advance();
            while (tok_.type == Tok::Colon)
                advance();
            if (tok_.type != Tok::NewLine && tok_.type != Tok::End && !isKw(Kw::End))
                parseInlineStatements(s->elseBody, false);
        }
        // Windows also takes a closing End If on the same line: If c Then x = 1 End If
        if (isKw(Kw::End)) {
            advance();
            expectKw(Kw::If, err::ExpectedIf);
        }
        return s;
    }
    first.body = parseBlock(inner, err::MustBeFirstStatement);
    s->branches.push_back(std::move(first));
    while (isKw(Kw::ElseIf)) {
        IfStmt::Branch b;
        b.pos = pos();
        advance();
        b.cond = parseExpr();
        expectKw(Kw::Then, err::ExpectedThen);
        b.body = parseBlock(inner, err::MustBeFirstStatement);
        s->branches.push_back(std::move(b));
    }
    if (isKw(Kw::Else)) {
        advance();
        if (isKw(Kw::End)) // Else End If: the End If needs a line of its own
            fail(err::ExpectedStatement);
        s->elseBody = parseBlock(inner); // Windows lets any Else line run into End If
    }
    endBlock(Kw::If, err::ExpectedIf);
    return s;
}

ast::StmtPtr Parser::parseSelect() {
    auto s = makeStmt<SelectStmt>(StmtKind::Select, pos());
    advance();
    expectKw(Kw::Case, err::ExpectedCase);
    s->subject = parseExpr();
    endStatement();
    skipSeparators();
    bool sawElse = false;
    while (isKw(Kw::Case)) {
        if (sawElse)
            fail(err::ExpectedEnd);
        SelectStmt::Case c;
        c.pos = pos();
        advance();
        if (isKw(Kw::Else)) {
            advance();
            sawElse = true;
        } else {
            for (;;) {
                c.values.push_back(parseExpr());
                if (tok_.type != Tok::Comma)
                    break;
                advance();
            }
        }
        c.body = parseBlock(Where::Procedure, err::MustBeFirstStatement);
        s->cases.push_back(std::move(c));
    }
    endBlock(Kw::Select, err::ExpectedSelect);
    return s;
}

ast::StmtPtr Parser::parseFor() {
    const Pos at = pos();
    advance();
    if (isWord("Each")) {
        advance();
        auto s = makeStmt<ForEachStmt>(StmtKind::ForEach, at);
        s->varPos = pos();
        s->var = expectLoopVariable();
        if (!isWord("In"))
            fail(err::ExpectedIn);
        advance();
        s->collection = parseExpr();
        endStatement();
        s->body = parseBlock(Where::Procedure, err::ExpectedStatement);
        expectKw(Kw::Next, err::ExpectedNext);
        return s;
    }
    auto s = makeStmt<ForStmt>(StmtKind::For, at);
    s->varPos = pos();
    s->var = expectLoopVariable();
    expect(Tok::Eq, err::ExpectedEquals);
    s->from = parseExpr();
    expectKw(Kw::To, err::ExpectedTo);
    s->to = parseExpr();
    if (isWord("Step")) {
        advance();
        s->step = parseExpr();
    }
    endStatement();
    s->body = parseBlock(Where::Procedure, err::ExpectedStatement);
    expectKw(Kw::Next, err::ExpectedNext);
    return s;
}

ast::StmtPtr Parser::parseDo() {
    auto s = makeStmt<DoStmt>(StmtKind::Do, pos());
    advance();
    if (isKw(Kw::While) || isKw(Kw::Until)) {
        s->test = isKw(Kw::While) ? DoStmt::PreWhile : DoStmt::PreUntil;
        advance();
        s->cond = parseExpr();
    } else if (!isEndOfStatement()) {
        fail(err::ExpectedWhileUntilOrEnd);
    }
    endStatement();
    s->body = parseBlock(Where::Procedure, err::ExpectedStatement);
    s->loopPos = pos();
    expectKw(Kw::Loop, err::ExpectedLoop);
    if (isKw(Kw::While) || isKw(Kw::Until)) {
        if (s->test != DoStmt::None)
            fail(err::ExpectedEndOfStatement);
        s->test = isKw(Kw::While) ? DoStmt::PostWhile : DoStmt::PostUntil;
        advance();
        s->cond = parseExpr();
    }
    return s;
}

ast::StmtPtr Parser::parseWhile() {
    auto s = makeStmt<DoStmt>(StmtKind::Do, pos());
    advance();
    s->test = DoStmt::PreWhile;
    s->cond = parseExpr();
    endStatement();
    s->body = parseBlock(Where::Procedure, err::ExpectedStatement);
    expectKw(Kw::Wend, err::ExpectedWend);
    return s;
}

ast::StmtPtr Parser::parseExit() {
    auto s = makeStmt<ExitStmt>(StmtKind::Exit, pos());
    advance();
    if (isKw(Kw::Do))
        s->what = ExitStmt::Do;
    else if (isKw(Kw::For))
        s->what = ExitStmt::For;
    else if (isKw(Kw::Sub))
        s->what = ExitStmt::Sub;
    else if (isKw(Kw::Function))
        s->what = ExitStmt::Function;
    else if (isKw(Kw::Property))
        s->what = ExitStmt::Property;
    else
        fail(err::InvalidExit);
    advance();
    return s;
}

ast::StmtPtr Parser::parseWith(Where where) {
    auto s = makeStmt<WithStmt>(StmtKind::With, pos());
    advance();
    s->object = parseExpr();
    endStatement();
    s->body =
        parseBlock(where == Where::Class ? Where::Procedure : where, err::MustBeFirstStatement);
    endBlock(Kw::With, err::ExpectedWith);
    return s;
}

ast::StmtPtr Parser::parseOnError() {
    const Pos at = pos();
    advance();
    if (!isWord("Error"))
        fail(err::SyntaxError);
    advance();
    if (isWord("Resume")) {
        advance();
        expectKw(Kw::Next, err::SyntaxError);
        return makeStmt<Stmt>(StmtKind::OnErrorResumeNext, at);
    }
    if (!isWord("GoTo"))
        fail(err::SyntaxError);
    advance();
    if (tok_.type != Tok::Number || tok_.value.toDouble() != 0)
        fail(err::SyntaxError);
    advance();
    return makeStmt<Stmt>(StmtKind::OnErrorGoto0, at);
}

ast::StmtPtr Parser::parseAssignOrCall(Pos at, bool isSet, bool callKeyword) {
    const Token start = tok_;
    ExprPtr target = parsePostfix();
    if (target->kind != ExprKind::Name && target->kind != ExprKind::Member &&
        target->kind != ExprKind::Call && target->kind != ExprKind::Me)
        failAt(err::ExpectedStatement, start);
    if (tok_.type == Tok::Eq && !callKeyword) {
        if (target->kind == ExprKind::Me)
            failAt(err::InvalidMe, start);
        advance();
        auto s = makeStmt<AssignStmt>(StmtKind::Assign, at);
        s->target = std::move(target);
        s->value = parseExpr();
        s->isSet = isSet;
        return s;
    }
    if (isSet)
        fail(err::ExpectedEquals);
    auto s = makeStmt<CallStmt>(StmtKind::Call, at);
    if (callKeyword || isEndOfStatement()) {
        if (!isEndOfStatement())
            fail(err::ExpectedEndOfStatement);
        if (target->kind != ExprKind::Call || !target->parens) {
            auto call = makeExpr(ExprKind::Call, target->pos);
            call->left = std::move(target);
            target = std::move(call);
        } else if (!callKeyword) {
            // `F(a, b)` as a statement is an error; `F(a)` passes (a) by value.
            if (target->args.size() > 1)
                fail(err::ParensOnSubCall); // reported where the statement ends
            if (target->args.size() == 1 && target->args[0]) {
                auto paren = makeExpr(ExprKind::Paren, target->args[0]->pos);
                paren->left = std::move(target->args[0]);
                target->args[0] = std::move(paren);
            }
        }
        s->call = std::move(target);
        return s;
    }
    // `F a, b` and `F (a) + 1, b`: the arguments follow without parentheses.
    auto call = makeExpr(ExprKind::Call, target->pos);
    if (target->kind == ExprKind::Call && target->parens && target->args.size() == 1 &&
        target->args[0] && tok_.type != Tok::LParen) {
        auto paren = makeExpr(ExprKind::Paren, target->args[0]->pos);
        paren->left = std::move(target->args[0]);
        call->left = std::move(target->left);
        call->args.push_back(parseBinaryRest(std::move(paren), 1));
        if (tok_.type == Tok::Comma) {
            advance();
            parseArgs(call->args, Tok::End);
        }
    } else {
        call->left = std::move(target);
        parseArgs(call->args, Tok::End);
    }
    if (!isEndOfStatement())
        fail(err::ExpectedEndOfStatement);
    s->call = std::move(call);
    return s;
}

// --- expressions ---------------------------------------------------------------------------

void Parser::parseArgs(std::vector<ExprPtr>& args, Tok close) {
    // Arguments separated by commas; an empty place is an omitted argument.
    auto atEnd = [&] { return close == Tok::End ? isEndOfStatement() : tok_.type == close; };
    if (atEnd())
        return;
    for (;;) {
        if (tok_.type == Tok::Comma || atEnd())
            args.push_back(nullptr);
        else
            args.push_back(parseExpr());
        if (tok_.type != Tok::Comma)
            break;
        advance();
        if (atEnd())
            args.push_back(nullptr);
    }
}

int Parser::binaryPrecedence(Op& op) const {
    switch (tok_.type) {
    case Tok::Caret:
        op = Op::Pow;
        return PPow;
    case Tok::Star:
        op = Op::Mul;
        return PMul;
    case Tok::Slash:
        op = Op::Div;
        return PMul;
    case Tok::Backslash:
        op = Op::IntDiv;
        return PIntDiv;
    case Tok::Plus:
        op = Op::Add;
        return PAdd;
    case Tok::Minus:
        op = Op::Sub;
        return PAdd;
    case Tok::Amp:
        op = Op::Concat;
        return PConcat;
    case Tok::Eq:
        op = Op::Eq;
        return PCompare;
    case Tok::Ne:
        op = Op::Ne;
        return PCompare;
    case Tok::Lt:
        op = Op::Lt;
        return PCompare;
    case Tok::Le:
        op = Op::Le;
        return PCompare;
    case Tok::Gt:
        op = Op::Gt;
        return PCompare;
    case Tok::Ge:
        op = Op::Ge;
        return PCompare;
    case Tok::Keyword:
        switch (tok_.kw) {
        case Kw::Mod:
            op = Op::Mod;
            return PMod;
        case Kw::Is:
            op = Op::Is;
            return PCompare;
        case Kw::And:
            op = Op::And;
            return PAnd;
        case Kw::Or:
            op = Op::Or;
            return POr;
        case Kw::Xor:
            op = Op::Xor;
            return PXor;
        case Kw::Eqv:
            op = Op::Eqv;
            return PEqv;
        case Kw::Imp:
            op = Op::Imp;
            return PImp;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

ExprPtr Parser::parseExpr(int minPrec) {
    Nest nest(*this);
    ExprPtr left;
    if (isKw(Kw::Not)) {
        auto e = makeExpr(ExprKind::Unary, pos());
        advance();
        e->op = Op::Not;
        e->left = parseExpr(PCompare);
        left = std::move(e);
    } else {
        left = parseUnary();
    }
    return parseBinaryRest(std::move(left), minPrec);
}

ExprPtr Parser::parseBinaryRest(ExprPtr left, int minPrec) {
    // Each operator deepens the tree that the compiler walks: it counts as nesting.
    const int depthBefore = depth_;
    for (;;) {
        Op op;
        const int prec = binaryPrecedence(op);
        if (prec == 0 || prec < minPrec) {
            depth_ = depthBefore;
            return left;
        }
        if (++depth_ > kMaxNesting)
            fail(err::OutOfStackSpace);
        auto e = makeExpr(ExprKind::Binary, pos());
        advance();
        e->op = op;
        e->left = std::move(left);
        e->right = parseExpr(prec + 1);
        literalToTheRight(*e);
        left = std::move(e);
    }
}

ExprPtr Parser::parseUnary() {
    Nest nest(*this);
    if (tok_.type == Tok::Minus || tok_.type == Tok::Plus) {
        auto e = makeExpr(ExprKind::Unary, pos());
        e->op = tok_.type == Tok::Minus ? Op::Neg : Op::Plus;
        advance();
        if (isKw(Kw::Not)) {
            auto n = makeExpr(ExprKind::Unary, pos());
            advance();
            n->op = Op::Not;
            n->left = parseExpr(PCompare);
            e->left = std::move(n);
        } else {
            e->left = parseUnary();
        }
        return e;
    }
    return parsePostfix();
}

ExprPtr Parser::parsePostfix() {
    return parsePostfixFrom(parsePrimary());
}

ExprPtr Parser::parsePostfixFrom(ExprPtr e) {
    // Each member, call or index deepens the tree that the compiler walks: it counts as
    // nesting, like a binary operator.
    const int depthBefore = depth_;
    for (;;) {
        if ((tok_.type == Tok::Dot || tok_.type == Tok::LParen) && ++depth_ > kMaxNesting)
            fail(err::OutOfStackSpace);
        if (tok_.type == Tok::Dot && (!tok_.spaceBefore || tok_.continued) &&
            (e->kind == ExprKind::Name || e->kind == ExprKind::Member ||
             e->kind == ExprKind::Call || e->kind == ExprKind::Me || e->kind == ExprKind::Paren)) {
            advance();
            auto m = makeExpr(ExprKind::Member, e->pos);
            m->namePos = pos();
            m->name = expectMemberName();
            m->left = std::move(e);
            e = std::move(m);
        } else if (tok_.type == Tok::LParen &&
                   (e->kind == ExprKind::Name || e->kind == ExprKind::Member ||
                    e->kind == ExprKind::Call || e->kind == ExprKind::Me)) {
            Nest nest(*this);
            advance();
            auto c = makeExpr(ExprKind::Call, e->pos);
            c->parens = true;
            c->left = std::move(e);
            parseArgs(c->args, Tok::RParen);
            expect(Tok::RParen, err::ExpectedCloseParen);
            e = std::move(c);
        } else {
            depth_ = depthBefore;
            return e;
        }
    }
}

ExprPtr Parser::parsePrimary() {
    const Pos at = pos();
    switch (tok_.type) {
    case Tok::Number:
    case Tok::Date: {
        auto e = makeExpr(ExprKind::Literal, at);
        e->value = tok_.value;
        advance();
        return e;
    }
    case Tok::String: {
        auto e = makeExpr(ExprKind::Literal, at);
        e->value = Variant(tok_.text);
        advance();
        return e;
    }
    case Tok::Identifier: {
        auto e = makeExpr(ExprKind::Name, at);
        e->name = tok_.text;
        advance();
        return e;
    }
    case Tok::Dot: {
        advance();
        auto e = makeExpr(ExprKind::Member, at);
        e->namePos = pos();
        e->name = expectMemberName();
        return e;
    }
    case Tok::LParen: {
        Nest nest(*this);
        advance();
        auto e = makeExpr(ExprKind::Paren, at);
        e->left = parseExpr();
        expect(Tok::RParen, err::ExpectedCloseParen);
        // `(F)(x)` and `Call ((F)) (x)`: parentheses around a name called are transparent.
        if (tok_.type == Tok::LParen) {
            ExprPtr* inner = &e->left;
            while ((*inner)->kind == ExprKind::Paren)
                inner = &(*inner)->left;
            const ExprKind k = (*inner)->kind;
            if (k == ExprKind::Name || k == ExprKind::Member || k == ExprKind::Call)
                return std::move(*inner);
        }
        return e;
    }
    case Tok::Keyword:
        switch (tok_.kw) {
        case Kw::Property: { // a name outside class declarations
            auto e = makeExpr(ExprKind::Name, at);
            e->name = tok_.text;
            advance();
            return e;
        }
        case Kw::True:
        case Kw::False:
        case Kw::Empty:
        case Kw::Null:
        case Kw::Nothing: {
            auto e = makeExpr(ExprKind::Literal, at);
            e->value = tok_.kw == Kw::True    ? Variant(true)
                       : tok_.kw == Kw::False ? Variant(false)
                       : tok_.kw == Kw::Null  ? Variant::null()
                       : tok_.kw == Kw::Empty ? Variant()
                                              : Variant::nothing();
            advance();
            return e;
        }
        case Kw::Me: {
            advance();
            return makeExpr(ExprKind::Me, at);
        }
        case Kw::New: {
            advance();
            auto e = makeExpr(ExprKind::New, at);
            e->name = expectIdentifier();
            return e;
        }
        default:
            break;
        }
        break;
    default:
        break;
    }
    fail(err::ExpectedExpression);
}

} // namespace rv::vbs
