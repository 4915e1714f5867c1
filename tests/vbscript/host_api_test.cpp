#include "vbscript/script_host.h"

#include <gtest/gtest.h>

using namespace rv::vbs;

TEST(ScriptHost, LanguageAndModules) {
    ScriptHost host;
    EXPECT_EQ(host.timeout(), 10000);
    host.setLanguage(QStringLiteral("vbscript"));
    EXPECT_THROW(host.setLanguage(QStringLiteral("JScript")), ScriptHostError);
    EXPECT_EQ(host.modules().count(), 1);
    EXPECT_EQ(host.modules().item(0)->name(), QStringLiteral("Global"));
    auto m = host.modules().add(QStringLiteral("Module1"));
    EXPECT_EQ(host.modules().count(), 2);
    EXPECT_THROW(host.modules().add(QStringLiteral("module1")), ScriptHostError);
    host.reset();
    EXPECT_EQ(host.modules().count(), 1);
    EXPECT_THROW(m->addCode(QStringLiteral("x = 1")), ScriptHostError);
}
