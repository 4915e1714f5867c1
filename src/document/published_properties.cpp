// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/published_properties.h"

namespace rv {

namespace {

#define RV_STRING(Class, Name)                                                                     \
    PublishedProperty<Class> {                                                                     \
        .name = #Name, .kind = PropertyKind::String,                                               \
        .getString = [](const Class& o) { return o.Name(); },                                      \
        .setString = [](Class& o, const QString& v) { o.Set##Name(v); },                           \
    }
#define RV_INTEGER(Class, Name)                                                                    \
    PublishedProperty<Class> {                                                                     \
        .name = #Name, .kind = PropertyKind::Integer,                                              \
        .getInteger = [](const Class& o) { return std::int32_t(o.Name()); },                       \
        .setInteger = [](Class& o, std::int32_t v) { o.Set##Name(v); },                            \
    }
#define RV_BOOLEAN(Class, Name)                                                                    \
    PublishedProperty<Class> {                                                                     \
        .name = #Name, .kind = PropertyKind::Boolean,                                              \
        .getBoolean = [](const Class& o) { return o.Name(); },                                     \
        .setBoolean = [](Class& o, bool v) { o.Set##Name(v); },                                    \
    }
#define RV_ITEMS(Class)                                                                            \
    PublishedProperty<Class> {                                                                     \
        .name = "Items", .kind = PropertyKind::Items,                                              \
        .items = [](const Class& o) -> const TSendPlugInItems& { return o.Items(); },              \
        .mutableItems = [](Class& o) -> TSendPlugInItems& { return o.Items(); },                   \
    }

const PublishedProperty<TSendPlugIn> kPlugInProperties[] = {
    RV_STRING(TSendPlugIn, Creator),
    RV_STRING(TSendPlugIn, Description),
    RV_STRING(TSendPlugIn, FileNameSaved),
    RV_STRING(TSendPlugIn, GlobalCode),
    RV_ITEMS(TSendPlugIn),
    RV_STRING(TSendPlugIn, PlugInID),
    RV_STRING(TSendPlugIn, PlugInName),
    RV_INTEGER(TSendPlugIn, VerMajor),
    RV_INTEGER(TSendPlugIn, VerMinor),
    RV_INTEGER(TSendPlugIn, VerRelease),
    RV_INTEGER(TSendPlugIn, VerBuild),
};

// ShortCut is a 16-bit value: a wider integer keeps its low 16 bits, as the property stores it.
const PublishedProperty<TSendPlugInItem> kItemProperties[] = {
    RV_STRING(TSendPlugInItem, Caption),
    RV_BOOLEAN(TSendPlugInItem, GroupBegin),
    RV_BOOLEAN(TSendPlugInItem, GroupEnd),
    RV_STRING(TSendPlugInItem, Hint),
    RV_INTEGER(TSendPlugInItem, ImageIndex),
    RV_ITEMS(TSendPlugInItem),
    RV_BOOLEAN(TSendPlugInItem, OnExecuteEnabled),
    RV_STRING(TSendPlugInItem, OnExecuteCode),
    RV_BOOLEAN(TSendPlugInItem, OnUpdateEnabled),
    RV_STRING(TSendPlugInItem, OnUpdateCode),
    PublishedProperty<TSendPlugInItem>{
        .name = "ShortCut",
        .kind = PropertyKind::Integer,
        .getInteger = [](const TSendPlugInItem& o) { return std::int32_t(o.ShortCut()); },
        .setInteger = [](TSendPlugInItem& o, std::int32_t v) { o.SetShortCut(TShortCut(v)); },
    },
};

#undef RV_STRING
#undef RV_INTEGER
#undef RV_BOOLEAN
#undef RV_ITEMS

} // namespace

std::span<const PublishedProperty<TSendPlugIn>> plugInProperties() {
    return kPlugInProperties;
}

std::span<const PublishedProperty<TSendPlugInItem>> itemProperties() {
    return kItemProperties;
}

} // namespace rv
