// SPDX-License-Identifier: GPL-3.0-or-later
// The families of built-in functions: one line each, naming the registration function that
// builtins_<family>.cpp defines (void name(BuiltinRegistry&)). BuiltinRegistry::standard()
// calls them in this order; a later registration of a name replaces an earlier one.
// No include guard: included with RV_VBS_FAMILY defined.
RV_VBS_FAMILY(registerCoreBuiltins)
RV_VBS_FAMILY(registerStringBuiltins)
RV_VBS_FAMILY(registerConversionBuiltins)
RV_VBS_FAMILY(registerMathBuiltins)
RV_VBS_FAMILY(registerDateBuiltins)
RV_VBS_FAMILY(registerFormatBuiltins)
RV_VBS_FAMILY(registerArrayBuiltins)
RV_VBS_FAMILY(registerTypeBuiltins)
RV_VBS_FAMILY(registerLocaleBuiltins)
RV_VBS_FAMILY(registerConstants)
RV_VBS_FAMILY(registerRegExpObjects)
RV_VBS_FAMILY(registerDictionaryObject)
RV_VBS_FAMILY(registerFileSystemObject)
RV_VBS_FAMILY(registerShellObject)
