// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The RegExp object (`New RegExp`, CreateObject("VBScript.RegExp")) and what Execute gives:
// the MatchCollection of Match objects with their SubMatches.

#include "vbscript/dispatch.h"
#include "vbscript/regexp_engine.h"

#include <optional>

namespace rv::vbs {

class RegExpObject final : public DispatchObject {
public:
    RegExpObject();

    QString pattern;
    bool ignoreCase = false;
    bool global = false;
    bool multiline = false;

    bool test(const QString& subject);
    Ref<Dispatch> execute(const QString& subject);
    QString replace(const QString& subject, const QString& replacement);

private:
    // The compiled pattern; raises the pattern's error (5017-5021).
    const regexp::Engine& engine();

    regexp::Engine engine_;
    QString compiledPattern_;
    bool compiledIgnoreCase_ = false;
    bool compiledMultiline_ = false;
    bool compiled_ = false;
};

} // namespace rv::vbs
