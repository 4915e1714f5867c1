// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/full_tool.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace rv::cli {

namespace {

bool isCoreCommand(const char* name) {
    for (const char* command : {"info", "dump", "build", "script", "vbs"})
        if (!std::strcmp(name, command))
            return true;
    return false;
}

// The program `name` beside this one (the build folder), else under libexec (installed);
// false when its path is too long.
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

// None of the options that need the whole tool (--rivelin; --debug, whose prompt edits lines
// with libedit; help, which lists every command); what a command passes on after "--" belongs
// to the scripts.
bool runsInCore(int argc, char* argv[]) {
    if (argc < 2 || !isCoreCommand(argv[1]))
        return false;
    for (int i = 2; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        for (const char* option : {"--rivelin", "--debug", "--help", "-h"})
            if (!std::strcmp(argv[i], option))
                return false;
    }
    return true;
}

int startFullTool(char* argv[]) {
    static char program[PATH_MAX];
    if (findProgram("rvplg-full", program)) {
        argv[0] = program;
        execv(program, argv);
    } else {
        errno = ENAMETOOLONG;
    }
    std::fprintf(stderr, "rvplg: cannot start %s: %s\n", program, std::strerror(errno));
    return 1;
}

} // namespace rv::cli
