// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WScript.Shell's Environment collection. This system has one environment, the process's:
// the types "PROCESS", "SYSTEM", "USER" and "VOLATILE" all show it. Item reads a variable
// (names as shell_command.h finds them; "" when not set) and sets it for this process and the
// programs it starts; Remove unsets it; For Each gives "NAME=value" texts.

#include "vbscript/dispatch.h"

namespace rv::vbs::shell {

// Error 5 for an unknown type.
Ref<Dispatch> environment(const QString& type);

} // namespace rv::vbs::shell
