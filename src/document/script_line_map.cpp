// SPDX-License-Identifier: GPL-3.0-or-later
// The assembly follows TSendPlugIn::GetScriptText piece by piece (the map's tests hold the two
// texts equal) and notes on the way where each section's code lines land. Lines are counted as
// the script engine counts them: CR LF, a lone CR and a lone LF each end one line.

#include "document/script_line_map.h"

#include "document/error.h"
#include "document/send_plugin.h"

#include <QStringList>

#include <algorithm>

namespace rv {

namespace {

bool IsHandler(const ScriptSection& section) {
    return section.part != ScriptPart::Global;
}

// The stored code of a section.
QString StoredCode(const TSendPlugIn& plugIn, const ScriptSection& section) {
    switch (section.part) {
    case ScriptPart::Global:
        return plugIn.GlobalCode();
    case ScriptPart::OnExecute:
        return section.item->OnExecuteCode();
    case ScriptPart::OnUpdate:
        return section.item->OnUpdateCode();
    }
    return {};
}

QString TrimmedEnd(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].unicode() <= 32)
        --end;
    return text.left(end);
}

// A handler body's lines: a line ends at CR LF, a lone CR or a lone LF; a break at the very
// end starts no further line.
std::vector<QStringView> BodyLines(QStringView body) {
    std::vector<QStringView> lines;
    qsizetype start = 0;
    while (start < body.size()) {
        qsizetype end = start;
        while (end < body.size() && body[end] != u'\r' && body[end] != u'\n')
            ++end;
        lines.push_back(body.sliced(start, end - start));
        start = end + 1;
        if (end < body.size() && body[end] == u'\r' && start < body.size() && body[start] == u'\n')
            ++start;
    }
    return lines;
}

} // namespace

QString SectionName(const ScriptSection& section) {
    if (section.part == ScriptPart::Global || !section.item)
        return QStringLiteral("the global script");
    QStringList path;
    for (const TSendPlugInItem* item = section.item; item; item = item->Parent())
        path.prepend(item->Caption());
    return QStringLiteral("%1 of \"%2\"")
        .arg(section.part == ScriptPart::OnExecute ? QStringLiteral("OnExecute")
                                                   : QStringLiteral("OnUpdate"),
             shortenedForMessage(path.join(u'/')));
}

// The growing script and the number of the line its end stands on.
class ScriptLineMap::Writer {
public:
    explicit Writer(QString& text) : m_text(text) {}

    void Add(QStringView piece) {
        for (const QChar c : piece) {
            if (c == u'\r' || (c == u'\n' && !m_afterCr))
                ++m_line;
            m_afterCr = c == u'\r';
        }
        m_text += piece;
    }
    int Line() const { return m_line; }

private:
    QString& m_text;
    int m_line = 1;
    bool m_afterCr = false;
};

ScriptLineMap::ScriptLineMap(const TSendPlugIn& plugIn, const CodeSource& code) {
    const auto codeOf = [&](const ScriptSection& section) {
        std::optional<QString> current = code ? code(section) : std::nullopt;
        return current ? *current : StoredCode(plugIn, section);
    };
    Writer out(m_script);
    AppendGlobal(out, codeOf(ScriptSection{}));
    out.Add(u"'Plugin Global Script Code Section End\n\n"
            u"'Menu Item Event Script Code Section Begin\n\n");
    AppendItems(out, plugIn.Items(), codeOf);
    out.Add(u"\n\n'Menu Item Event Script Code Section End");
}

ScriptLineMap ScriptLineMap::OfSection(const ScriptSection& section, const QString& code) {
    ScriptLineMap map;
    Writer out(map.m_script);
    switch (section.part) {
    case ScriptPart::Global:
        map.AppendGlobal(out, code);
        break;
    case ScriptPart::OnExecute:
        map.AppendHandler(out, section, section.item->GetExecuteHandlerName(), {}, code);
        break;
    case ScriptPart::OnUpdate:
        map.AppendHandler(out, section, section.item->GetUpdateHandlerName(),
                          QStringLiteral("AItem"), code);
        break;
    }
    return map;
}

void ScriptLineMap::AppendGlobal(Writer& out, const QString& code) {
    out.Add(u"'Plugin Global Script Code Section Begin\n\n");
    Block global{ScriptSection{}, out.Line(), out.Line(), 0, 0};
    const QString globalCode = TrimmedEnd(code);
    out.Add(globalCode);
    global.codeLines = globalCode.isEmpty() ? 0 : out.Line() - global.codeLine + 1;
    out.Add(u"\n\n");
    global.lastLine = out.Line() - 1;
    m_blocks.push_back(global);
}

void ScriptLineMap::AppendItems(Writer& out, const TSendPlugInItems& items,
                                const std::function<QString(const ScriptSection&)>& code) {
    for (const auto& entry : items) {
        const TSendPlugInItem* item = entry.get();
        const int number = m_handlerNumber++;
        const bool onExecute = item->OnExecuteEnabled();
        if (onExecute || item->OnUpdateEnabled()) {
            out.Add(QStringLiteral("'Events for Menu Item #%1 - Caption: \"").arg(number));
            out.Add(item->Caption());
            out.Add(u"\"\n");
            const ScriptSection execute{ScriptPart::OnExecute, item};
            const ScriptSection update{ScriptPart::OnUpdate, item};
            if (onExecute)
                AppendHandler(out, execute, QStringLiteral("OnExecute_Item%1").arg(number), {},
                              code(execute));
            if (item->OnUpdateEnabled())
                AppendHandler(out, update, QStringLiteral("OnUpdate_Item%1").arg(number),
                              QStringLiteral("AItem"), code(update));
        }
        AppendItems(out, item->Items(), code);
    }
}

void ScriptLineMap::AppendHandler(Writer& out, const ScriptSection& section, const QString& name,
                                  const QString& parameters, const QString& body) {
    Block block{section, out.Line(), 0, 0, 0};
    out.Add(QStringLiteral("Sub %1(%2)\n").arg(name, parameters));
    block.codeLine = out.Line();
    for (const QStringView line : BodyLines(body)) {
        out.Add(u"\t");
        out.Add(line);
        out.Add(u"\r\n");
        ++block.codeLines;
    }
    block.lastLine = out.Line();
    out.Add(u"End Sub\n\n");
    m_blocks.push_back(block);
}

std::optional<SourcePlace> ScriptLineMap::ToSource(int scriptLine, int scriptColumn) const {
    const auto after =
        std::upper_bound(m_blocks.begin(), m_blocks.end(), scriptLine,
                         [](int line, const Block& block) { return line < block.firstLine; });
    if (after == m_blocks.begin())
        return std::nullopt;
    const Block& block = *(after - 1);
    if (scriptLine > block.lastLine)
        return std::nullopt;
    const int line = scriptLine - block.codeLine + 1;
    if (line >= 1 && line <= block.codeLines) {
        const int indent = IsHandler(block.section) ? 1 : 0;
        return SourcePlace{block.section, line, std::max(0, scriptColumn - indent), true};
    }
    return SourcePlace{block.section, line < 1 ? 1 : std::max(1, block.codeLines), 0, false};
}

std::optional<int> ScriptLineMap::ToScript(const ScriptSection& section, int line) const {
    const Block* block = BlockOf(section);
    if (!block || line < 1 || line > block->codeLines)
        return std::nullopt;
    return block->codeLine + line - 1;
}

bool ScriptLineMap::Contains(const ScriptSection& section) const {
    return BlockOf(section) != nullptr;
}

const ScriptLineMap::Block* ScriptLineMap::BlockOf(const ScriptSection& section) const {
    const auto found = std::find_if(m_blocks.begin(), m_blocks.end(),
                                    [&](const Block& block) { return block.section == section; });
    return found == m_blocks.end() ? nullptr : &*found;
}

} // namespace rv
