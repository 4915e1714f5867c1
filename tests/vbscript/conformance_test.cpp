// SPDX-License-Identifier: GPL-3.0-or-later
// The public VBScript conformance scripts (lang, api, error, regexp, noexplicit), which assert
// what Windows' own engine does, run through our script host beside a harness object that
// offers the global functions the scripts call (ok, trace, getVT, throwInt, ...).
//
// The scripts are not part of this project: set RV_VBS_CONFORMANCE_DIR (CMake option or
// environment variable) to a folder holding them; without it the test is skipped. Every
// failing assertion is listed with its message; the run passes when every one passes but
// those in conformance_expected_failures.txt, each kept there with the reason Windows'
// behaviour cannot be reached here.

#include "vbscript/script_host.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdio>

using namespace rv::vbs;

namespace {

QString conformanceDir() {
    const QByteArray fromEnv = qgetenv("RV_VBS_CONFORMANCE_DIR");
    if (!fromEnv.isEmpty())
        return QString::fromLocal8Bit(fromEnv);
    return QStringLiteral(RV_VBS_CONFORMANCE_DIR);
}

struct Tally {
    int passed = 0;
    QStringList failures; // messages of failing assertions
};

// VARTYPE names as the harness reports them; a variable passed by reference gets a '*'.
QString vtName(const Variant& v, bool byReference) {
    QString name;
    switch (v.type()) {
    case VarType::Empty:
        name = QStringLiteral("VT_EMPTY");
        break;
    case VarType::Null:
        name = QStringLiteral("VT_NULL");
        break;
    case VarType::Integer:
        name = QStringLiteral("VT_I2");
        break;
    case VarType::Long:
        name = QStringLiteral("VT_I4");
        break;
    case VarType::Single:
        name = QStringLiteral("VT_R4");
        break;
    case VarType::Double:
        name = QStringLiteral("VT_R8");
        break;
    case VarType::Currency:
        name = QStringLiteral("VT_CY");
        break;
    case VarType::Date:
        name = QStringLiteral("VT_DATE");
        break;
    case VarType::String:
        name = QStringLiteral("VT_BSTR");
        break;
    case VarType::Object:
        name = v.varType() == int(VarType::Object) ? QStringLiteral("VT_DISPATCH")
                                                   : QStringLiteral("VT_UNKNOWN");
        break;
    case VarType::Error:
        name = QStringLiteral("VT_ERROR");
        break;
    case VarType::Boolean:
        name = QStringLiteral("VT_BOOL");
        break;
    case VarType::Byte:
        name = QStringLiteral("VT_UI1");
        break;
    case VarType::Array: // a variable Dim declared an array holds it by reference
        name = byReference && v.isDeclaredArray() ? QStringLiteral("VT_ARRAY|VT_BYREF|VT_VARIANT")
                                                  : QStringLiteral("VT_ARRAY|VT_VARIANT");
        break;
    default:
        name = QStringLiteral("VT_?");
        break;
    }
    return byReference ? name + QLatin1Char('*') : name;
}

// collectionObj: For Each gives 1, 2, 3 from a count that only reset() starts again.
class CollectionObject final : public DispatchObject {
public:
    CollectionObject() : DispatchObject(members()) {}
    Ref<Enumerator> enumerate() override {
        class Counter final : public Enumerator {
        public:
            explicit Counter(int& next) : next_(next) {}
            bool next(Variant& element) override {
                if (next_ >= 3)
                    return false;
                element = Variant::integer(std::int16_t(++next_));
                return true;
            }

        private:
            int& next_;
        };
        return makeRef<Counter>(next_);
    }

private:
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("Object"));
            t.method(QStringLiteral("reset"), [](DispatchObject& o, Args) {
                static_cast<CollectionObject&>(o).next_ = 0;
                return Variant();
            });
            return t;
        }();
        return table;
    }
    int next_ = 0;
};

// testObj: every reserved word is a member name after a dot (obj.Rem, obj.End), each giving
// 10; i1val stands for a one-byte integer 5, carried as the nearest type we have; i8val,
// ui8val, ui2val, ui4val and uintval give values of types scripts cannot hold.
class TestObject final : public DispatchObject {
public:
    TestObject() : DispatchObject(members()) {}

private:
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("Object"));
            const char* const words[] = {
                "rem",    "true",   "false", "not",      "and",    "or",       "xor",      "eqv",
                "imp",    "is",     "mod",   "call",     "dim",    "sub",      "function", "get",
                "let",    "const",  "if",    "else",     "elseif", "end",      "then",     "exit",
                "while",  "wend",   "do",    "loop",     "until",  "for",      "to",       "each",
                "in",     "select", "case",  "byref",    "byval",  "option",   "nothing",  "empty",
                "null",   "class",  "set",   "new",      "public", "private",  "next",     "on",
                "resume", "goto",   "redim", "preserve", "with",   "property", "me",       "stop"};
            for (const char* word : words)
                t.method(QString::fromLatin1(word),
                         [](DispatchObject&, Args) { return Variant::integer(10); });
            t.method(QStringLiteral("i1val"),
                     [](DispatchObject&, Args) { return Variant::integer(5); });
            for (const char* name : {"i8val", "ui8val", "ui2val", "ui4val", "uintval"})
                t.method(QString::fromLatin1(name),
                         [](DispatchObject&, Args) { return Variant::unsupported(); });
            return t;
        }();
        return table;
    }
};

// indexedObj: a named item whose default member doubles its argument.
class IndexedObject final : public DispatchObject {
public:
    IndexedObject() : DispatchObject(members()) {}

private:
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("Object"));
            t.method(
                QStringLiteral("Item"),
                [](DispatchObject&, Args a) {
                    return Variant::integer(std::int16_t(a.size() == 1 ? a[0].toLong() * 2 : 0));
                },
                true);
            return t;
        }();
        return table;
    }
};

// unkObj: an object without a dispatch interface.
class UnknownObject final : public Dispatch {
public:
    bool answersCalls() const noexcept override { return false; }
};

// The global functions of the conformance scripts' host.
class Harness final : public DispatchObject {
public:
    explicit Harness(Tally& tally) : DispatchObject(members()), tally_(tally) {}
    bool reported = false;

private:
    Tally& tally_;
    Ref<CollectionObject> collection_ = makeRef<CollectionObject>();
    Ref<TestObject> testObject_ = makeRef<TestObject>();
    Ref<UnknownObject> unknown_ = makeRef<UnknownObject>();
    static Harness& self(DispatchObject& o) { return static_cast<Harness&>(o); }
    static Variant check(DispatchObject& o, Args a) {
        Harness& h = self(o);
        if (a.size() == 2 && a[0].type() == VarType::Boolean && a[0].boolValue())
            ++h.tally_.passed;
        else
            h.tally_.failures << (a.size() > 1 ? a[1].toString() : QStringLiteral("(bad ok)"));
        return Variant();
    }
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("Global"));
            t.method(QStringLiteral("ok"), check);
            t.method(QStringLiteral("todo_wine_ok"), check); // Windows passes these too
            t.method(QStringLiteral("trace"), [](DispatchObject&, Args) { return Variant(); });
            t.method(QStringLiteral("reportSuccess"), [](DispatchObject& o, Args) {
                self(o).reported = true;
                return Variant();
            });
            t.method(QStringLiteral("getVT"), [](DispatchObject&, Args a) {
                return Variant(vtName(a[0], a.isReference(0)));
            });
            t.method(QStringLiteral("isEnglishLang"),
                     [](DispatchObject&, Args) { return Variant(true); });
            t.method(QStringLiteral("MaxCharSize"),
                     [](DispatchObject&, Args) { return Variant(std::int32_t(1)); });
            t.method(QStringLiteral("firstDayOfWeek"),
                     [](DispatchObject&, Args) { return Variant(std::int32_t(1)); });
            t.method(QStringLiteral("isNullDisp"),
                     [](DispatchObject&, Args a) { return Variant(a[0].isNothing()); });
            t.method(QStringLiteral("doubleAsString"),
                     [](DispatchObject&, Args a) { return Variant(a[0].toString()); });
            t.method(QStringLiteral("throwInt"), [](DispatchObject&, Args a) -> Variant {
                const std::int32_t code = a[0].toLong();
                if (code < 0) // a failure HRESULT; others are success codes
                    throw ScriptError(code, QString());
                return Variant(false);
            });
            // throwWithDesc, called or assigned: a host error with its own words and help.
            const auto throwWithDesc = [](DispatchObject&, Args) -> Variant {
                throw HelpedError(std::int32_t(0xdeadbeef), QStringLiteral("test"),
                                  QStringLiteral("test.chm"), 10);
            };
            t.property(QStringLiteral("throwWithDesc"), throwWithDesc,
                       [throwWithDesc](DispatchObject& o, Args a, const Variant&) {
                           throwWithDesc(o, a);
                       });
            t.method(QStringLiteral("collectionObj"), [](DispatchObject& o, Args) {
                return Variant(Ref<Dispatch>(self(o).collection_));
            });
            // testDisp and testArray check, C-side, how a script object or array looks through
            // the dispatch interface, not the script's behaviour: our dispatch tests cover it.
            t.method(QStringLiteral("testDisp"), [](DispatchObject&, Args) { return Variant(); });
            t.method(QStringLiteral("testArray"), [](DispatchObject&, Args) { return Variant(); });
            t.method(QStringLiteral("unkObj"), [](DispatchObject& o, Args) {
                return Variant(Ref<Dispatch>(self(o).unknown_));
            });
            t.method(QStringLiteral("testObj"), [](DispatchObject& o, Args) {
                return Variant(Ref<Dispatch>(self(o).testObject_));
            });
            t.method(QStringLiteral("isArrayFixed"), [](DispatchObject&, Args a) {
                return Variant(a[0].isArray() && a[0].arrayValue()->isFixed());
            });
            return t;
        }();
        return table;
    }
};

struct ScriptResult {
    Tally tally;
    bool reported = false;
    QString abortedBy; // an error that ended the script early
    int abortedLine = 0;
};

ScriptResult runScript(const QString& path) {
    ScriptResult result;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        result.abortedBy = QStringLiteral("cannot read ") + path;
        return result;
    }
    ScriptHost host;
    host.setTimeout(ScriptHost::kNoTimeout);
    auto harness = makeRef<Harness>(result.tally);
    host.addObject(QStringLiteral("test"), harness, true); // the name the scripts know it by
    host.addObject(QStringLiteral("indexedObj"), makeRef<IndexedObject>(), false);
    try {
        host.addCode(QString::fromLatin1(f.readAll()));
    } catch (const ScriptHostError& e) {
        const ScriptErrorInfo& info = host.error();
        result.abortedLine = info.line;
        result.abortedBy = QStringLiteral("stopped by error %1: %2 [%3]")
                               .arg(info.number)
                               .arg(info.description, info.text.trimmed());
    }
    result.reported = harness->reported;
    return result;
}

QSet<QString> expectedFailures(const QString& script) {
    QSet<QString> expected;
    QFile f(QStringLiteral(RV_SOURCE_DIR "/tests/vbscript/conformance_expected_failures.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return expected;
    // Lines "script<TAB>message<TAB>reason"; '#' starts a comment line.
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() >= 3 && !line.startsWith(QLatin1Char('#')) && parts[0] == script)
            expected.insert(parts[1]);
    }
    return expected;
}

class Conformance : public testing::TestWithParam<const char*> {};

TEST_P(Conformance, EveryAssertionPasses) {
    const QString dir = conformanceDir();
    if (dir.isEmpty())
        GTEST_SKIP() << "RV_VBS_CONFORMANCE_DIR is not set: the conformance scripts are not run";
    const QString script = QString::fromUtf8(GetParam());
    const ScriptResult r = runScript(dir + QLatin1Char('/') + script);
    const QSet<QString> expected = expectedFailures(script);
    int unexpected = 0;
    for (const QString& message : r.tally.failures) {
        if (expected.contains(message))
            continue;
        ++unexpected;
        ADD_FAILURE() << script.toStdString() << ": " << message.toStdString();
    }
    const int total = r.tally.passed + int(r.tally.failures.size());
    std::printf("%s: %d of %d assertions passed%s\n", GetParam(), r.tally.passed, total,
                r.abortedBy.isEmpty() ? "" : ", then the script ended early");
    // A script may end early only where the list expects it; what follows is then unreached.
    if (!r.abortedBy.isEmpty() && !expected.contains(r.abortedBy))
        ADD_FAILURE() << script.toStdString() << " line " << r.abortedLine << ": "
                      << r.abortedBy.toStdString();
    EXPECT_TRUE(r.reported || !r.abortedBy.isEmpty()) << "reportSuccess was not reached";
    EXPECT_EQ(unexpected, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Conformance,
    testing::Values("lang.vbs", "api.vbs", "error.vbs", "regexp.vbs", "noexplicit.vbs"),
    [](const testing::TestParamInfo<const char*>& info) {
        return std::string(info.param).substr(0, std::string(info.param).find('.'));
    });

} // namespace
