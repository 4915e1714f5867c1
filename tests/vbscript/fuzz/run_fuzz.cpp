// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any text compiles and runs to its end, or ends with a VBScript error;
// never a crash, hang or sanitizer report. Seed it with the script tests; run for example
//   build-fuzz/bin/vbscript_run_fuzz -max_total_time=1800 -max_len=8192 -rss_limit_mb=3072 \
//       -malloc_limit_mb=1024 corpus/ tests/vbscript/scripts/*/

#include "fuzz_run.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rv::vbs::fuzz::runScript(
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
