#pragma once

// Plug-in items built in code, shared by the menu and editor tests.

#include "document/send_plugin.h"

namespace rv::test {

// Adds an item with the given caption and handler bodies (empty: no such handler).
inline TSendPlugInItem* addItem(TSendPlugInItems& items, const QString& caption,
                                const QString& onExecute = {}, const QString& onUpdate = {}) {
    TSendPlugInItem* item = items.Add();
    item->SetCaption(caption);
    item->SetOnExecuteEnabled(!onExecute.isEmpty());
    item->SetOnExecuteCode(onExecute);
    item->SetOnUpdateEnabled(!onUpdate.isEmpty());
    item->SetOnUpdateCode(onUpdate);
    return item;
}

} // namespace rv::test
