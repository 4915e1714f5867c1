#include "vbscript/builtins.h"

namespace rv::vbs {

namespace {

Variant fnScriptEngine(Context&, Args) {
    return Variant(QStringLiteral("VBScript"));
}

Variant fnScriptEngineMajorVersion(Context&, Args) {
    return Variant(std::int32_t(5));
}

Variant fnScriptEngineMinorVersion(Context&, Args) {
    return Variant(std::int32_t(8));
}

Variant fnScriptEngineBuildVersion(Context&, Args) {
    return Variant(std::int32_t(16384));
}

} // namespace

void registerCoreBuiltins(BuiltinRegistry& r) {
    r.addFunction(QStringLiteral("ScriptEngine"), 0, 0, fnScriptEngine);
    r.addFunction(QStringLiteral("ScriptEngineMajorVersion"), 0, 0, fnScriptEngineMajorVersion);
    r.addFunction(QStringLiteral("ScriptEngineMinorVersion"), 0, 0, fnScriptEngineMinorVersion);
    r.addFunction(QStringLiteral("ScriptEngineBuildVersion"), 0, 0, fnScriptEngineBuildVersion);
}

} // namespace rv::vbs
