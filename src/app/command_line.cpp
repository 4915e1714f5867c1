// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

namespace rv::app {

namespace {

// "-Switch" or "/Switch" in any letter case; the name, or an empty text for other arguments.
QString serverSwitch(const QString& argument) {
    if (argument.size() < 2 || (argument[0] != u'-' && argument[0] != u'/'))
        return {};
    const QString name = argument.mid(1).toUpper();
    static const QStringList known = {QStringLiteral("REGSERVER"), QStringLiteral("UNREGSERVER"),
                                      QStringLiteral("AUTOMATION"), QStringLiteral("EMBEDDING")};
    return known.contains(name) ? name : QString();
}

// Qt's own options, which QApplication takes out of the arguments later: with a value, and
// without. Qt reads them after one dash or two, and a value also after "=".
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("display"),
    QStringLiteral("geometry"),        QStringLiteral("style"),
    QStringLiteral("stylesheet"),      QStringLiteral("session"),
    QStringLiteral("title"),           QStringLiteral("name"),
    QStringLiteral("visual")};
const QStringList kQtOptionsAlone = {QStringLiteral("reverse"),     QStringLiteral("nograb"),
                                     QStringLiteral("dograb"),      QStringLiteral("sync"),
                                     QStringLiteral("widgetcount"), QStringLiteral("testability")};

// How many arguments from `at` are one of Qt's options (0: none).
qsizetype qtOptionLength(const QStringList& arguments, qsizetype at) {
    const QString& argument = arguments[at];
    if (!argument.startsWith(u'-'))
        return 0;
    const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const QString name = option.section(u'=', 0, 0);
    if (kQtOptionsAlone.contains(name) || name.startsWith(QLatin1String("qmljsdebugger")))
        return 1;
    if (!kQtOptionsWithValue.contains(name))
        return 0;
    return option.contains(u'=') || at + 1 >= arguments.size() ? 1 : 2;
}

const QStringList kViews = {QStringLiteral("properties"), QStringLiteral("items"),
                            QStringLiteral("global"), QStringLiteral("preview"),
                            QStringLiteral("images")};

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine result;
    for (const QString& argument : arguments) {
        const QString name = serverSwitch(argument);
        if (name == QLatin1String("REGSERVER") || name == QLatin1String("UNREGSERVER")) {
            result.action = CommandLine::Action::Quit;
            return result;
        }
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!serverSwitch(argument).isEmpty())
            continue;
        if (const qsizetype length = qtOptionLength(arguments, i)) {
            i += length - 1;
            continue;
        }
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            result.action = CommandLine::Action::Help;
            return result;
        }
        if (argument == QLatin1String("--version")) {
            result.action = CommandLine::Action::Version;
            return result;
        }
        if (argument == QLatin1String("--screenshot") || argument == QLatin1String("--view") ||
            argument == QLatin1String("--api")) {
            if (i + 1 >= arguments.size()) {
                result.action = CommandLine::Action::Error;
                result.error = QStringLiteral("%1 needs a value").arg(argument);
                return result;
            }
            const QString value = arguments[++i];
            if (argument == QLatin1String("--view")) {
                // "items:N" shows the item with handler number N (counted from 0).
                bool numbered = true;
                if (value.startsWith(QLatin1String("items:")))
                    value.mid(6).toUInt(&numbered);
                if (!kViews.contains(value.section(u':', 0, 0)) || !numbered) {
                    result.action = CommandLine::Action::Error;
                    result.error = QStringLiteral("Unknown view \"%1\" (one of: %2)")
                                       .arg(value, kViews.join(QStringLiteral(", ")));
                    return result;
                }
                result.screenshotView = value;
            } else if (argument == QLatin1String("--api")) {
                result.screenshotApiNode = value;
            } else {
                result.screenshotPath = value;
            }
            continue;
        }
        if (argument.startsWith(QLatin1String("--"))) {
            result.action = CommandLine::Action::Error;
            result.error = QStringLiteral("Unknown option %1").arg(argument);
            return result;
        }
        // The first plain argument is the plug-in file; later ones are ignored.
        if (result.file.isEmpty())
            result.file = argument;
    }
    return result;
}

QString UsageText() {
    return QStringLiteral(
        "Usage: rvplgedit [FILE]\n"
        "       rvplgedit --screenshot OUT.png "
        "[--view properties|items[:N]|global|preview|images] [FILE]\n"
        "\n"
        "Edits a Rivelin \"Send To\" plug-in (.rvplg): its properties, menu items, scripts and "
        "menu images.\n"
        "\n"
        "  FILE               the plug-in file to open\n"
        "  --screenshot OUT   render the window offscreen after its first show, write it to "
        "OUT (PNG) and end\n"
        "  --view VIEW        the view the screenshot shows (with FILE); items:N shows the "
        "item\n"
        "                     with handler number N\n"
        "  --help             show this help and end\n"
        "  --version          show the version and end\n"
        "\n"
        "Qt's standard options (-platform, -style, -reverse, ...) are also understood.\n");
}

} // namespace rv::app
