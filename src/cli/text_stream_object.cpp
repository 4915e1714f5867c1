#include "cli/text_stream_object.h"

namespace rv::cli {

using namespace rv::vbs;

TextStreamObject::TextStreamObject(QTextStream& stream)
    : DispatchObject(members()), stream_(stream) {}

const DispatchObject::MemberTable& TextStreamObject::members() {
    static const MemberTable table = [] {
        MemberTable t(QStringLiteral("TextStream"));
        t.method(QStringLiteral("Write"), [](DispatchObject& o, Args a) {
            if (a.size() != 1)
                raise(err::WrongArgumentCount);
            streamOf(o) << a[0].toString();
            streamOf(o).flush();
            return Variant();
        });
        t.method(QStringLiteral("WriteLine"), [](DispatchObject& o, Args a) {
            if (a.size() > 1)
                raise(err::WrongArgumentCount);
            streamOf(o) << (a.empty() ? QString() : a[0].toString()) << Qt::endl;
            return Variant();
        });
        t.method(QStringLiteral("WriteBlankLines"), [](DispatchObject& o, Args a) {
            if (a.size() != 1)
                raise(err::WrongArgumentCount);
            const std::int32_t lines = a[0].toLong();
            if (lines < 0)
                raise(err::InvalidCall);
            for (std::int32_t i = 0; i < lines; ++i)
                streamOf(o) << Qt::endl;
            return Variant();
        });
        return t;
    }();
    return table;
}

} // namespace rv::cli
