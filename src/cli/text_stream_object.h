#pragma once
// WScript.StdOut and WScript.StdErr of the console host: write-only text streams with
// Write, WriteLine and WriteBlankLines.

#include "vbscript/dispatch.h"

#include <QTextStream>

namespace rv::cli {

class TextStreamObject final : public vbs::DispatchObject {
public:
    explicit TextStreamObject(QTextStream& stream);

private:
    static const MemberTable& members();
    static QTextStream& streamOf(DispatchObject& self) {
        return static_cast<TextStreamObject&>(self).stream_;
    }

    QTextStream& stream_;
};

} // namespace rv::cli
