// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/object_model.h"
#include "check/problem.h"

#include <QString>

#include <ostream>

namespace rv::check::test {

// The object model of the sample help database: a fresh one, and one loaded once and shared.
ObjectModel LoadSampleModel();
const ObjectModel& SampleModel();

// "check line:column message" for failure output.
QString Describe(const Problem& problem);
QString Describe(const Problems& problems);

} // namespace rv::check::test
