// SPDX-License-Identifier: GPL-3.0-or-later
// The object model tree over the fixture database: captions, images and children of every node
// kind, lazy filling, selection and copying.

#include "apitree/scripting_pane.h"
#include "controls/xp_popup_menu.h"
#include "qt_print.h"
#include "test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <QLabel>

#include <gtest/gtest.h>

namespace rv::apitree::test {
namespace {

class ApiTreeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pane.OpenDatabase(FixtureDatabase())); }
    TAPINode* at(const QString& path) { return NodeAt(pane.TreeView_Data(), path); }

    PrompterScope prompts;
    TForm_APITree pane;
};

struct NodeCase {
    const char* path;
    TAPINodeKind kind;
    int image;
    QStringList children;
};

TEST_F(ApiTreeTest, EveryKindHasItsCaptionImageAndChildren) {
    const NodeCase cases[] = {
        {"Alpha", nkLibrary, 0, {"Objects", "Enums", "Interfaces"}},
        {"Zed/Objects", nkObjects, 1, {"Widget"}},
        {"Zed/Enums", nkEnums, 2, {"Colour", "Empty"}},
        {"Zed/Interfaces", nkInterfaces, 3, {"IBase", "IChild", "ISecret"}},
        {"Zed/Objects/Widget", nkCoClass, 1, {"Properties", "Methods"}},
        {"Zed/Interfaces/IBase", nkInterface, 3, {"Properties", "Methods"}},
        // inherited members mixed in by name; hidden ones never show
        {"Zed/Objects/Widget/Methods",
         nkMethods,
         4,
         {"Area", "Mix", "Paint", "Parent", "Recolour"}},
        {"Zed/Objects/Widget/Properties",
         nkProperties,
         7,
         {"Cell", "Owner", "Size", "Style", "Tint"}},
        {"Zed/Enums/Colour", nkEnum, 2, {"Blue = -1", "Green = 0", "Red = 2"}},
        {"Zed/Enums/Empty", nkEnum, 2, {}},
        {"Zed/Objects/Widget/Methods/Area", nkMethod, 6, {"Parameters", "Return Type"}},
        {"Zed/Objects/Widget/Methods/Mix", nkMethod, 4, {"Parameters (None)", "Return Type"}},
        {"Zed/Objects/Widget/Methods/Paint", nkMethod, 5, {"Parameters (None)", "Return Type"}},
        {"Zed/Objects/Widget/Methods/Mix/Return Type", nkDetail, 18, {"Void"}},
        {"Zed/Objects/Widget/Methods/Mix/Return Type/Void", nkDetail, 19, {}},
        {"Zed/Objects/Widget/Methods/Recolour/Return Type/Colour",
         nkDetail,
         2,
         {"Blue = -1", "Green = 0", "Red = 2"}},
        {"Zed/Objects/Widget/Methods/Parent/Return Type/IBase",
         nkDetail,
         3,
         {"Properties", "Methods"}},
        {"Zed/Objects/Widget/Methods/Parent/Return Type/IBase/Methods", nkMethods, 4, {"Paint"}},
        {"Zed/Objects/Widget/Properties/Tint", nkProperty, 8, {"Colour"}},
        {"Zed/Objects/Widget/Properties/Size", nkProperty, 9, {"Long  (read only)"}},
        {"Zed/Objects/Widget/Properties/Style", nkProperty, 10, {"String  (write only)"}},
        {"Zed/Objects/Widget/Properties/Cell", nkProperty, 7, {"Parameters", "Variant"}},
        {"Zed/Objects/Widget/Properties/Cell/Parameters", nkDetail, 20, {"Row : Long"}},
        {"Zed/Objects/Widget/Properties/Owner/IBase  (read only)",
         nkDetail,
         3,
         {"Properties", "Methods"}},
        {"Zed/Enums/Colour/Green = 0", nkDetail, 17, {}},
    };
    for (const NodeCase& c : cases) {
        SCOPED_TRACE(c.path);
        TAPINode* node = at(QString::fromUtf8(c.path));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Kind(), c.kind);
        EXPECT_EQ(node->ImageIndex(), c.image);
        EXPECT_EQ(ChildCaptions(node), c.children);
    }
}

TEST_F(ApiTreeTest, ParametersComeInOrderWithTheirQualifiersAndImages) {
    TAPINode* header = at(QStringLiteral("Zed/Objects/Widget/Methods/Area/Parameters"));
    ASSERT_NE(header, nullptr);
    const std::pair<QString, int> expected[] = {
        {QStringLiteral("Width : Long"), 11},
        {QStringLiteral("Height : Long [optional  Default=1]"), 12},
        {QStringLiteral("Value : Variant [optional var Default=0]"), 14},
        {QStringLiteral("Scale : Long [Default=2]"), 11},
        {QStringLiteral("Spare : Long [optional]"), 12},
        {QStringLiteral("Copy : Variant [var]"), 13},
        {QStringLiteral("Back : String [out]"), 15},
        {QStringLiteral("Result : String [optional out]"), 16},
    };
    ASSERT_EQ(header->childCount(), int(std::size(expected)));
    for (int i = 0; i < header->childCount(); ++i) {
        EXPECT_EQ(header->Child(i)->Caption(), expected[i].first);
        EXPECT_EQ(header->Child(i)->ImageIndex(), expected[i].second);
        EXPECT_EQ(header->Child(i)->Kind(), nkParameter);
    }
}

TEST_F(ApiTreeTest, TopLevelsAreReadAtOpenAndTheFirstLibrarySelected) {
    QTreeWidget* tree = pane.TreeView_Data();
    EXPECT_EQ(ChildCaptions(tree->invisibleRootItem()), QStringList({"Alpha", "Zed"}));
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    TAPINode* zed = NodeAt(tree, QStringLiteral("Zed"), false);
    EXPECT_TRUE(zed->isExpanded());
    EXPECT_TRUE(zed->Child(0)->isExpanded());  // Objects
    EXPECT_FALSE(zed->Child(1)->isExpanded()); // Enums
    EXPECT_FALSE(zed->Child(2)->isExpanded()); // Interfaces
    // One query for the libraries and three per library.
    EXPECT_EQ(pane.Database().QueryCount(), 1 + 3 * 2);
    // Unread levels wait behind placeholders.
    TAPINode* methods = NodeAt(tree, QStringLiteral("Zed/Objects/Widget/Methods"), false);
    ASSERT_EQ(methods->childCount(), 1);
    EXPECT_TRUE(methods->Child(0)->IsPlaceholder());
    EXPECT_EQ(methods->Child(0)->Data(), fcMethods);
}

TEST_F(ApiTreeTest, ExpandingAMethodOpensItsHeadersAndKeepsItSelected) {
    TAPINode* area = at(QStringLiteral("Zed/Objects/Widget/Methods/Area"));
    EXPECT_TRUE(area->isExpanded());
    EXPECT_TRUE(area->Child(0)->isExpanded());
    EXPECT_TRUE(area->Child(1)->isExpanded());
    EXPECT_EQ(pane.TreeView_Data()->currentItem(), area);
    // A property's interface type opens; a property without parameters has no header.
    TAPINode* owner = at(QStringLiteral("Zed/Objects/Widget/Properties/Owner"));
    EXPECT_TRUE(owner->Child(0)->isExpanded());
    EXPECT_EQ(pane.TreeView_Data()->currentItem(), owner);
}

TEST_F(ApiTreeTest, ExpandingASecondTimeReadsNothing) {
    TAPINode* widget = at(QStringLiteral("Zed/Objects/Widget"));
    for (const char* group : {"Methods", "Properties"}) {
        TAPINode* node = NodeAt(pane.TreeView_Data(),
                                QStringLiteral("Zed/Objects/Widget/") + QString::fromUtf8(group));
        for (int i = 0; i < node->childCount(); ++i)
            node->child(i)->setExpanded(true);
    }
    const int queries = pane.Database().QueryCount();
    const QString before = ChildCaptions(widget).join(u'|');
    for (TAPINode* node : {at(QStringLiteral("Zed/Objects/Widget/Methods")),
                           at(QStringLiteral("Zed/Objects/Widget/Methods/Area"))}) {
        node->setExpanded(false);
        node->setExpanded(true);
    }
    EXPECT_EQ(pane.Database().QueryCount(), queries);
    EXPECT_EQ(ChildCaptions(widget).join(u'|'), before);
}

TEST_F(ApiTreeTest, AncestorListRunsFromTheInterfaceOutward) {
    const int child = at(QStringLiteral("Zed/Interfaces/IChild"))->Data();
    const int base = at(QStringLiteral("Zed/Interfaces/IBase"))->Data();
    EXPECT_EQ(pane.GetAncestorList(child), QStringLiteral("%1,%2").arg(child).arg(base));
    EXPECT_EQ(pane.GetAncestorList(base), QString::number(base));
}

TEST_F(ApiTreeTest, CopyPutsTheSelectedCaptionsInSelectionOrder) {
    QTreeWidget* tree = pane.TreeView_Data();
    TAPINode* methods = at(QStringLiteral("Zed/Objects/Widget/Methods"));
    tree->setCurrentItem(methods->child(2));
    methods->child(0)->setSelected(true);
    methods->child(4)->setSelected(true);
    pane.MenuItem_Copy()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Paint\r\nArea\r\nRecolour"));

    tree->clearSelection();
    pane.MenuItem_CopyClick();
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
}

TEST_F(ApiTreeTest, OnlySiblingsCanBeSelectedTogether) {
    QTreeWidget* tree = pane.TreeView_Data();
    TAPINode* methods = at(QStringLiteral("Zed/Objects/Widget/Methods"));
    tree->setCurrentItem(methods->child(0));
    at(QStringLiteral("Zed/Objects/Widget"))->setSelected(true);
    methods->child(1)->setSelected(true);
    EXPECT_EQ(pane.SelectedCaptions(), QStringLiteral("Area\r\nMix"));
    const QList<QAction*> menu = pane.PopupMenu_TreeView()->actions();
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu[0]->text(), QStringLiteral("Copy to Clipboard"));
    EXPECT_EQ(menu[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

TEST_F(ApiTreeTest, SearchFindsMembersAcrossLibrariesAndShowsTheirPages) {
    pane.SearchField()->setText(QStringLiteral("a"));
    QStringList found = ChildCaptions(pane.SearchResults()->invisibleRootItem());
    // Those starting with the text first; interfaces too; hidden members never.
    EXPECT_EQ(found, QStringList({"IChild.Area", "IBase", "IBase.Paint", "IChild.Parent"}));
    // Interfaces are found by name too; a search without matches says so.
    pane.SearchField()->setText(QStringLiteral("ichi"));
    found = ChildCaptions(pane.SearchResults()->invisibleRootItem());
    EXPECT_TRUE(found.contains(QStringLiteral("IChild"))) << found.join(u',').toStdString();
    pane.SearchField()->setText(QStringLiteral("zzz"));
    auto* none = pane.findChild<QLabel*>(QStringLiteral("NoSearchResults"));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isVisibleTo(&pane));
    EXPECT_EQ(none->text(), QStringLiteral("No member or interface matches \"zzz\"."));
    pane.SearchField()->setText(QStringLiteral("whisp"));
    found = ChildCaptions(pane.SearchResults()->invisibleRootItem());
    EXPECT_EQ(found, QStringList({"ISecret.Whisper"}));
    TDescriptionBrowser browser;
    pane.SetWebBrowser(&browser);
    pane.SearchResults()->setCurrentItem(pane.SearchResults()->topLevelItem(0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.LastPageNode() != nullptr; }, 2000));
    EXPECT_TRUE(browser.toHtml().contains(QStringLiteral("Whisper")));
    pane.SearchField()->clear();
    EXPECT_EQ(pane.LastPageNode(), nullptr);
    EXPECT_TRUE(pane.TreeView_Data()->isVisibleTo(&pane));
}

} // namespace
} // namespace rv::apitree::test
