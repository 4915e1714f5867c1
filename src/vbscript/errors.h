// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors of the VBScript engine.
//
// Everything that fails while a script runs (a built-in, a host object, the runtime itself)
// throws ScriptError. The number is either a VBScript error number (5, 13, 424, ...) or an
// HRESULT (0x8000FFFF E_UNEXPECTED, ...); Err.Number shows an HRESULT as a negative 32-bit
// number and an HRESULT of the VBScript facility (0x800A0000 + n) as n.
// A script traps a ScriptError with On Error Resume Next.

#include <QString>

#include <cstdint>
#include <exception>

namespace rv::vbs {

namespace err {
// Run-time errors.
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int ArrayLocked = 10;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int OutOfStringSpace = 14;
inline constexpr int CantPerformOperation = 17;
inline constexpr int OutOfStackSpace = 28;
inline constexpr int SubNotDefined = 35;
inline constexpr int InternalError = 51;
// Files and devices.
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int DeviceIoError = 57;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectNotSet = 91;
inline constexpr int ForLoopNotInitialized = 92;
inline constexpr int InvalidUseOfNull = 94;
inline constexpr int ObjectRequired = 424;
inline constexpr int CantCreateObject = 429;
inline constexpr int NoSuchMember = 438;
inline constexpr int ActionNotSupported = 445;
inline constexpr int LocaleNotSupported = 447;
inline constexpr int NamedArgNotFound = 448;
inline constexpr int ArgumentNotOptional = 449;
inline constexpr int WrongArgumentCount = 450;
inline constexpr int NotACollection = 451;
inline constexpr int KeyExists = 457;
inline constexpr int UnsupportedAutomationType = 458;
inline constexpr int VariableUndefined = 500;
inline constexpr int IllegalAssignment = 501;
inline constexpr int InvalidReference = 505;
inline constexpr int ClassNotDefined = 506;
inline constexpr int ExceptionOccurred = 507;
// Compile errors.
inline constexpr int CompileOutOfMemory = 1001;
inline constexpr int SyntaxError = 1002;
inline constexpr int ExpectedOpenParen = 1005;
inline constexpr int ExpectedCloseParen = 1006;
inline constexpr int ExpectedCloseBracket = 1007;
inline constexpr int ExpectedIdentifier = 1010;
inline constexpr int ExpectedEquals = 1011;
inline constexpr int ExpectedIf = 1012;
inline constexpr int ExpectedTo = 1013;
inline constexpr int ExpectedEnd = 1014;
inline constexpr int ExpectedFunction = 1015;
inline constexpr int ExpectedSub = 1016;
inline constexpr int ExpectedThen = 1017;
inline constexpr int ExpectedWend = 1018;
inline constexpr int ExpectedLoop = 1019;
inline constexpr int ExpectedNext = 1020;
inline constexpr int ExpectedCase = 1021;
inline constexpr int ExpectedSelect = 1022;
inline constexpr int ExpectedExpression = 1023;
inline constexpr int ExpectedStatement = 1024;
inline constexpr int ExpectedEndOfStatement = 1025;
inline constexpr int ExpectedIntegerConstant = 1026;
inline constexpr int ExpectedWhileUntil = 1027;
inline constexpr int ExpectedWhileUntilOrEnd = 1028;
inline constexpr int ExpectedWith = 1029;
inline constexpr int IdentifierTooLong = 1030;
inline constexpr int InvalidNumber = 1031;
inline constexpr int InvalidCharacter = 1032;
inline constexpr int UnterminatedString = 1033;
inline constexpr int InvalidMe = 1037;
inline constexpr int LoopWithoutDo = 1038;
inline constexpr int InvalidExit = 1039;
inline constexpr int InvalidForVariable = 1040;
inline constexpr int NameRedefined = 1041;
inline constexpr int MustBeFirstStatement = 1042;
inline constexpr int ParensOnSubCall = 1044;
inline constexpr int ExpectedLiteral = 1045;
inline constexpr int ExpectedIn = 1046;
inline constexpr int ExpectedClass = 1047;
inline constexpr int MustBeInsideClass = 1048;
inline constexpr int ExpectedLetSetGet = 1049;
inline constexpr int ExpectedProperty = 1050;
inline constexpr int InconsistentPropertyArgs = 1051;
inline constexpr int MultipleDefaults = 1052;
inline constexpr int InitTerminateArgs = 1053;
inline constexpr int PropertyNeedsArgument = 1054;
inline constexpr int UnexpectedNext = 1055;
inline constexpr int DefaultNeedsPublic = 1057;
inline constexpr int DefaultOnlyOnGet = 1058;

// HRESULTs the engine uses.
inline constexpr std::int32_t Unexpected = std::int32_t(0x8000FFFFu); // E_UNEXPECTED
inline constexpr std::int32_t Aborted = std::int32_t(0x80004004u);    // E_ABORT: time-out
} // namespace err

// The standard description of a VBScript error number ("Type mismatch"); for unknown numbers
// "Unknown runtime error".
QString errorDescription(int number);

// The number Err.Number shows for an error number or HRESULT (see above).
std::int32_t errNumberOf(std::int32_t numberOrHResult);

inline const QString kRuntimeErrorSource = QStringLiteral("Microsoft VBScript runtime error");
inline const QString kCompileErrorSource = QStringLiteral("Microsoft VBScript compilation error");

class ScriptError : public std::exception {
public:
    // The standard description of the number.
    explicit ScriptError(std::int32_t number);
    ScriptError(std::int32_t number, QString description, QString source = {});

    std::int32_t number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    // Empty for the engine's own errors (the host fills in the runtime source).
    const QString& source() const noexcept { return source_; }
    const char* what() const noexcept override;

private:
    std::int32_t number_;
    QString description_;
    QString source_;
    mutable QByteArray what_;
};

// A host's error that names a help file and topic, which Err then shows.
class HelpedError : public ScriptError {
public:
    HelpedError(std::int32_t number, QString description, QString helpFile,
                std::int32_t helpContext)
        : ScriptError(number, std::move(description)), helpFile_(std::move(helpFile)),
          helpContext_(helpContext) {}
    const QString& helpFile() const noexcept { return helpFile_; }
    std::int32_t helpContext() const noexcept { return helpContext_; }

private:
    QString helpFile_;
    std::int32_t helpContext_ = 0;
};

// Raise a run-time error with the standard description of the number.
[[noreturn]] void raise(std::int32_t number);
// The error with the standard description plus ": 'detail'", as the runtime names the culprit
// ("Variable is undefined: 'x'").
ScriptError namedError(std::int32_t number, const QString& name);
// Raise namedError.
[[noreturn]] void raiseNamed(std::int32_t number, const QString& name);
// Raise the error a failed operation reported by its number (0: none).
inline void raiseOn(std::int32_t failure) {
    if (failure)
        raise(failure);
}

} // namespace rv::vbs
