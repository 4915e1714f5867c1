// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/regexp_object.h"

#include "vbscript/builtins_library.h"

namespace rv::vbs {

namespace {

std::int32_t indexArg(Args args, size_t count) {
    lib::requireArgs(args, 1);
    const std::int32_t index = args[0].toLong();
    if (index < 0 || static_cast<size_t>(index) >= count)
        raise(err::InvalidCall);
    return index;
}

class SubMatches final : public DispatchObject {
public:
    explicit SubMatches(const std::vector<std::optional<QString>>& groups)
        : DispatchObject(members()) {
        for (const auto& g : groups)
            values_.push_back(g ? Variant(*g) : Variant()); // a group that took no part: Empty
    }
    Ref<Enumerator> enumerate() override { return makeRef<lib::ValuesEnumerator>(values_); }

private:
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("ISubMatches"));
            t.method(
                QStringLiteral("Item"),
                [](DispatchObject& self, Args a) {
                    auto& values = static_cast<SubMatches&>(self).values_;
                    return values[static_cast<size_t>(indexArg(a, values.size()))];
                },
                true);
            t.method(QStringLiteral("Count"), [](DispatchObject& self, Args a) {
                lib::requireArgs(a, 0);
                return Variant(
                    static_cast<std::int32_t>(static_cast<SubMatches&>(self).values_.size()));
            });
            return t;
        }();
        return table;
    }

    std::vector<Variant> values_;
};

class MatchObject final : public DispatchObject {
public:
    explicit MatchObject(regexp::Match match)
        : DispatchObject(members()), match_(std::move(match)) {}

private:
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("IMatch2"));
            auto of = [](DispatchObject& self) -> const regexp::Match& {
                return static_cast<MatchObject&>(self).match_;
            };
            t.method(
                QStringLiteral("Value"),
                [of](DispatchObject& self, Args a) {
                    lib::requireArgs(a, 0);
                    return Variant(of(self).value);
                },
                true);
            t.method(QStringLiteral("FirstIndex"), [of](DispatchObject& self, Args a) {
                lib::requireArgs(a, 0);
                return Variant(static_cast<std::int32_t>(of(self).index));
            });
            t.method(QStringLiteral("Length"), [of](DispatchObject& self, Args a) {
                lib::requireArgs(a, 0);
                return Variant(static_cast<std::int32_t>(of(self).value.size()));
            });
            t.method(QStringLiteral("SubMatches"), [of](DispatchObject& self, Args a) {
                lib::requireArgs(a, 0);
                return Variant(Ref<Dispatch>(makeRef<SubMatches>(of(self).groups)));
            });
            return t;
        }();
        return table;
    }

    regexp::Match match_;
};

class MatchCollection final : public DispatchObject {
public:
    explicit MatchCollection(std::vector<regexp::Match> matches) : DispatchObject(members()) {
        for (auto& m : matches)
            items_.emplace_back(Ref<Dispatch>(makeRef<MatchObject>(std::move(m))));
    }
    Ref<Enumerator> enumerate() override { return makeRef<lib::ValuesEnumerator>(items_); }

private:
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("IMatchCollection2"));
            t.method(
                QStringLiteral("Item"),
                [](DispatchObject& self, Args a) {
                    auto& items = static_cast<MatchCollection&>(self).items_;
                    return items[static_cast<size_t>(indexArg(a, items.size()))];
                },
                true);
            t.method(QStringLiteral("Count"), [](DispatchObject& self, Args a) {
                lib::requireArgs(a, 0);
                return Variant(
                    static_cast<std::int32_t>(static_cast<MatchCollection&>(self).items_.size()));
            });
            return t;
        }();
        return table;
    }

    std::vector<Variant> items_;
};

RegExpObject& regExp(DispatchObject& self) {
    return static_cast<RegExpObject&>(self);
}

DispatchObject::MemberTable& flag(DispatchObject::MemberTable& t, const char* name,
                                  bool RegExpObject::*member) {
    return t.property(
        QString::fromLatin1(name),
        [member](DispatchObject& self, Args a) {
            lib::requireArgs(a, 0);
            return Variant(regExp(self).*member);
        },
        [member](DispatchObject& self, Args, const Variant& v) {
            regExp(self).*member = v.toBool();
        });
}

const DispatchObject::MemberTable& regExpMembers() {
    static const DispatchObject::MemberTable table = [] {
        DispatchObject::MemberTable t(QStringLiteral("IRegExp2"));
        t.property(
            QStringLiteral("Pattern"),
            [](DispatchObject& self, Args a) {
                lib::requireArgs(a, 0);
                return Variant(regExp(self).pattern);
            },
            [](DispatchObject& self, Args, const Variant& v) {
                regExp(self).pattern = v.toString();
            });
        flag(t, "IgnoreCase", &RegExpObject::ignoreCase);
        flag(t, "Global", &RegExpObject::global);
        flag(t, "Multiline", &RegExpObject::multiline);
        t.method(QStringLiteral("Test"), [](DispatchObject& self, Args a) {
            lib::requireArgs(a, 1);
            return Variant(regExp(self).test(a[0].toString()));
        });
        t.method(QStringLiteral("Execute"), [](DispatchObject& self, Args a) {
            lib::requireArgs(a, 1);
            return Variant(regExp(self).execute(a[0].toString()));
        });
        t.method(QStringLiteral("Replace"), [](DispatchObject& self, Args a) {
            lib::requireArgs(a, 2);
            // The replacement is read as COM reads text from a value: True is "-1".
            const Variant& with = a[1];
            const QString replacement = with.type() == VarType::Boolean
                                            ? QString::number(with.boolValue() ? -1 : 0)
                                            : with.toString();
            return Variant(regExp(self).replace(a[0].toString(), replacement));
        });
        return t;
    }();
    return table;
}

} // namespace

RegExpObject::RegExpObject() : DispatchObject(regExpMembers()) {}

const regexp::Engine& RegExpObject::engine() {
    if (!compiled_ || compiledPattern_ != pattern || compiledIgnoreCase_ != ignoreCase ||
        compiledMultiline_ != multiline) {
        compiled_ = false;
        if (const int error = engine_.compile(pattern, ignoreCase, multiline))
            raise(error);
        compiledPattern_ = pattern;
        compiledIgnoreCase_ = ignoreCase;
        compiledMultiline_ = multiline;
        compiled_ = true;
    }
    return engine_;
}

bool RegExpObject::test(const QString& subject) {
    return engine().matchFrom(subject, 0).has_value();
}

Ref<Dispatch> RegExpObject::execute(const QString& subject) {
    return makeRef<MatchCollection>(engine().matchAll(subject, global));
}

QString RegExpObject::replace(const QString& subject, const QString& replacement) {
    return engine().replace(subject, replacement, global);
}

void registerRegExpObjects(BuiltinRegistry& r) {
    const ObjectFactory factory = [](Context&) { return Ref<Dispatch>(makeRef<RegExpObject>()); };
    r.addClass(QStringLiteral("RegExp"), factory);
    r.addProgId(QStringLiteral("VBScript.RegExp"), factory);
}

} // namespace rv::vbs
