// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Running a plug-in's handlers in the script host its code was loaded into
// (TSendPlugIn::LoadScriptCode), and reporting their failures in the system's own words, with
// the place named as the author wrote it. Reports wait while a menu opens (see held_reports.h).

#include "document/script_line_map.h"
#include "vbscript/dispatch.h"
#include "vbscript/script_host.h"

#include <optional>

namespace rv {

class TSendPlugInItem;

// A failure of a plug-in's script that was reported in a box, told to the plug-in's
// OnScriptFailure after the box was answered: the host's error (its line counts the lines of
// the assembled script) and where that is in the code the author wrote (none for a line outside
// every section). The place's item belongs to the plug-in the handlers ran in; it lives as long
// as that plug-in's items do.
struct ScriptFailure {
    enum class Stage { Load, Update, Execute };
    Stage stage = Stage::Load;
    vbs::ScriptErrorInfo error;
    std::optional<SourcePlace> place;
};

// Calls OnExecute_Item n of the item without arguments. A failure is always reported (the
// execute message) and the host's error is cleared afterwards.
void CallExecuteHandler(TSendPlugInItem& item);
// Calls OnUpdate_Item n with the entry's ISendMenuItem object. A failure is reported (the
// update message) only while the plug-in's ShowErrors is on; the host's error stays set.
void CallUpdateHandler(TSendPlugInItem& item, vbs::Ref<vbs::Dispatch> menuItem);

// Whether a handler of some plug-in is running at this moment (its message boxes let events
// through, so callers can hold back work that would destroy the plug-in under it).
bool HandlerRunning();

// The class name and message a failure of the script host carries to the messages:
// "EOleException" and the description without trailing blanks and periods.
QString oleExceptionMessage(std::int32_t number, const QString& description);

} // namespace rv
