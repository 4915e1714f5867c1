// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The problems `rvplg check` found, written as compilers write them (text), as a JSON list,
// or as a SARIF 2.1.0 log that code-scanning services read.

#include "check/problem.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace rv::cli {

// One checked file and what was found in it; a plug-in's places name handlers, a .vbs file's
// are lines of the file itself.
struct CheckedFile {
    QString path;
    bool isPlugIn = true;
    check::Problems problems;
};

// `demo.rvplg: OnExecute of "Folders/Documents":3:5: warning: ... [unknown-member]`, one line
// a problem; columns from 1.
QString TextReport(const std::vector<CheckedFile>& files);
QByteArray JsonReport(const std::vector<CheckedFile>& files);
QByteArray SarifReport(const std::vector<CheckedFile>& files, const QString& version);

} // namespace rv::cli
