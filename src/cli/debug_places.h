// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What breakpoint locations name and how stopped places read, for the console debugger:
// script files run by `rvplg vbs` ("demo.vbs:12", or a line of the first file), and the
// handlers of a plug-in run by `rvplg menu` ("\"Folders/Documents\" OnExecute 3",
// "global 5", or a line of the assembled script).

#include "cli/console_debugger.h"
#include "scripting/debug_places.h"

#include <QStringList>

namespace rv::cli {

// Files added in order to the Global module: file n is its text n.
class FilePlaces final : public DebugPlaces {
public:
    explicit FilePlaces(QStringList files) : files_(std::move(files)) {}
    vbs::Breakpoint location(const QString& words) const override;
    QString describe(const vbs::Breakpoint& b) const override;
    QString place(const vbs::DebugText* text, int line, int column) const override;
    std::optional<int> shownLine(const vbs::DebugText* text, int line, int current) const override;

private:
    QStringList files_;
};

// A plug-in's assembled script, one per fresh script host (plugin_places.cpp).
class PlugInPlaces final : public DebugPlaces {
public:
    explicit PlugInPlaces(const TSendPlugIn& plugIn) : plugIn_(plugIn), places_(plugIn) {}
    vbs::Breakpoint location(const QString& words) const override;
    QString describe(const vbs::Breakpoint& b) const override;
    QString place(const vbs::DebugText* text, int line, int column) const override;
    std::optional<int> shownLine(const vbs::DebugText* text, int line, int current) const override;

private:
    const TSendPlugInItem* itemAt(const QString& path) const;

    const TSendPlugIn& plugIn_;
    PlugInDebugPlaces places_;
};

// For both kinds of places: a line number the user typed (DebugCommandError when it is none).
int lineNumber(const QString& word);

} // namespace rv::cli
