// SPDX-License-Identifier: GPL-3.0-or-later
// `rvplg menu`: a plug-in's live "Send To" menu in a terminal, built as the editor's test menus
// build it, opened, clicked along paths of captions, and printed as a text tree.

#include "cli/command.h"
#include "cli/console_ui.h"
#include "cli/debug_places.h"
#include "cli/terminal_text.h"
#include "document/error.h"
#include "menus/bar_items.h"
#include "menus/key_state.h"
#include "menus/menu_text.h"
#include "menus/send_plugin_menus.h"
#include "scripting/host_link.h"
#include "scripting/plugin_scripts.h"
#include "vbscript/script_host.h"

#include <QTextStream>

namespace rv::cli {

namespace {

struct MenuOptions {
    QString file;
    bool inContextMenu = false;
    bool ctrl = false;
    bool rivelin = false;
    bool debug = false;
    QStringList clicks;
};

MenuOptions parseMenuOptions(const QStringList& arguments) {
    MenuOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--context")
            options.inContextMenu = true;
        else if (argument == u"--ctrl")
            options.ctrl = true;
        else if (argument == u"--rivelin")
            options.rivelin = true;
        else if (argument == u"--debug")
            options.debug = true;
        else if (argument == u"--click" && i + 1 < arguments.size())
            options.clicks << arguments[++i];
        else if (argument.startsWith(u"--") || !options.file.isEmpty())
            throw UsageError{QStringLiteral("unexpected argument \"%1\"").arg(argument)};
        else
            options.file = argument;
    }
    if (options.file.isEmpty())
        throw UsageError{QStringLiteral("no plug-in file given")};
    return options;
}

// The plug-in's test menu: every opening gives a fresh script host, loads the plug-in's code
// into it and binds the entries again; OnUpdate errors are shown while Ctrl is held.
class TerminalMenu {
public:
    TerminalMenu(TSendPlugIn& plugIn, const MenuOptions& options, vbs::ScriptUi& ui,
                 vbs::Ref<vbs::Dispatch> rivelin, vbs::Debugger* debugger)
        : m_plugIn(plugIn), m_options(options), m_ui(ui), m_rivelin(std::move(rivelin)),
          m_debugger(debugger) {
        m_root.SetCaption(QStringLiteral("Send To"));
        m_root.OnPopup = [this](menus::BarSubItem*) { Prepare(); };
        m_root.OnCloseUp = [this](menus::BarSubItem*) { m_plugIn.ResetMenuItems(true); };
    }

    // The lines of the open menu; captions come from the file and its scripts, so their
    // control characters are escaped.
    QString Describe() {
        QStringList lines = menus::describeMenu(m_root);
        m_root.CloseUp();
        for (QString& line : lines)
            line = terminalText(line);
        return lines.join(u'\n');
    }

    void Click(const QString& path) { menus::clickPath(m_root, path.split(u'/')); }

    // Whether a script failure was reported: the script did not load or a handler failed.
    bool Failed() const { return m_failed; }

private:
    void Prepare() {
        m_plugIn.Items().FreeBarItems();
        m_host = std::make_unique<vbs::ScriptHost>();
        m_host->setUi(std::shared_ptr<vbs::ScriptUi>(&m_ui, [](vbs::ScriptUi*) {}));
        m_host->setLanguage(QStringLiteral("VBScript"));
        m_host->reset();
        m_host->setDebugger(m_debugger);
        if (m_rivelin)
            m_host->addObject(QStringLiteral("Rivelin"), m_rivelin, true);
        TSendPlugInMenuParams params;
        params.ScriptControl = m_host.get();
        params.ItemLinks = &m_root.ItemLinks();
        params.ShowErrors = true;
        params.InContextMenu = m_options.inContextMenu;
        params.OnScriptFailure = [this](const ScriptFailure&) { m_failed = true; };
        if (m_plugIn.PrepareMenus(params))
            m_plugIn.RunUpdates(IsKeyDown(VK_CONTROL));
    }

    TSendPlugIn& m_plugIn;
    const MenuOptions& m_options;
    vbs::ScriptUi& m_ui;
    vbs::Ref<vbs::Dispatch> m_rivelin;
    vbs::Debugger* m_debugger;
    menus::BarSubItem m_root;
    std::unique_ptr<vbs::ScriptHost> m_host;
    bool m_failed = false;
};

// Shows the menu, then clicks along each path and shows it again; fails when a script failure
// was reported.
int showMenu(TSendPlugIn& plugIn, const MenuOptions& options, vbs::ScriptUi& ui,
             scripting::HostLink* rivelin, vbs::Debugger* debugger, QTextStream& out) {
    TerminalMenu menu(plugIn, options, ui, rivelin ? rivelin->scriptObject() : nullptr, debugger);
    out << menu.Describe() << Qt::endl;
    for (const QString& path : options.clicks) {
        menu.Click(path);
        out << Qt::endl
            << QStringLiteral("After clicking %1:").arg(terminalText(path)) << Qt::endl
            << menu.Describe() << Qt::endl;
    }
    return menu.Failed() ? 1 : 0;
}

} // namespace

int runMenu(const QStringList& arguments) {
    const MenuOptions options = parseMenuOptions(arguments);
    setKeyStateProvider([ctrl = options.ctrl](int key) { return key == VK_CONTROL && ctrl; });
    TSendPlugIn plugIn;
    plugIn.LoadFromFile(options.file);

    QTextStream out(stdout);
    QTextStream in(stdin);
    ConsoleUi ui(out, in);
    // Connects as the editor does, starting Rivelin when it does not run.
    std::unique_ptr<scripting::HostLink> rivelin;
    if (options.rivelin)
        rivelin = std::make_unique<scripting::HostLink>();
    if (!options.debug)
        return showMenu(plugIn, options, ui, rivelin.get(), nullptr, out);
    const PlugInPlaces places(plugIn);
    const std::unique_ptr<LineInput> input = consoleLineInput(in);
    ConsoleDebugger debugger(places, *input, out);
    return debugger.session(
        [&] { return showMenu(plugIn, options, ui, rivelin.get(), &debugger, out); });
}

} // namespace rv::cli
