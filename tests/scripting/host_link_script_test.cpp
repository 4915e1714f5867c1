// SPDX-License-Identifier: GPL-3.0-or-later
// Plug-in code drives Rivelin: a VBScript run in the engine's script host, with the host
// link's object added as "Rivelin" with its members global, as the editor adds it.

#include "host_link_fixture.h"

#include "scripting/host_link.h"
#include "vbscript/script_host.h"

namespace rv::scripting {
namespace {

class HostLinkScriptTest : public testing::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        link = std::make_unique<HostLink>();
        host = std::make_unique<vbs::ScriptHost>();
        host->setLanguage(QStringLiteral("VBScript"));
        host->addObject(QStringLiteral("Rivelin"), link->scriptObject(), true);
    }
    void TearDown() override {
        host.reset();
        link.reset();
        HostFixture::TearDown();
    }

    void run(const char* code) {
        try {
            host->addCode(QString::fromUtf8(code));
        } catch (const vbs::ScriptHostError&) {
            FAIL() << host->error().description.toStdString() << " on line " << host->error().line
                   << ": " << host->error().text.toStdString();
        }
    }
    QString value(const char* expression) {
        return host->eval(QString::fromUtf8(expression)).toString();
    }
    QVariant hostProperty(const char* name) {
        return testing::applicationProperty(QString::fromLatin1(name));
    }

    std::unique_ptr<HostLink> link;
    std::unique_ptr<vbs::ScriptHost> host;
};

TEST_F(HostLinkScriptTest, PropertiesReadAndWriteThroughBothNames) {
    run("Rivelin.StatusText = \"Sending\"\n"
        "StatusText = StatusText & \"...\"\n"
        "Visible = True\n"
        "folder = PlugInSettings.PlugInsFolder\n"
        "sameFolder = (folder = Rivelin.PlugInSettings.PlugInsFolder)\n"
        "Rivelin.WindowState = 2\n");
    EXPECT_EQ(hostProperty("StatusText").toString(), QStringLiteral("Sending..."));
    EXPECT_EQ(hostProperty("Visible").toBool(), true);
    EXPECT_EQ(hostProperty("WindowState").toInt(), 2);
    EXPECT_EQ(value("folder"), link->plugInsFolder());
    EXPECT_EQ(value("sameFolder"), QStringLiteral("True"));
    EXPECT_EQ(value("TypeName(Rivelin)"), QStringLiteral("Application"));
}

TEST_F(HostLinkScriptTest, MethodsChildObjectsAndCollections) {
    run("Set d = Documents.Add(\"Notes\", \"alpha beta\")\n"
        "d.SelStart = 6\n"
        "d.SelLength = 4\n"
        "n = Rivelin.Send(\"Mail\", ActiveDocument.SelText)\n"
        "Rivelin.Documents.Add \"Letter\", \"Dear\" & vbLf & \"Sir\"\n"
        "names = \"\"\n"
        "For Each doc In Rivelin.Documents\n"
        "  names = names & doc.Name & \";\"\n"
        "Next\n"
        "last = Documents(Documents.Count).Name\n"
        "byName = Rivelin.Documents(\"notes\").SelText\n"
        "lines = ActiveDocument.Lines\n"
        "firstDestination = Destinations(0)\n"
        "modifiedIsDate = (VarType(d.Modified) = vbDate)\n"
        "d.Close\n"
        "remaining = Documents.Count\n");
    EXPECT_EQ(value("n"), QStringLiteral("1"));
    EXPECT_EQ(value("names"), QStringLiteral("Notes;Letter;"));
    EXPECT_EQ(value("last"), QStringLiteral("Letter"));
    EXPECT_EQ(value("byName"), QStringLiteral("beta"));
    EXPECT_EQ(value("UBound(lines) & \":\" & lines(1)"), QStringLiteral("1:Sir"));
    EXPECT_EQ(value("firstDestination"), QStringLiteral("Clipboard"));
    EXPECT_EQ(value("modifiedIsDate"), QStringLiteral("True"));
    EXPECT_EQ(value("remaining"), QStringLiteral("1"));
}

TEST_F(HostLinkScriptTest, AMissingMemberIsAScriptErrorNamingIt) {
    EXPECT_THROW(host->addCode(QStringLiteral("x = 1\nRivelin.Explode 3\n")), vbs::ScriptHostError);
    EXPECT_EQ(host->error().number, 438);
    EXPECT_TRUE(host->error().description.contains(QStringLiteral("Explode")))
        << host->error().description.toStdString();
    EXPECT_EQ(host->error().line, 2);
}

TEST_F(HostLinkScriptTest, HostErrorsAreTrappable) {
    run("On Error Resume Next\n"
        "Set d = Documents(7)\n"
        "number = Err.Number\n"
        "description = Err.Description\n"
        "Err.Clear\n"
        "Send \"Moon\", \"x\"\n"
        "sendNumber = Err.Number\n");
    EXPECT_EQ(value("number"), QStringLiteral("9"));
    EXPECT_EQ(value("description"),
              QStringLiteral("There is no document 7; the numbers run from 1 to 0."));
    EXPECT_EQ(value("sendNumber"), QStringLiteral("5"));
}

} // namespace
} // namespace rv::scripting
