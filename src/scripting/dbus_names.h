// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names under which Rivelin serves its automation object on the session bus. rivelin-host
// serves them and the editor's host link reaches them, so both take them from here.

#include <QLatin1StringView>

namespace rv::scripting::bus {

inline constexpr QLatin1StringView serviceName{"com.corvell.Rivelin"};
inline constexpr QLatin1StringView applicationPath{"/Application"};
inline constexpr QLatin1StringView applicationInterface{"com.corvell.Rivelin.Application"};
// Sent by the application object when Rivelin ends: the host-closed notification.
inline constexpr QLatin1StringView closingSignal{"Closing"};

// Introspection annotation that gives a member's automation type where the D-Bus signature
// alone does not: "Date" on a "d" (an OLE Automation date: days since 1899-12-30, the
// fraction the time of day), the class name on an "o", the enumeration name on an "i".
inline constexpr QLatin1StringView typeAnnotation{"com.corvell.Rivelin.Automation.Type"};
// Interface annotation naming the default member (the one `obj(args)` reaches).
inline constexpr QLatin1StringView defaultMemberAnnotation{
    "com.corvell.Rivelin.Automation.DefaultMember"};
// Interface annotation "true" on collections: `Count` and `Item(1..Count)` enumerate them.
inline constexpr QLatin1StringView collectionAnnotation{
    "com.corvell.Rivelin.Automation.Collection"};
// An object path of "/" stands for no object (Nothing).
inline constexpr QLatin1StringView nothingPath{"/"};

// Error names the host replies with; the script sees each as the run-time error it stands for.
inline constexpr QLatin1StringView errorInvalidArgument{
    "com.corvell.Rivelin.Error.InvalidArgument"};
inline constexpr QLatin1StringView errorOutOfRange{"com.corvell.Rivelin.Error.OutOfRange"};
inline constexpr QLatin1StringView errorFailed{"com.corvell.Rivelin.Error.Failed"};
// The answer to every call once Rivelin has begun to end: it is as good as gone.
inline constexpr QLatin1StringView errorClosed{"com.corvell.Rivelin.Error.Closed"};

} // namespace rv::scripting::bus
