// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plug-in's assembled script (the text TSendPlugIn::GetScriptText gives) together with the
// map from its lines to the code the user wrote: the global code, or the OnExecute or OnUpdate
// handler of one item, and the line within it. The script engine reports places in the
// assembled text; the memos show the pieces.

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace rv {

class TSendPlugIn;
class TSendPlugInItem;
class TSendPlugInItems;

enum class ScriptPart { Global, OnExecute, OnUpdate };

// A piece of code the user edits in one memo.
struct ScriptSection {
    ScriptPart part = ScriptPart::Global;
    const TSendPlugInItem* item = nullptr; // null for the global code
    bool operator==(const ScriptSection&) const = default;
};

// A place in a section's code: line from 1, column from 0 (characters, as in the memo).
// Inexact for a place in the lines the assembly adds around a section (Sub and End Sub, the
// blank line after the global code): it then names the section's nearest line and column 0.
struct SourcePlace {
    ScriptSection section;
    int line = 1;
    int column = 0;
    bool exact = true;
};

// How messages name a section: "the global script", or the handler and the path of captions of
// its item ("OnExecute of \"Folders/Documents\"").
QString SectionName(const ScriptSection& section);

class ScriptLineMap {
public:
    // The code of a section as it stands now; nothing (or no source at all): the code stored
    // in the plug-in.
    using CodeSource = std::function<std::optional<QString>(const ScriptSection&)>;

    // Assembles the plug-in's script with each section's code taken from `code`.
    explicit ScriptLineMap(const TSendPlugIn& plugIn, const CodeSource& code = {});

    // The script of one section alone, wrapped as the assembly wraps it (a handler in its Sub,
    // with its parameters), so that a section can be compiled and checked on its own.
    static ScriptLineMap OfSection(const ScriptSection& section, const QString& code);

    const QString& Script() const { return m_script; }

    // The section place of a script place (line from 1, column from 0); nothing for the lines
    // outside every section (the section comments and the item headers).
    std::optional<SourcePlace> ToSource(int scriptLine, int scriptColumn = 0) const;
    // The script line of a section's line; nothing when the section is not in the script
    // (handler switched off) or has no such line.
    std::optional<int> ToScript(const ScriptSection& section, int line) const;

    // Whether the section's code stands in the script.
    bool Contains(const ScriptSection& section) const;

private:
    // A section's code lines and the lines the assembly wraps around them.
    struct Block {
        ScriptSection section;
        int firstLine = 0; // first line of the wrapper (the Sub line), or of the global code
        int codeLine = 0;  // first code line
        int codeLines = 0;
        int lastLine = 0; // last line of the wrapper (End Sub, or the blank line)
    };
    class Writer;

    ScriptLineMap() = default;
    void AppendGlobal(Writer& out, const QString& code);
    void AppendItems(Writer& out, const TSendPlugInItems& items,
                     const std::function<QString(const ScriptSection&)>& code);
    void AppendHandler(Writer& out, const ScriptSection& section, const QString& name,
                       const QString& parameters, const QString& body);
    const Block* BlockOf(const ScriptSection& section) const;

    QString m_script;
    std::vector<Block> m_blocks;
    int m_handlerNumber = 0;
};

} // namespace rv
