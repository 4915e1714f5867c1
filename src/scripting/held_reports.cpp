// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripting/held_reports.h"

#include <utility>

namespace rv {

namespace {

ReportHold*& innermost() {
    static ReportHold* hold = nullptr;
    return hold;
}

} // namespace

ReportHold::ReportHold() : m_outer(std::exchange(innermost(), this)) {}

ReportHold::~ReportHold() {
    innermost() = m_outer;
    for (Report& report : Take())
        RunReport(std::move(report));
}

std::vector<Report> ReportHold::Take() {
    return std::exchange(m_reports, {});
}

void RunReport(Report report) {
    if (ReportHold* hold = innermost())
        hold->m_reports.push_back(std::move(report));
    else
        report();
}

} // namespace rv
