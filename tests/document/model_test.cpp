// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/picture_image.h"
#include "document/plugin_id.h"
#include "document/send_plugin.h"
#include "document/shortcut_keys.h"
#include "test_support.h"

#include <QImage>

using namespace rv;

namespace {

// Items A, B (with sub item B1 and B1's sub item B1a) and C.
struct Tree {
    TSendPlugIn plugIn;
    TSendPlugInItem* a;
    TSendPlugInItem* b;
    TSendPlugInItem* b1;
    TSendPlugInItem* b1a;
    TSendPlugInItem* c;

    Tree() {
        a = plugIn.Items().Add();
        b = plugIn.Items().Add();
        b1 = b->Items().Add();
        b1a = b1->Items().Add();
        c = plugIn.Items().Add();
        for (auto [item, caption] :
             {std::pair{a, "A"}, {b, "B"}, {b1, "B1"}, {b1a, "B1a"}, {c, "C"}})
            item->SetCaption(QString::fromLatin1(caption));
    }
};

} // namespace

TEST(PlugInModel, ValuesAtCreation) {
    TSendPlugIn plugIn;
    EXPECT_EQ(plugIn.VerMajor(), 1);
    EXPECT_EQ(plugIn.VerMinor(), 0);
    EXPECT_EQ(plugIn.VerRelease(), 0);
    EXPECT_EQ(plugIn.VerBuild(), 0);
    EXPECT_EQ(plugIn.Items().Count(), 0);
    EXPECT_EQ(plugIn.Images().Count(), 0);
    EXPECT_EQ(plugIn.PlugInID().size(), 38);
    EXPECT_TRUE(IsValidPlugInID(plugIn.PlugInID()));
    EXPECT_EQ(plugIn.PlugInID(), plugIn.PlugInID().toLower());
    EXPECT_NE(plugIn.PlugInID(), TSendPlugIn().PlugInID());
    EXPECT_TRUE(plugIn.IsModified());
    plugIn.MarkUnmodified();
    EXPECT_FALSE(plugIn.IsModified());

    const TSendPlugInItem* item = plugIn.Items().Add();
    EXPECT_EQ(item->ImageIndex(), -1);
    EXPECT_EQ(item->ShortCut(), 0);
    EXPECT_FALSE(item->GroupBegin() || item->GroupEnd() || item->OnExecuteEnabled() ||
                 item->OnUpdateEnabled());
}

TEST(PlugInModel, PlugInIdWriterKeepsOnlyValidIds) {
    const QString valid = QStringLiteral("{6B29FC40-CA47-1067-B31D-00DD010662DA}");
    const struct {
        QString written;
        bool taken;
    } cases[] = {
        {valid, true},
        {QStringLiteral("{6b29fc40-ca47-1067-b31d-00dd010662da}"), true},
        {valid.mid(1, 36), false},
        {valid + u' ', false},
        {QStringLiteral("{6B29FC40-CA47-1067-B31D-00DD010662DG}"), false},
        {QString(), false},
    };
    for (const auto& c : cases) {
        TSendPlugIn plugIn;
        const QString before = plugIn.PlugInID();
        plugIn.SetPlugInID(c.written);
        EXPECT_EQ(plugIn.PlugInID(), c.taken ? c.written.toLower() : before)
            << c.written.toStdString();
    }
}

TEST(PlugInModel, OnExecuteEnabledReadsFalseWhileTheItemHasSubItems) {
    TSendPlugIn plugIn;
    TSendPlugInItem* item = plugIn.Items().Add();
    item->SetOnExecuteEnabled(true);
    TSendPlugInItem* sub = item->Items().Add();
    EXPECT_FALSE(item->OnExecuteEnabled());

    TSendPlugIn copy;
    copy.LoadFromBytes(plugIn.SaveToBytes());

    sub->Free();
    EXPECT_TRUE(item->OnExecuteEnabled());
    copy.Items()[0]->Items()[0]->Free();
    EXPECT_FALSE(copy.Items()[0]->OnExecuteEnabled());
}

TEST(PlugInModel, ModifiedTestFollowsTheSerializedForm) {
    Tree tree;
    TSendPlugIn& plugIn = tree.plugIn;
    plugIn.MarkUnmodified();

    tree.a->SetCaption(QStringLiteral("Changed"));
    EXPECT_TRUE(plugIn.IsModified());
    tree.a->SetCaption(QStringLiteral("A"));
    EXPECT_FALSE(plugIn.IsModified());

    const std::function<void(Tree&)> changes[] = {
        [](Tree& t) { t.c->SetIndex(0); },
        [](Tree& t) {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            t.plugIn.Images().AddMasked(pictureOf(picture), qRgb(255, 0, 255));
        },
        [](Tree& t) { t.plugIn.SetFileNameSaved(QStringLiteral("x.rvplg")); },
    };
    for (const auto& change : changes) {
        Tree fresh;
        fresh.plugIn.MarkUnmodified();
        change(fresh);
        EXPECT_TRUE(fresh.plugIn.IsModified());
    }

    plugIn.MarkUnmodified();
    plugIn.FilePath = QStringLiteral("/somewhere/else.rvplg");
    plugIn.ShowErrors = true;
    plugIn.InContextMenu = true;
    EXPECT_FALSE(plugIn.IsModified());
}

TEST(PlugInModel, HandlerNumbersFollowTheCurrentTree) {
    Tree tree;
    const auto numbers = [&] {
        std::vector<int> result;
        for (const TSendPlugInItem* item : {tree.a, tree.b, tree.b1, tree.b1a, tree.c})
            result.push_back(item ? item->HandlerNumber() : -1);
        return result;
    };
    EXPECT_EQ(numbers(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(tree.b->LastDescendant(), tree.b1a);
    EXPECT_EQ(tree.c->LastDescendant(), tree.c);

    tree.c->SetIndex(1);
    EXPECT_EQ(numbers(), (std::vector<int>{0, 2, 3, 4, 1}));
    EXPECT_EQ(tree.b1->GetExecuteHandlerName(), QStringLiteral("OnExecute_Item3"));
    EXPECT_EQ(tree.b1->GetUpdateHandlerName(), QStringLiteral("OnUpdate_Item3"));

    tree.b1->Free();
    tree.b1 = tree.b1a = nullptr;
    EXPECT_EQ(tree.c->HandlerNumber(), 1);
    EXPECT_EQ(tree.b->HandlerNumber(), 2);
}

TEST(PlugInModel, PromoteAndDemoteMoveWholeSubTreesToTheEnd) {
    Tree tree;
    // Promote B1: it joins the top level at its end, not after B.
    tree.b1->SetCollection(&tree.plugIn.Items());
    EXPECT_EQ(tree.b1->Index(), 3);
    EXPECT_EQ(tree.b1->Parent(), nullptr);
    EXPECT_EQ(tree.b1->Items()[0], tree.b1a);
    EXPECT_EQ(tree.b1a->GetPlugIn(), &tree.plugIn);
    EXPECT_EQ(tree.b->Items().Count(), 0);

    // Demote C into the sub items of its previous sibling B.
    tree.c->SetCollection(&tree.b->Items());
    EXPECT_EQ(tree.c->Parent(), tree.b);
    EXPECT_EQ(tree.plugIn.Items().Count(), 3);

    EXPECT_EQ(rv::test::errorOf([&] { tree.b1->SetCollection(&tree.b1a->Items()); }),
              QStringLiteral("A menu item cannot become its own sub item"));
}

TEST(PlugInModel, AssignCopiesEverythingThroughTheFileForm) {
    const auto source = rv::test::richPlugIn();
    source->FilePath = QStringLiteral("/plug-ins/rich.rvplg");
    TSendPlugIn copy;
    copy.Assign(*source);
    EXPECT_EQ(copy.SaveToBytes(), source->SaveToBytes());
    EXPECT_EQ(copy.FilePath, source->FilePath);
    EXPECT_TRUE(copy.Images().SamePictures(source->Images()));

    TSendPlugIn other;
    TSendPlugInItem* target = other.Items().Add();
    target->Assign(*source->Items()[1]);
    EXPECT_EQ(target->Items().Count(), 3);
    EXPECT_EQ(target->Items()[2]->Items()[0]->Caption(), QStringLiteral("Deep"));
    EXPECT_EQ(target->OnUpdateCode(), source->Items()[1]->OnUpdateCode());
}

// The direct copy gives what the file-form copy gives, down to the stored bytes, including the
// values only a file carries (names, design positions, image list settings).
TEST(PlugInModel, CloneEqualsTheFileFormCopy) {
    const auto source = rv::test::richPlugIn();
    source->setObjectName(QStringLiteral("SendPlugIn1"));
    source->SetFileNameSaved(QStringLiteral("rich.rvplg"));
    source->DesignInfo = 0x00200010;
    source->FilePath = QStringLiteral("/plug-ins/rich.rvplg");
    source->Items()[1]->SetShortCut(0x2041);
    source->Items()[1]->SetOnExecuteEnabled(true); // hidden while the item has sub items
    source->Images().Name = QStringLiteral("ImageList1");
    source->Images().DesignInfo = 0x00080004;
    source->Images().Settings.BkColor = 0x00FF00;
    source->Images().Settings.Masked = false;

    TSendPlugIn fileCopy;
    fileCopy.Assign(*source);
    const auto clone = source->Clone();
    EXPECT_EQ(clone->SaveToBytes(), fileCopy.SaveToBytes());
    EXPECT_EQ(clone->SaveToBytes(), source->SaveToBytes());
    EXPECT_EQ(clone->objectName(), fileCopy.objectName());
    EXPECT_EQ(clone->PlugInID(), source->PlugInID());
    EXPECT_EQ(clone->DesignInfo, fileCopy.DesignInfo);
    EXPECT_EQ(clone->FilePath, fileCopy.FilePath);
    EXPECT_EQ(clone->GetScriptText(), fileCopy.GetScriptText());
    EXPECT_EQ(clone->Items()[1]->OnExecuteEnabled(), fileCopy.Items()[1]->OnExecuteEnabled());
    EXPECT_EQ(clone->Items().TotalCount(), fileCopy.Items().TotalCount());
    EXPECT_TRUE(clone->Images().SamePictures(fileCopy.Images()));
    EXPECT_EQ(clone->Images().Settings, fileCopy.Images().Settings);
    EXPECT_EQ(clone->parent(), nullptr);
    // Items belong to the copy's own tree.
    EXPECT_EQ(clone->Items()[1]->Items()[2]->Items()[0]->GetPlugIn(), clone.get());
    // The switch hidden by sub items is not carried over by either copy.
    clone->Items()[1]->Items().Clear();
    fileCopy.Items()[1]->Items().Clear();
    EXPECT_EQ(clone->Items()[1]->OnExecuteEnabled(), fileCopy.Items()[1]->OnExecuteEnabled());
}

TEST(PlugInModel, GetPlugInFindsTheRoot) {
    Tree tree;
    EXPECT_EQ(tree.b1a->GetPlugIn(), &tree.plugIn);
    EXPECT_EQ(tree.b1->Items().GetPlugIn(), &tree.plugIn);
    EXPECT_EQ(tree.b1a->Parent(), tree.b1);
    EXPECT_EQ(tree.a->Parent(), nullptr);
}

TEST(ShortCutKeys, VirtualKeysAndQtKeys) {
    const struct {
        TShortCut shortCut;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    } cases[] = {
        {0x404E, Qt::Key_N, Qt::ControlModifier, "Ctrl+N"},
        {0x2074, Qt::Key_F5, Qt::ShiftModifier, "Shift+F5"},
        {0xC02E, Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+Del"},
        {0x0031, Qt::Key_1, Qt::NoModifier, "1"},
        {0x4061, Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+Num+1"},
        {0x40BD, Qt::Key_Minus, Qt::ControlModifier, "Ctrl+-"},
        {0x406D, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+Num+-"},
        {0x20BC, Qt::Key_Less, Qt::ShiftModifier, "Shift+,"},
        {0x2031, Qt::Key_Exclam, Qt::ShiftModifier, "Shift+1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shortCutFromKey(c.qtKey, c.modifiers), c.shortCut) << c.text;
        EXPECT_EQ(shortCutText(c.shortCut), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(shortCutText(0), QString());
    EXPECT_EQ(shortCutFromKey(Qt::Key_unknown, Qt::NoModifier), 0);
}

// Every mapped key with every modifier comes back as the same value, so a shortcut stored by
// another writer shows and saves unchanged.
TEST(ShortCutKeys, EveryMappedKeyRoundTrips) {
    const std::vector<TShortCut> keys = mappedVirtualKeys();
    EXPECT_GE(keys.size(), 26u + 10 + 10 + 24 + 16 + 11 + 5);
    for (TShortCut key : keys)
        for (TShortCut modifiers : {0x0000, 0x2000, 0x4000, 0x8000, 0xE000}) {
            const TShortCut shortCut = TShortCut(key | modifiers);
            const QKeySequence sequence = keySequenceFromShortCut(shortCut);
            ASSERT_EQ(sequence.count(), 1) << std::hex << shortCut;
            EXPECT_EQ(shortCutFromKey(sequence[0].key(), sequence[0].keyboardModifiers()), shortCut)
                << std::hex << shortCut;
        }
}
