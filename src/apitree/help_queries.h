// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The query texts of the object model browser, in the Jet dialect of the help database, word
// for word. Format fields are filled in order: %d a decimal integer, %s a string inserted
// unchanged (only IDs and ID lists built by the browser itself are ever inserted).

#include <QString>
#include <QStringList>

namespace rv::apitree::queries {

extern const char* const Libraries;       // no field
extern const char* const Description;     // column, table, table, ID
extern const char* const CoClasses;       // library ID
extern const char* const Enums;           // library ID
extern const char* const Interfaces;      // library ID
extern const char* const ParentInterface; // interface ID
extern const char* const Methods;         // ancestor list
extern const char* const Properties;      // ancestor list
extern const char* const EnumValues;      // enumeration ID
extern const char* const TreeParameters;  // member ID
extern const char* const ReturnType;      // member ID
extern const char* const PropertyType;    // member ID
extern const char* const ParentName;      // interface ID
extern const char* const EnumReturnedBy;  // enumeration ID
extern const char* const EnumParameterOf; // enumeration ID
extern const char* const PropertyPage;    // member ID
extern const char* const MethodPage;      // member ID
extern const char* const PageParameters;  // member ID

// The catalogue in order, for tests that run every text.
QStringList All();

// Fills one query template.
QString Format(const char* format, std::initializer_list<QString> arguments);
QString Format(const char* format, int id);

} // namespace rv::apitree::queries
