// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Error reports that wait for a safe moment. A report is a box and what follows its answer. A
// menu that is being opened must not show a modal box: the box's event loop lets the menu be
// closed under Qt's own code that is still opening it. While a ReportHold exists, reports are
// kept in it; whoever made the hold runs them once the menu has opened.

#include <functional>
#include <vector>

namespace rv {

using Report = std::function<void()>;

// Runs the report now, or keeps it in the innermost hold.
void RunReport(Report report);

class ReportHold {
public:
    ReportHold();
    // Reports not taken go to the enclosing hold, or run now when there is none.
    ~ReportHold();
    ReportHold(const ReportHold&) = delete;
    ReportHold& operator=(const ReportHold&) = delete;

    // The reports kept so far, in the order they came; the hold keeps none afterwards.
    std::vector<Report> Take();

private:
    friend void RunReport(Report report);

    ReportHold* m_outer;
    std::vector<Report> m_reports;
};

} // namespace rv
