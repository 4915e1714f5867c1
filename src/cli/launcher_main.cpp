// rvplg as the user starts it: a program of the C and C++ runtime alone, which starts in its
// place, with the same arguments, rvplg-vbs for script runs (Qt Core alone, so a one-line
// script starts as fast as a bare Qt program) and rvplg-full for every other command (the
// libraries of plug-in files, D-Bus and the widgets). Deciding before any of Qt loads keeps
// that step at a millisecond.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// `vbs` with script files and none of the options that need the whole tool (--rivelin,
// help); what the command passes on after "--" belongs to the scripts.
bool isPlainScriptRun(int argc, char* argv[]) {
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

std::string ownFolder() {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0)
        return ".";
    path.resize(std::size_t(n));
    return path.substr(0, path.rfind('/'));
}

// Beside this program in the build folder, under libexec once installed.
std::string programPath(const char* name) {
    const std::string folder = ownFolder();
    const std::string built = folder + "/" + name;
    if (access(built.c_str(), X_OK) == 0)
        return built;
    return folder + "/" RV_INSTALLED_PARTS_FOLDER "/" + name;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string program =
        programPath(isPlainScriptRun(argc, argv) ? "rvplg-vbs" : "rvplg-full");
    argv[0] = const_cast<char*>(program.c_str());
    execv(program.c_str(), argv);
    std::fprintf(stderr, "rvplg: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    return 1;
}
