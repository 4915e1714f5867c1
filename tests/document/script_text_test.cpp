// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/send_plugin.h"
#include "test_support.h"

using namespace rv;

TEST(ScriptText, EmptyPlugIn) {
    TSendPlugIn plugIn;
    plugIn.Items().Add()->SetCaption(QStringLiteral("No handlers"));
    EXPECT_EQ(plugIn.GetScriptText(),
              QStringLiteral("'Plugin Global Script Code Section Begin\n\n\n\n"
                             "'Plugin Global Script Code Section End\n\n"
                             "'Menu Item Event Script Code Section Begin\n\n\n\n"
                             "'Menu Item Event Script Code Section End"));
}

TEST(ScriptText, SectionsHandlersAndLineBreaks) {
    TSendPlugIn plugIn;
    plugIn.SetGlobalCode(QStringLiteral("\r\nDim x\r\nx = 1  \r\n\r\n \t\n"));
    TSendPlugInItem* a = plugIn.Items().Add();
    a->SetCaption(QStringLiteral("Say \"hi\""));
    a->SetOnExecuteEnabled(true);
    a->SetOnExecuteCode(QStringLiteral("a\r\nb\rc\nd\r\n"));
    a->SetOnUpdateEnabled(true);
    TSendPlugInItem* b = plugIn.Items().Add();
    b->SetCaption(QStringLiteral("Sub menu"));
    b->SetOnExecuteEnabled(true); // masked: b has sub items
    b->SetOnUpdateEnabled(true);
    b->SetOnUpdateCode(QStringLiteral("AItem.Visible = False"));
    TSendPlugInItem* quiet = b->Items().Add();
    quiet->Items().Add()->SetOnExecuteEnabled(true);

    EXPECT_EQ(plugIn.GetScriptText(),
              QStringLiteral("'Plugin Global Script Code Section Begin\n\n"
                             "\r\nDim x\r\nx = 1"
                             "\n\n'Plugin Global Script Code Section End\n\n"
                             "'Menu Item Event Script Code Section Begin\n\n"
                             "'Events for Menu Item #0 - Caption: \"Say \"hi\"\"\n"
                             "Sub OnExecute_Item0()\n\ta\r\n\tb\r\n\tc\r\n\td\r\nEnd Sub\n\n"
                             "Sub OnUpdate_Item0(AItem)\nEnd Sub\n\n"
                             "'Events for Menu Item #1 - Caption: \"Sub menu\"\n"
                             "Sub OnUpdate_Item1(AItem)\n\tAItem.Visible = False\r\nEnd Sub\n\n"
                             "'Events for Menu Item #3 - Caption: \"\"\n"
                             "Sub OnExecute_Item3()\nEnd Sub\n\n"
                             "\n\n'Menu Item Event Script Code Section End"));
    EXPECT_EQ(b->GetScriptText(),
              QStringLiteral("'Events for Menu Item #1 - Caption: \"Sub menu\"\n"
                             "Sub OnUpdate_Item1(AItem)\n\tAItem.Visible = False\r\nEnd Sub\n\n"
                             "'Events for Menu Item #3 - Caption: \"\"\n"
                             "Sub OnExecute_Item3()\nEnd Sub\n\n"));
    EXPECT_EQ(b->Items().GetScriptText(),
              QStringLiteral("'Events for Menu Item #3 - Caption: \"\"\n"
                             "Sub OnExecute_Item3()\nEnd Sub\n\n"));
}

TEST(ScriptText, BodiesWithAndWithoutAFinalBreakMatch) {
    const QString bodies[] = {QStringLiteral("Beep"), QStringLiteral("Beep\r\n"),
                              QStringLiteral("Beep\n"), QStringLiteral("Beep\r")};
    for (const QString& body : bodies) {
        TSendPlugIn plugIn;
        TSendPlugInItem* item = plugIn.Items().Add();
        item->SetOnExecuteEnabled(true);
        item->SetOnExecuteCode(body);
        EXPECT_EQ(item->GetScriptText(),
                  QStringLiteral("'Events for Menu Item #0 - Caption: \"\"\n"
                                 "Sub OnExecute_Item0()\n\tBeep\r\nEnd Sub\n\n"));
    }
    // Empty lines inside a body stay lines of their own.
    TSendPlugIn plugIn;
    TSendPlugInItem* item = plugIn.Items().Add();
    item->SetOnExecuteEnabled(true);
    item->SetOnExecuteCode(QStringLiteral("\r\n\n\rx"));
    EXPECT_EQ(item->GetScriptText(),
              QStringLiteral("'Events for Menu Item #0 - Caption: \"\"\n"
                             "Sub OnExecute_Item0()\n\t\r\n\t\r\n\t\r\n\tx\r\nEnd Sub\n\n"));
}
