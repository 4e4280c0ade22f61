# The project's compile and link rules, each stated once, as targets that
# carry them: a target links the rules it follows.
#   tollvane_warnings     every warning the code is held to, as errors
#   tollvane_no_runtime   code that needs no C++ runtime: no exceptions, no
#                         run-time types, no guarded statics (and in the
#                         Windows build no unwind tables, which nothing
#                         would read); the core's lists report a failed
#                         allocation as a return value
#   tollvane_every_processor  what ships: the Pentium's instructions only,
#                         and none of the floating-point unit's (no x87,
#                         MMX or SSE): it computes its times on their bits
#                         (src/bits/FloatBits.h), runs on every processor
#                         Windows XP SP3 runs on, and whatever state the
#                         game leaves in either unit changes nothing
#   tollvane_exact_float  the test programs' and tools' own float and double
#                         arithmetic, the hardware reference that the
#                         shipped code is checked against, exact to its
#                         types: SSE2 in the Windows build (no x87
#                         intermediates, which are wider); natively no
#                         contraction into fused multiply-adds
#   tollvane_static       programs under Wine that need no DLL beside
#                         Windows' own: the runtimes linked in statically
#   tollvane_pe_fields    what a shipped program says of itself: Windows XP
#                         SP3 and later (5.1 in the version fields), ASLR and
#                         DEP, no time stamp, and nothing that nothing calls
add_library(tollvane_warnings INTERFACE)
target_compile_options(tollvane_warnings INTERFACE -Wall -Wextra -Werror -Wformat=2 -Wconversion
                                                   -Wno-sign-conversion)

add_library(tollvane_no_runtime INTERFACE)
target_compile_options(tollvane_no_runtime INTERFACE -fno-exceptions -fno-rtti -fno-threadsafe-statics)

add_library(tollvane_exact_float INTERFACE)
add_library(tollvane_every_processor INTERFACE)
add_library(tollvane_static INTERFACE)
add_library(tollvane_pe_fields INTERFACE)
if(MINGW)
  target_compile_options(tollvane_no_runtime INTERFACE -fno-asynchronous-unwind-tables -fno-unwind-tables)
  target_compile_options(tollvane_exact_float INTERFACE -msse2 -mfpmath=sse)
  target_compile_options(tollvane_every_processor INTERFACE -march=i586 -mtune=intel -mno-80387 -mno-mmx -mno-sse)
  target_link_options(tollvane_static INTERFACE -static -static-libgcc -static-libstdc++)
  target_link_options(tollvane_pe_fields INTERFACE
    -Wl,--major-os-version,5 -Wl,--minor-os-version,1 -Wl,--major-subsystem-version,5
    -Wl,--minor-subsystem-version,1 -Wl,--dynamicbase -Wl,--nxcompat -Wl,--no-insert-timestamp
    -Wl,--gc-sections)
else()
  target_compile_options(tollvane_exact_float INTERFACE -ffp-contract=off)
endif()
