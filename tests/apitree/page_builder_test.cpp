// SPDX-License-Identifier: GPL-3.0-or-later
// The description pages of every node kind, and when the pane renders them.

#include "apitree/scripting_pane.h"
#include "qt_print.h"
#include "test_support.h"

#include <QTest>

#include <gtest/gtest.h>

namespace rv::apitree::test {
namespace {

class PageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pane.OpenDatabase(FixtureDatabase())); }
    QString page(const QString& path) {
        TAPINode* node = NodeAt(pane.TreeView_Data(), path);
        EXPECT_NE(node, nullptr) << path.toStdString();
        return pane.BuildPage(node);
    }

    PrompterScope prompts;
    TForm_APITree pane;
};

QString html(const QString& body) {
    return QStringLiteral("<HTML><BODY>") + body + QStringLiteral("</BODY></HTML>");
}

TEST(WrapInTags, OpensInOrderAndClosesInReverse) {
    EXPECT_EQ(WrapInTags(QStringLiteral("x"), {}), QStringLiteral("x"));
    EXPECT_EQ(WrapInTags(QStringLiteral("x"), {QStringLiteral("P"), QStringLiteral("B")}),
              QStringLiteral("<P><B>x</B></P>"));
    EXPECT_EQ(FormatAndWrap(QStringLiteral("%s = %d"), {QStringLiteral("a"), QStringLiteral("1")},
                            {QStringLiteral("I")}),
              QStringLiteral("<I>a = 1</I>"));
}

TEST_F(PageTest, EveryKindHasItsBody) {
    const QString nbsp8 = QStringLiteral("&nbsp;").repeated(8);
    const std::pair<const char*, QString> cases[] = {
        {"Zed", QStringLiteral("<P>Library: <B>Zed</B></P><P>Zed library.</P>")},
        {"Alpha", QStringLiteral("<P>Library: <B>Alpha</B></P>")},
        {"Zed/Objects",
         QStringLiteral("<P>The following <B>Objects</B> are defined in the <B>Zed</B> library.</P>"
                        "Widget<BR>")},
        {"Zed/Enums", QStringLiteral("<P>The following <B>Enumerations</B> are defined in the "
                                     "<B>Zed</B> library.</P>Colour<BR>Empty<BR>")},
        {"Zed/Interfaces", QStringLiteral("<P>The following <B>Interfaces</B> are defined in the "
                                          "<B>Zed</B> library.</P>IBase<BR>IChild<BR>ISecret<BR>")},
        {"Zed/Objects/Widget/Properties",
         QStringLiteral("<P>Below this node are the properties of the <B>Widget</B> object.</P>")},
        {"Zed/Interfaces/IChild/Methods",
         QStringLiteral("<P>Below this node are the methods of the <B>IChild</B> interface.</P>")},
        {"Zed/Objects/Widget/Methods/Parent/Return Type/IBase/Methods",
         QStringLiteral("<P>Below this node are the methods of the <B>IBase</B> interface.</P>")},
        {"Zed/Objects/Widget",
         QStringLiteral("<P>Object: <B>Widget</B><BR>Class String: <B>Zed.Widget</B></P><P>A "
                        "widget.</P>")},
        {"Zed/Interfaces/IBase",
         QStringLiteral(
             "<P><B>Interface: IBase<BR>Parent Interface: IDispatch</B></P><P>Base.</P>")},
        {"Zed/Interfaces/IChild",
         QStringLiteral("<P><B>Interface: IChild<BR>Parent Interface: IBase</B></P>")},
        {"Zed/Enums/Empty",
         QStringLiteral("<P>Enumeration: <B>Empty</B></P><P></P><B><I><DL><DT>Function/Property "
                        "Type For:</I></B><B><I><DT><DT>Parameter For:</I></B></DL>")},
        {"Zed/Objects/Widget/Properties/Tint",
         QStringLiteral("<P>S.</P><P><B>property</B> IChild.<B>Tint</B> : <B>Colour</B>") + nbsp8 +
             QStringLiteral("<I>readwrite</I></P><P>D.</P>")},
        {"Zed/Objects/Widget/Properties/Size",
         QStringLiteral("<P><B>property</B> IBase.<B>Size</B> : <B>Long</B>") + nbsp8 +
             QStringLiteral("<I>readonly</I></P>")},
        // void in any letter case: no return part; no parameters: empty parentheses
        {"Zed/Objects/Widget/Methods/Paint",
         QStringLiteral("<P>Paints.</P><P><B>procedure</B> IBase.<B>Paint(</B><B>)</B></P>"
                        "<B>Parameters:</B>")},
        {"Zed/Objects/Widget/Methods/Mix",
         QStringLiteral("<P><B>method</B> IChild.<B>Mix(</B><B>)</B></P><B>Parameters:</B>")},
        {"Zed/Objects/Widget/Methods/Area",
         QStringLiteral(
             "<P>Short.</P><P><B>function</B> IChild.<B>Area(</B>Width, Height, <B>var</B> Value, "
             "Scale, Spare, <B>var</B> Copy, <B>out</B> Back, <B>out</B> Result<B>) : Long</B></P>"
             "<B>Parameters:</B>"
             "<BLOCKQUOTE> <I>Width</I> : <B>Long</B> <BLOCKQUOTE>The "
             "width.</BLOCKQUOTE></BLOCKQUOTE>"
             "<BLOCKQUOTE> <B>optional</B> <I>Height</I> : <B>Long</B> Default = "
             "1<BLOCKQUOTE></BLOCKQUOTE></BLOCKQUOTE>"
             "<BLOCKQUOTE> <B>optional</B> <B>var</B>  <I>Value</I> : <B>Variant</B> Default = "
             "0<BLOCKQUOTE></BLOCKQUOTE></BLOCKQUOTE>"
             "<BLOCKQUOTE> <I>Scale</I> : <B>Long</B> <BLOCKQUOTE></BLOCKQUOTE></BLOCKQUOTE>"
             "<BLOCKQUOTE> <B>optional</B> <I>Spare</I> : <B>Long</B> "
             "<BLOCKQUOTE></BLOCKQUOTE></BLOCKQUOTE>"
             "<BLOCKQUOTE> <B>var</B>  <I>Copy</I> : <B>Variant</B> "
             "<BLOCKQUOTE></BLOCKQUOTE></BLOCKQUOTE>"
             "<BLOCKQUOTE> <B>out</B> <I>Back</I> : <B>String</B> "
             "<BLOCKQUOTE></BLOCKQUOTE></BLOCKQUOTE>"
             "<BLOCKQUOTE> <B>optional</B> <B>out</B> <I>Result</I> : <B>String</B> "
             "<BLOCKQUOTE></BLOCKQUOTE></BLOCKQUOTE>"
             "<P>Long.</P>")},
    };
    for (const auto& [path, body] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(page(QString::fromUtf8(path)).toStdString(), html(body).toStdString());
    }
    for (const char* detail :
         {"Zed/Objects/Widget/Methods/Area/Parameters",
          "Zed/Objects/Widget/Methods/Area/Parameters/Width : Long", "Zed/Enums/Colour/Red = 2"})
        EXPECT_EQ(page(QString::fromUtf8(detail)), QString()) << detail;
    EXPECT_EQ(pane.BuildPage(nullptr), QString());
}

TEST_F(PageTest, AnEnumerationListsItsUsersOncePerUse) {
    const QString body = page(QStringLiteral("Zed/Enums/Colour"));
    const QString head = QStringLiteral(
        "<HTML><BODY><P>Enumeration: <B>Colour</B></P><P><P>Colours.</P></P><B><I><DL><DT>"
        "Function/Property Type For:</I></B>");
    EXPECT_TRUE(body.startsWith(head)) << body.toStdString();
    const QString users = body.mid(head.size());
    const qsizetype split = users.indexOf(QStringLiteral("<B><I><DT><DT>Parameter For:</I></B>"));
    ASSERT_GT(split, 0);
    const QString returned = users.left(split);
    EXPECT_TRUE(returned.contains(QStringLiteral("<DD><B>property</B> IChild.Tint")));
    EXPECT_TRUE(returned.contains(QStringLiteral("<DD><B>procedure</B> IChild.Recolour")));
    EXPECT_TRUE(
        users.endsWith(QStringLiteral("Parameter For:</I></B>"
                                      "<DD><B>procedure</B> IChild.Recolour"
                                      "<DD><B>procedure</B> IChild.Recolour</DL></BODY></HTML>")));
}

TEST_F(PageTest, TheSelectionSettlesOnTheMemberOrEnumerationAbove) {
    TDescriptionBrowser browser;
    pane.SetWebBrowser(&browser);
    QTreeWidget* tree = pane.TreeView_Data();
    TAPINode* area = NodeAt(tree, QStringLiteral("Zed/Objects/Widget/Methods/Area"));
    pane.TreeView_DataChange(area);
    EXPECT_EQ(pane.LastPageNode(), area);
    const int queries = pane.Database().QueryCount();
    for (const char* detail :
         {"Parameters", "Parameters/Width : Long", "Return Type", "Return Type/Long"}) {
        pane.TreeView_DataChange(NodeAt(tree, QStringLiteral("Zed/Objects/Widget/Methods/Area/") +
                                                  QString::fromUtf8(detail)));
        EXPECT_EQ(pane.LastPageNode(), area) << detail;
    }
    EXPECT_EQ(pane.Database().QueryCount(), queries); // the page was not built again
    TAPINode* mix = NodeAt(tree, QStringLiteral("Zed/Objects/Widget/Methods/Mix"));
    pane.TreeView_DataChange(mix);
    EXPECT_EQ(pane.LastPageNode(), mix);
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("IChild.Mix()")));
}

TEST_F(PageTest, ThePageFollowsTheSelectionAfterTheChangeDelay) {
    TDescriptionBrowser browser;
    pane.SetWebBrowser(&browser);
    QTreeWidget* tree = pane.TreeView_Data();
    TAPINode* widget = NodeAt(tree, QStringLiteral("Zed/Objects/Widget"), false);
    tree->setCurrentItem(widget);
    EXPECT_NE(pane.LastPageNode(), widget);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.LastPageNode() == widget; },
                                10 * TForm_APITree::ChangeDelay));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Class String: Zed.Widget")));
}

TEST_F(PageTest, AttachingRendersTheSelectionAfreshAndDetachingKeepsThePage) {
    QTreeWidget* tree = pane.TreeView_Data();
    TAPINode* widget = NodeAt(tree, QStringLiteral("Zed/Objects/Widget"), false);
    tree->setCurrentItem(widget);
    pane.TreeView_DataChange(widget); // while detached: only remembered
    EXPECT_EQ(pane.LastPageNode(), widget);
    TDescriptionBrowser browser;
    pane.SetWebBrowser(&browser);
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Object: Widget")));
    pane.SetWebBrowser(nullptr);
    pane.TreeView_DataChange(NodeAt(tree, QStringLiteral("Zed"), false));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Object: Widget")));
    EXPECT_EQ(pane.WebBrowser(), nullptr);
}

TEST(DescriptionBrowser, LoadsNothingFromOutside) {
    TDescriptionBrowser browser;
    for (const char* url : {"http://example.com/a.png", "file:///etc/passwd", "qrc:/x.png"})
        EXPECT_FALSE(
            browser.loadResource(QTextDocument::ImageResource, QUrl(QString::fromUtf8(url)))
                .isValid())
            << url;
    EXPECT_FALSE(browser.openLinks());
}

} // namespace
} // namespace rv::apitree::test
