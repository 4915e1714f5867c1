// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/shell_environment.h"

#include "vbscript/builtins_library.h"
#include "vbscript/shell_command.h"

#include <QProcessEnvironment>

namespace rv::vbs::shell {

namespace {

QStringList entries() {
    return QProcessEnvironment::systemEnvironment().toStringList();
}

QByteArray variableName(const Variant& name) {
    const QString text = name.toString();
    if (text.isEmpty() || text.contains(QLatin1Char('=')))
        raise(err::InvalidCall);
    return text.toLocal8Bit();
}

class EnvironmentObject final : public DispatchObject {
public:
    EnvironmentObject() : DispatchObject(members()) {}
    Ref<Enumerator> enumerate() override {
        std::vector<Variant> values;
        for (const QString& entry : entries())
            values.emplace_back(entry);
        return makeRef<lib::ValuesEnumerator>(std::move(values));
    }

private:
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("IWshEnvironment"));
            t.property(
                QStringLiteral("Item"),
                [](DispatchObject&, Args a) {
                    lib::requireArgs(a, 1);
                    return Variant(environmentValue(a[0].toString()).value_or(QString()));
                },
                [](DispatchObject&, Args a, const Variant& v) {
                    lib::requireArgs(a, 1);
                    qputenv(variableName(a[0]).constData(), v.toString().toLocal8Bit());
                },
                true);
            t.method(QStringLiteral("Remove"), [](DispatchObject&, Args a) {
                lib::requireArgs(a, 1);
                qunsetenv(variableName(a[0]).constData());
                return Variant();
            });
            auto count = [](DispatchObject&, Args a) {
                lib::requireArgs(a, 0);
                return Variant(static_cast<std::int32_t>(entries().size()));
            };
            t.method(QStringLiteral("Count"), count);
            t.method(QStringLiteral("length"), count);
            return t;
        }();
        return table;
    }
};

} // namespace

Ref<Dispatch> environment(const QString& type) {
    static const QStringList types = {QStringLiteral("PROCESS"), QStringLiteral("SYSTEM"),
                                      QStringLiteral("USER"), QStringLiteral("VOLATILE")};
    if (!types.contains(type, Qt::CaseInsensitive))
        raise(err::InvalidCall);
    return makeRef<EnvironmentObject>();
}

} // namespace rv::vbs::shell
