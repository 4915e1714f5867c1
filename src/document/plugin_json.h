// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plug-in as JSON: its published properties under their names, Items as nested arrays of
// objects, Images as an array of 16 by 16 PNG pictures in base64. Authors keep plug-ins under
// version control in this form; `rvplg dump` and `rvplg build` convert.

#include <QByteArray>

#include <memory>

namespace rv {

class TSendPlugIn;

QByteArray plugInToJson(const TSendPlugIn& plugIn);

// Builds a plug-in exactly as the JSON gives it; missing properties keep their values at
// creation. A property that does not exist or a value of the wrong type fails with an
// rv::Error ("EJsonError") naming the property by its path, such as Items[0].Caption.
std::unique_ptr<TSendPlugIn> plugInFromJson(const QByteArray& json);

} // namespace rv
