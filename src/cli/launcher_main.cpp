// SPDX-License-Identifier: GPL-3.0-or-later
// rvplg as the user starts it: a program of the C library alone, which starts in its
// place, with the same arguments, rvplg-vbs for script runs (Qt Core alone, so a one-line
// script starts as fast as a bare Qt program) and rvplg-full for every other command (the
// libraries of plug-in files, D-Bus and the widgets). Deciding before any of Qt loads keeps
// that step at a millisecond.

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// `vbs` with script files and none of the options that need the whole tool (--rivelin,
// help); what the command passes on after "--" belongs to the scripts.
bool isPlainScriptRun(int argc, char* argv[]) {
    if (argc < 3 || std::strcmp(argv[1], "vbs") != 0)
        return false;
    for (int i = 2; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--rivelin") || !std::strcmp(argv[i], "--help") ||
            !std::strcmp(argv[i], "-h"))
            return false;
    }
    return true;
}

// The program `name` beside this one (the build folder), else under libexec (installed);
// false when its path is too long.
// Plain C strings: the C++ library would cost more to load than the rest of this program.
bool findProgram(const char* name, char (&path)[PATH_MAX]) {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    self[n > 0 ? n : 0] = '\0';
    char* slash = std::strrchr(self, '/');
    if (slash)
        *slash = '\0';
    const char* folder = slash ? self : ".";
    if (std::snprintf(path, sizeof path, "%s/%s", folder, name) >= int(sizeof path))
        return false;
    return access(path, X_OK) == 0 ||
           std::snprintf(path, sizeof path, "%s/" RV_INSTALLED_PARTS_FOLDER "/%s", folder, name) <
               int(sizeof path);
}

} // namespace

int main(int argc, char* argv[]) {
    static char program[PATH_MAX];
    if (findProgram(isPlainScriptRun(argc, argv) ? "rvplg-vbs" : "rvplg-full", program)) {
        argv[0] = program;
        execv(program, argv);
    } else {
        errno = ENAMETOOLONG;
    }
    std::fprintf(stderr, "rvplg: cannot start %s: %s\n", program, std::strerror(errno));
    return 1;
}
