// Included first in every file of the ThreadSanitizer and fuzz builds, which take the plain
// version of every target_clones function. Their dispatchers break there: the dynamic linker runs
// an instrumented dispatcher before the sanitizer is set up (google/sanitizers issue 342), and
// clang before 18 names the dispatcher apart from the function, so calls from other files do not
// link (llvm-project pull 71706).
#pragma once
#define target_clones(...) unused
