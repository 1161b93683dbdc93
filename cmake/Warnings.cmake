# Warnings for our own code only: each of our targets (libraries, programs,
# tests, benchmarks, fuzzers) does target_link_libraries(<target> PRIVATE olvenca_warnings).
# Imported and third-party targets keep their own flags. Sanitizer and fuzzer
# flags are not here: the presets that want them set them (CMakePresets.json).
add_library(olvenca_warnings INTERFACE)
if(MSVC)
  target_compile_options(olvenca_warnings INTERFACE /W4 $<$<BOOL:${OLVENCA_WERROR}>:/WX>)
else()
  target_compile_options(olvenca_warnings INTERFACE
    -Wall -Wextra -Wpedantic $<$<BOOL:${OLVENCA_WERROR}>:-Werror>)
endif()
