// The families of built-in functions: one line each, naming the registration function that
// builtins_<family>.cpp defines (void name(BuiltinRegistry&)). BuiltinRegistry::standard()
// calls them in this order; a later registration of a name replaces an earlier one.
// No include guard: included with RV_VBS_FAMILY defined.
RV_VBS_FAMILY(registerCoreBuiltins)
