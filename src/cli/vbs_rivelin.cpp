// SPDX-License-Identifier: GPL-3.0-or-later
// `rvplg vbs` with --rivelin: Rivelin's object over the D-Bus host link.

#include "cli/command_vbs.h"
#include "scripting/host_link.h"

namespace rv::cli {

namespace {

class HostLinkConnection final : public RivelinConnection {
public:
    vbs::Ref<vbs::Dispatch> scriptObject() const override { return link_.scriptObject(); }

private:
    scripting::HostLink link_;
};

std::unique_ptr<RivelinConnection> connectOverDBus() {
    return std::make_unique<HostLinkConnection>();
}

} // namespace

int runVbsCommand(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);
    return runVbsCommand(args, out, err, in, connectOverDBus);
}

} // namespace rv::cli
