// SPDX-License-Identifier: GPL-3.0-or-later
// The map between the assembled script and the code of the plug-in's sections.

#include "document/script_line_map.h"
#include "plugin_items.h"
#include "qt_print.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace rv;

namespace {

// Lines as the script engine counts them.
QStringList ScriptLines(const QString& script) {
    return script.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

// A section's code lines as the memo shows them.
QStringList CodeLines(const QString& code, bool global) {
    QString text = code;
    if (global) {
        while (!text.isEmpty() && text.back().unicode() <= 32)
            text.chop(1);
    } else if (text.endsWith(u'\n') || text.endsWith(u'\r')) {
        text.chop(text.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
    }
    return text.isEmpty() ? QStringList() : ScriptLines(text);
}

struct SectionCase {
    ScriptSection section;
    QString code;
};

// Every line of every section maps to the script line that holds it and back.
void ExpectConsistent(const ScriptLineMap& map, const std::vector<SectionCase>& sections) {
    const QStringList script = ScriptLines(map.Script());
    for (const SectionCase& c : sections) {
        const bool global = c.section.part == ScriptPart::Global;
        const QStringList lines = CodeLines(c.code, global);
        SCOPED_TRACE(c.code.toStdString());
        ASSERT_TRUE(map.Contains(c.section));
        for (int line = 1; line <= lines.size(); ++line) {
            const std::optional<int> scriptLine = map.ToScript(c.section, line);
            ASSERT_TRUE(scriptLine);
            EXPECT_EQ(script.at(*scriptLine - 1),
                      (global ? QString() : QStringLiteral("\t")) + lines.at(line - 1));
            const std::optional<SourcePlace> place = map.ToSource(*scriptLine, 3);
            ASSERT_TRUE(place);
            EXPECT_EQ(place->section, c.section);
            EXPECT_EQ(place->line, line);
            EXPECT_EQ(place->column, global ? 3 : 2);
            EXPECT_TRUE(place->exact);
        }
        EXPECT_FALSE(map.ToScript(c.section, int(lines.size()) + 1));
    }
}

std::vector<SectionCase> StoredSections(const test::SamplePlugIn& s) {
    return {
        {{ScriptPart::Global, nullptr}, s.plugIn.GlobalCode()},
        {{ScriptPart::OnExecute, s.a}, s.a->OnExecuteCode()},
        {{ScriptPart::OnUpdate, s.a}, s.a->OnUpdateCode()},
        {{ScriptPart::OnUpdate, s.b}, s.b->OnUpdateCode()},
        {{ScriptPart::OnUpdate, s.b1}, s.b1->OnUpdateCode()},
        {{ScriptPart::OnExecute, s.b1a}, s.b1a->OnExecuteCode()},
        {{ScriptPart::OnExecute, s.c}, s.c->OnExecuteCode()},
    };
}

} // namespace

TEST(ScriptLineMap, AssemblesTheScriptTheDocumentAssembles) {
    const test::SamplePlugIn sample;
    EXPECT_EQ(ScriptLineMap(sample.plugIn).Script(), sample.plugIn.GetScriptText());
    const TSendPlugIn empty;
    EXPECT_EQ(ScriptLineMap(empty).Script(), empty.GetScriptText());
}

TEST(ScriptLineMap, EveryCodeLineMapsBothWays) {
    const test::SamplePlugIn sample;
    ExpectConsistent(ScriptLineMap(sample.plugIn), StoredSections(sample));
}

TEST(ScriptLineMap, CurrentCodeReplacesTheStoredCode) {
    const test::SamplePlugIn sample;
    std::vector<SectionCase> sections = StoredSections(sample);
    sections[0].code = QStringLiteral("Dim g"); // fewer lines than stored
    sections[2].code = QStringLiteral("one\r\ntwo\r\n\r\nthree\r\n");
    sections[3].code = QStringLiteral("AItem.Enabled = False");
    const ScriptLineMap map(sample.plugIn,
                            [&](const ScriptSection& section) -> std::optional<QString> {
                                for (std::size_t i : {0u, 2u, 3u})
                                    if (sections[i].section == section)
                                        return sections[i].code;
                                return std::nullopt;
                            });
    EXPECT_TRUE(map.Script().contains(QStringLiteral("\tthree\r\nEnd Sub")));
    ExpectConsistent(map, sections);
}

TEST(ScriptLineMap, LinesAroundTheCode) {
    const test::SamplePlugIn sample;
    const ScriptLineMap map(sample.plugIn);
    const QStringList script = ScriptLines(map.Script());
    const auto lineOf = [&](const QString& text) { return int(script.indexOf(text)) + 1; };
    const ScriptSection updateA{ScriptPart::OnUpdate, sample.a};
    const ScriptSection updateB{ScriptPart::OnUpdate, sample.b};

    struct Case {
        int scriptLine;
        std::optional<ScriptSection> section;
        int line;
    };
    const Case cases[] = {
        {1, std::nullopt, 0}, // section comment
        {lineOf(QStringLiteral("'Plugin Global Script Code Section End")), std::nullopt, 0},
        {lineOf(QStringLiteral("'Plugin Global Script Code Section End")) - 1,
         ScriptSection{ScriptPart::Global, nullptr}, 5},                   // blank after the code
        {lineOf(QStringLiteral("lines\"")), std::nullopt, 0},              // broken caption
        {lineOf(QStringLiteral("Sub OnUpdate_Item0(AItem)")), updateA, 1}, // Sub line
        {lineOf(QStringLiteral("Sub OnUpdate_Item0(AItem)")) + 2, updateA, 1}, // End Sub line
        {lineOf(QStringLiteral("Sub OnUpdate_Item1(AItem)")), updateB, 1},     // empty body
        {int(script.size()), std::nullopt, 0},
        {int(script.size()) + 1, std::nullopt, 0},
        {0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scriptLine);
        const std::optional<SourcePlace> place = map.ToSource(c.scriptLine, 7);
        ASSERT_EQ(place.has_value(), c.section.has_value());
        if (!place)
            continue;
        EXPECT_EQ(place->section, *c.section);
        EXPECT_EQ(place->line, c.line);
        EXPECT_EQ(place->column, 0);
        EXPECT_FALSE(place->exact);
    }
}

TEST(ScriptLineMap, SwitchedOffHandlersAreNotInTheScript) {
    const test::SamplePlugIn sample;
    const ScriptLineMap map(sample.plugIn);
    // B's OnExecute switch is on, but an item with sub items runs none.
    for (const ScriptSection& section : {ScriptSection{ScriptPart::OnExecute, sample.b},
                                         ScriptSection{ScriptPart::OnExecute, sample.b1},
                                         ScriptSection{ScriptPart::OnUpdate, sample.c}}) {
        EXPECT_FALSE(map.Contains(section));
        EXPECT_FALSE(map.ToScript(section, 1));
    }
}
