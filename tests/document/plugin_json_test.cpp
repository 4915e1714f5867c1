#include "document/plugin_json.h"
#include "test_support.h"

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
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { plugInFromJson(c.json); }), QString::fromUtf8(c.message)) << c.json;
    EXPECT_TRUE(errorOf([] { plugInFromJson("{"); }).startsWith(u"Invalid JSON at offset"));
}
