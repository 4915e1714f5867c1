// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plug-in items built in code, shared by the document, menu and editor tests.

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

// Global code, then A (OnExecute, OnUpdate), B (OnUpdate) with B1 (OnUpdate) and B1's B1a
// (OnExecute), and C (OnExecute). The OnExecute switches of B and B1 are on, but items with sub
// items run none. B's caption breaks the line; bodies end with and without line breaks, and in
// lone CRs and LFs.
struct SamplePlugIn {
    TSendPlugIn plugIn;
    TSendPlugInItem* a;
    TSendPlugInItem* b;
    TSendPlugInItem* b1;
    TSendPlugInItem* b1a;
    TSendPlugInItem* c;

    SamplePlugIn() {
        plugIn.SetGlobalCode(QStringLiteral("\r\nDim counter\r\nSub Helper()\r\n\tcounter = 1\r\n"
                                            "End Sub\r\n \r\n\r\n"));
        a = addItem(plugIn.Items(), QStringLiteral("A"), QStringLiteral("x = 1\r\ny = 2"),
                    QStringLiteral("AItem.Caption = \"A\"\r\n"));
        b = addItem(plugIn.Items(), QStringLiteral("Two\r\nlines"), QStringLiteral("z = 3"),
                    QStringLiteral(""));
        b->SetOnUpdateEnabled(true);
        b1 = addItem(b->Items(), QStringLiteral("B1"), QStringLiteral("w = 0"),
                     QStringLiteral("AItem.Visible = True"));
        b1a = addItem(b1->Items(), QStringLiteral("B1a"), QStringLiteral("a = 1\rb = 2\nc = 3\r\n"),
                      {});
        c = addItem(plugIn.Items(), QStringLiteral("C"), QStringLiteral("Helper"), {});
    }
};

} // namespace rv::test
