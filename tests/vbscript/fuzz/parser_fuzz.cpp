// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any text must parse and compile, or fail with a compile error; never
// crash, hang or exhaust the stack. Built with -DRV_FUZZ=ON (clang); run for example
//   build-fuzz/bin/vbscript_parser_fuzz -max_total_time=120 -max_len=4096

#include "vbscript/compiler.h"
#include "vbscript/engine.h"
#include "vbscript/lexer.h"
#include "vbscript/module_scope.h"
#include "vbscript/parser.h"

#include <cstddef>
#include <cstdint>

using namespace rv::vbs;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine engine;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    ModuleScope module(QStringLiteral("Fuzz"), nullptr);
    try {
        Parser parser(text);
        ast::Unit unit = parser.parseProgram();
        Compiler(engine, module, std::make_shared<SourceText>(SourceText{text}))
            .compileProgram(unit);
    } catch (const CompileError&) {
    }
    try {
        Parser parser(text);
        parser.parseExpressionText();
    } catch (const CompileError&) {
    }
    return 0;
}
