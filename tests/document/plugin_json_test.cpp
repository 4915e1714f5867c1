// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/picture_image.h"
#include "document/plugin_json.h"
#include "test_support.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace rv;
using rv::test::errorOf;

TEST(PlugInJson, BuildOfADumpGivesTheSamePlugIn) {
    const auto plugIn = rv::test::richPlugIn();
    const QByteArray json = plugInToJson(*plugIn);
    const auto built = plugInFromJson(json);
    EXPECT_EQ(plugInToJson(*built), json);
    EXPECT_EQ(built->SaveToBytes(), plugIn->SaveToBytes());

    const QJsonObject object = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(object.value(u"VerBuild").toInt(), 70000);
    EXPECT_EQ(object.value(u"Images").toArray().size(), 2);
    // OnExecuteEnabled as the file stores it: false for the submenu item.
    EXPECT_FALSE(
        object.value(u"Items").toArray()[1].toObject().value(u"OnExecuteEnabled").toBool());
}

TEST(PlugInJson, MissingPropertiesTakeTheirValuesAtCreation) {
    const auto plugIn = plugInFromJson(R"({"PlugInName": "Tiny", "Items": [{"Caption": "One"}]})");
    EXPECT_EQ(plugIn->PlugInName(), QStringLiteral("Tiny"));
    EXPECT_EQ(plugIn->VerMajor(), 1);
    EXPECT_EQ(plugIn->PlugInID().size(), 38);
    EXPECT_EQ(plugIn->Items()[0]->ImageIndex(), -1);
}

TEST(PlugInJson, WrongPropertiesAreNamed) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"Bogus": 1})", "Property Bogus does not exist"},
        {R"({"Items": [{"Caption": "a", "Nope": true}]})", "Property Items[0].Nope does not exist"},
        {R"({"Items": [{}, {"Caption": 5}]})",
         "Invalid value of property Items[1].Caption: expected a string"},
        {R"({"Items": [{"Items": [{"GroupEnd": 1}]}]})",
         "Invalid value of property Items[0].Items[0].GroupEnd: expected true or false"},
        {R"({"VerMajor": 1.5})", "Invalid value of property VerMajor: expected a 32-bit integer"},
        {R"({"VerMinor": 3000000000})",
         "Invalid value of property VerMinor: expected a 32-bit integer"},
        {R"({"Items": [{"ShortCut": 65536}]})",
         "Invalid value of property Items[0].ShortCut: expected an integer from 0 to 65535"},
        {R"({"PlugInID": "{nope}"})",
         "Invalid value of property PlugInID: expected a plug-in ID in braces"},
        {R"({"Items": {}})", "Invalid value of property Items: expected an array of items"},
        {R"({"Images": ["not a picture"]})",
         "Invalid value of property Images[0]: expected a PNG picture in base64"},
        {R"([1, 2])", "Invalid JSON: the plug-in must be an object"},
        // What JSON does not allow inside strings, though Qt's reader takes it.
        {R"({"PlugInName": "\x41"})",
         "Invalid JSON at offset 16: invalid escape sequence in a string"},
        {R"({"PlugInName": "\u00G1"})", "Invalid JSON at offset 20: invalid escape sequence"},
        {"{\"PlugInName\": \"a\x01\"}", "Invalid JSON at offset 17: control character in a string"},
        {"{\"Pl\tugInName\": \"a\"}", "Invalid JSON at offset 4: control character in a string"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { plugInFromJson(c.json); }), QString::fromUtf8(c.message)) << c.json;
    EXPECT_TRUE(errorOf([] { plugInFromJson("{"); }).startsWith(u"Invalid JSON at offset"));
}

TEST(PlugInJson, EscapesJsonHasAreTaken) {
    const auto plugIn = plugInFromJson(R"({"PlugInName": "\"\\\/\b\f\n\r\t\u00e9\u00C9"})");
    EXPECT_EQ(plugIn->PlugInName(), QStringLiteral("\"\\/\b\f\n\r\t\u00e9\u00c9"));
}

TEST(PlugInJson, EchoedInputIsShortened) {
    const QString key(10'000'000, u'k');
    const QString message =
        errorOf([&] { plugInFromJson(QStringLiteral("{\"%1\": 1}").arg(key).toUtf8()); });
    EXPECT_EQ(
        message,
        QStringLiteral("Property %1\u2026 (10000000 characters) does not exist").arg(key.left(80)));
}

namespace {

// A plug-in whose items nest `depth` levels deep, one item on each level.
std::unique_ptr<TSendPlugIn> nested(int depth) {
    auto plugIn = std::make_unique<TSendPlugIn>();
    TSendPlugInItems* items = &plugIn->Items();
    for (int level = 1; level <= depth; ++level) {
        TSendPlugInItem* item = items->Add();
        item->SetCaption(QStringLiteral("Level %1").arg(level));
        items = &item->Items();
    }
    return plugIn;
}

} // namespace

// Every tree a file may hold converts to JSON and back; one level more fails both ways with
// a short message.
TEST(PlugInJson, FileAndJsonAgreeOnTheDeepestTree) {
    const int deepest = kMaxItemDepth - 1;
    const auto atLimit = nested(deepest);
    TSendPlugIn loaded;
    loaded.LoadFromBytes(atLimit->SaveToBytes());
    const auto built = plugInFromJson(plugInToJson(loaded));
    EXPECT_EQ(built->SaveToBytes(), atLimit->SaveToBytes());
    EXPECT_EQ(built->Items().TotalCount(), deepest);

    const auto beyond = nested(deepest + 1);
    const QString fileError = errorOf([&] { TSendPlugIn().LoadFromBytes(beyond->SaveToBytes()); });
    EXPECT_EQ(fileError, QStringLiteral("Error reading TSendPlugIn.Items: Error reading "
                                        "TSendPlugInItem.Items: The items nest too deep: at "
                                        "most 511 levels are read"));
    const QString jsonError = errorOf([&] { plugInFromJson(plugInToJson(*beyond)); });
    EXPECT_TRUE(jsonError.startsWith(u"Invalid JSON at offset") ||
                jsonError == u"The items nest too deep: at most 511 levels are read")
        << jsonError.toStdString();
    EXPECT_LT(jsonError.size(), 200);
}

// Menus show 16 by 16 pictures: a build takes no other size, as the editor adds none.
TEST(PlugInJson, PicturesAreSixteenBySixteen) {
    const auto jsonWith = [](const std::vector<QSize>& sizes) {
        TSendPlugIn plugIn;
        QJsonArray images;
        for (const QSize size : sizes) {
            TSendPlugIn one;
            one.Images().SetSize(size.width(), size.height());
            QImage picture(size, QImage::Format_ARGB32);
            picture.fill(qRgb(10, 20, 30));
            one.Images().Add(pictureOf(picture));
            images.append(QJsonDocument::fromJson(plugInToJson(one)).object().value(u"Images")[0]);
        }
        QJsonObject json = QJsonDocument::fromJson(plugInToJson(plugIn)).object();
        json.insert(u"Images", images);
        return QJsonDocument(json).toJson();
    };
    const struct {
        std::vector<QSize> sizes;
        const char* error;
    } cases[] = {
        {{QSize(16, 16), QSize(16, 16)}, "(no error)"},
        {{QSize(17, 16)},
         "Invalid value of property Images[0]: the picture is 17 by 16; menu pictures are 16 by "
         "16"},
        {{QSize(8, 12), QSize(8, 12)},
         "Invalid value of property Images[0]: the picture is 8 by 12; menu pictures are 16 by "
         "16"},
        {{QSize(16, 16), QSize(16, 15)},
         "Invalid value of property Images[1]: the picture is 16 by 15, not 16 by 16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const QByteArray json = jsonWith(c.sizes);
        EXPECT_EQ(errorOf([&] { plugInFromJson(json); }), QString::fromUtf8(c.error));
    }
}
