// rvplg as the user starts it: runs VBScript files itself, with Qt Core alone, and hands every
// other command to the whole tool (rvplg-full), which loads the libraries of plug-in
// files, D-Bus and the widgets. A one-line script thus starts as fast as a bare Qt program.

#include "cli/command.h"
#include "cli/command_vbs.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace rv::cli {

namespace {

int runVbsHere(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);
    return runVbsCommand(args, out, err, in);
}

// `vbs` with script files and none of the options the whole tool answers (--rivelin, help);
// what the command passes on after "--" belongs to the scripts.
bool runsHere(int argc, char* argv[]) {
    if (argc < 3 || std::string_view(argv[1]) != "vbs")
        return false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            break;
        if (arg == "--rivelin" || arg == "--help" || arg == "-h")
            return false;
    }
    return true;
}

// This program's folder.
std::string ownFolder() {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0)
        return ".";
    path.resize(std::size_t(n));
    return path.substr(0, path.rfind('/'));
}

// rvplg-full: beside this program in the build folder, under libexec once installed.
std::string wholeTool() {
    const std::string folder = ownFolder();
    const std::string built = folder + "/rvplg-full";
    if (access(built.c_str(), X_OK) == 0)
        return built;
    return folder + "/" RV_INSTALLED_FULL_FOLDER "/rvplg-full";
}

int runWholeTool(char* argv[]) {
    const std::string whole = wholeTool();
    argv[0] = const_cast<char*>(whole.c_str());
    execv(whole.c_str(), argv);
    std::fprintf(stderr, "rvplg: cannot start %s: %s\n", whole.c_str(), std::strerror(errno));
    return 1;
}

} // namespace

} // namespace rv::cli

int main(int argc, char* argv[]) {
    if (!rv::cli::runsHere(argc, argv))
        return rv::cli::runWholeTool(argv);
    // As in the whole tool: a write past the file-size limit fails instead of killing.
    std::signal(SIGXFSZ, SIG_IGN);
    qInstallMessageHandler(rv::cli::dropQtMessages);
    QCoreApplication application(argc, argv);
    const rv::cli::Command vbs{"vbs", rv::cli::kVbsUsage, rv::cli::kVbsSummary,
                               rv::cli::runVbsHere};
    return rv::cli::runCommand(vbs, QCoreApplication::arguments().mid(2));
}
