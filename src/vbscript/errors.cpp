// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/errors.h"

#include <QHash>

namespace rv::vbs {

namespace {

const QHash<int, QString>& descriptions() {
    static const QHash<int, QString> table = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {10, "This array is fixed or temporarily locked"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {14, "Out of string space"},
        {17, "Can't perform requested operation"},
        {28, "Out of stack space"},
        {35, "Sub or Function not defined"},
        {48, "Error in loading DLL"},
        {51, "Internal error"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {54, "Bad file mode"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {68, "Device unavailable"},
        {70, "Permission denied"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable not set"},
        {92, "For loop not initialized"},
        {94, "Invalid use of Null"},
        {424, "Object required"},
        {429, "ActiveX component can't create object"},
        {430, "Class doesn't support Automation"},
        {432, "File name or class name not found during Automation operation"},
        {438, "Object doesn't support this property or method"},
        {445, "Object doesn't support this action"},
        {447, "Object doesn't support current locale setting"},
        {448, "Named argument not found"},
        {449, "Argument not optional"},
        {450, "Wrong number of arguments or invalid property assignment"},
        {451, "Object not a collection"},
        {457, "This key is already associated with an element of this collection"},
        {458, "Variable uses an Automation type not supported in VBScript"},
        {462, "The remote server machine does not exist or is unavailable"},
        {500, "Variable is undefined"},
        {501, "Illegal assignment"},
        {502, "Object not safe for scripting"},
        {503, "Object not safe for initializing"},
        {504, "Object not safe for creating"},
        {505, "Invalid or unqualified reference"},
        {506, "Class not defined"},
        {507, "An exception occurred"},
        {5017, "Syntax error in regular expression"},
        {5018, "Unexpected quantifier"},
        {5019, "Expected ']' in regular expression"},
        {5020, "Expected ')' in regular expression"},
        {5021, "Invalid range in character set"},
        {1001, "Out of memory"},
        {1002, "Syntax error"},
        {1005, "Expected '('"},
        {1006, "Expected ')'"},
        {1007, "Expected ']'"},
        {1010, "Expected identifier"},
        {1011, "Expected '='"},
        {1012, "Expected 'If'"},
        {1013, "Expected 'To'"},
        {1014, "Expected 'End'"},
        {1015, "Expected 'Function'"},
        {1016, "Expected 'Sub'"},
        {1017, "Expected 'Then'"},
        {1018, "Expected 'Wend'"},
        {1019, "Expected 'Loop'"},
        {1020, "Expected 'Next'"},
        {1021, "Expected 'Case'"},
        {1022, "Expected 'Select'"},
        {1023, "Expected expression"},
        {1024, "Expected statement"},
        {1025, "Expected end of statement"},
        {1026, "Expected integer constant"},
        {1027, "Expected 'While' or 'Until'"},
        {1028, "Expected 'While', 'Until' or end of statement"},
        {1029, "Expected 'With'"},
        {1030, "Identifier too long"},
        {1031, "Invalid number"},
        {1032, "Invalid character"},
        {1033, "Unterminated string constant"},
        {1037, "Invalid use of 'Me' keyword"},
        {1038, "'loop' without 'do'"},
        {1039, "Invalid 'exit' statement"},
        {1040, "Invalid 'for' loop control variable"},
        {1041, "Name redefined"},
        {1042, "Must be first statement on the line"},
        {1044, "Cannot use parentheses when calling a Sub"},
        {1045, "Expected literal constant"},
        {1046, "Expected 'In'"},
        {1047, "Expected 'Class'"},
        {1048, "Must be defined inside a Class"},
        {1049, "Expected Let or Set or Get in property declaration"},
        {1050, "Expected 'Property'"},
        {1051, "Number of arguments must be consistent across property declarations"},
        {1052, "Cannot have multiple default property/method in a Class"},
        {1053, "Class initialize or terminate do not have arguments"},
        {1054, "Property set or let must have at least one argument"},
        {1055, "Unexpected 'Next'"},
        {1057, "A 'Default' member must also be 'Public'"},
        {1058, "'Default' can only be on Property Get"},
    };
    return table;
}

} // namespace

QString errorDescription(int number) {
    return descriptions().value(number, QStringLiteral("Unknown runtime error"));
}

namespace {

// The run-time error a script sees for a COM or system HRESULT raised by a host object.
const QHash<std::uint32_t, std::int32_t>& hresultErrors() {
    static const QHash<std::uint32_t, std::int32_t> table = {
        {0x80004001u, 445}, // not implemented: object doesn't support this action
        {0x80004002u, 430}, // no such interface: class doesn't support Automation
        {0x80020001u, 438}, {0x80020003u, 438}, {0x80020006u, 438}, // unknown member
        {0x80020004u, 448},                                         // named argument not found
        {0x80020005u, 13},  {0x80028CA0u, 13},                      // type mismatch
        {0x80020007u, 446},                                         // named arguments not supported
        {0x80020008u, 458},                   // variable uses an Automation type not supported
        {0x8002000Au, 6},                     // overflow
        {0x8002000Bu, 9},   {0x80028CA1u, 9}, // subscript out of range
        {0x8002000Cu, 447},                   // object doesn't support current locale setting
        {0x8002000Du, 10},                    // array fixed or temporarily locked
        {0x8002000Eu, 450},                   // wrong number of arguments
        {0x8002000Fu, 449},                   // argument not optional
        {0x80020011u, 451},                   // not a collection
        {0x8002802Fu, 453},                   // function not found in the library
        {0x80028CA2u, 57},  {0x8003001Du, 57},  {0x8003001Eu, 57},  {0x80030103u, 57}, // I/O
        {0x80028CA3u, 322},                                         // can't create a temporary file
        {0x80030002u, 432}, {0x800401E6u, 432}, {0x800401EAu, 432}, // file name not found
        {0x80030003u, 76},                                          // path not found
        {0x80030004u, 67},  {0x80030012u, 67},                      // too many files
        {0x80030005u, 70},  {0x80030013u, 70},  {0x80030021u, 70},  {0x80030100u, 70},
        {0x80030101u, 70},  {0x80070005u, 70}, // permission denied
        {0x80030008u, 7},   {0x8007000Eu, 7},  // out of memory
        {0x80030020u, 75},                     // path/file access error
        {0x80030050u, 58},                     // file already exists
        {0x80030070u, 61},                     // disk full
        {0x800300FCu, 53},                     // file not found
        {0x80040154u, 429}, {0x800401E3u, 429}, {0x800401F3u, 429}, {0x800401F5u, 429},
        {0x800401FEu, 429}, {0x80080005u, 429}, // can't create object
        {0x80070057u, 5},                       // invalid procedure call or argument
        {0x800706BAu, 462},                     // remote server machine unavailable
    };
    return table;
}

} // namespace

std::int32_t errNumberOf(std::int32_t n) {
    const auto u = std::uint32_t(n);
    if (u <= 0xFFFFu) // a VBScript number, no HRESULT
        return n;
    if ((u & 0xFFFF0000u) == 0x800A0000u)
        return std::int32_t(u & 0xFFFFu);
    return hresultErrors().value(u, n);
}

ScriptError::ScriptError(std::int32_t number)
    : number_(number), description_(errorDescription(errNumberOf(number))) {}

ScriptError::ScriptError(std::int32_t number, QString description, QString source)
    : number_(number), description_(std::move(description)), source_(std::move(source)) {}

const char* ScriptError::what() const noexcept {
    if (what_.isEmpty())
        what_ = description_.toUtf8();
    return what_.constData();
}

void raise(std::int32_t number) {
    throw ScriptError(number);
}

ScriptError namedError(std::int32_t number, const QString& name) {
    return ScriptError(number, errorDescription(errNumberOf(number)) + QStringLiteral(": '") +
                                   name + QLatin1Char('\''));
}

void raiseNamed(std::int32_t number, const QString& name) {
    throw namedError(number, name);
}

} // namespace rv::vbs
