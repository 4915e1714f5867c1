// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: random but well-formed programs (see program_generator.h) run to their
// end or end with a VBScript error; never a crash, hang or sanitizer report. Run for example
//   build-fuzz/bin/vbscript_program_fuzz -max_total_time=1800 -max_len=2048 \
//       -rss_limit_mb=3072 -malloc_limit_mb=1024 corpus/

#include "fuzz_run.h"
#include "program_generator.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString program = rv::vbs::fuzz::generateProgram(data, size);
    // RV_FUZZ_PRINT=1 shows the program of an input (to turn a crash into a table row).
    if (std::getenv("RV_FUZZ_PRINT"))
        std::fputs(program.toUtf8().constData(), stderr);
    rv::vbs::fuzz::runScript(program);
    return 0;
}
