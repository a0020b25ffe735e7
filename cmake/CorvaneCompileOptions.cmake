# Compile options shared by every Corvane target: corvane_target_defaults(target).
add_library(corvane_options INTERFACE)
if(MSVC)
  target_compile_options(corvane_options INTERFACE /W4 $<$<BOOL:${CORVANE_WARNINGS_AS_ERRORS}>:/WX>)
else()
  target_compile_options(corvane_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion $<$<BOOL:${CORVANE_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
if(CORVANE_SANITIZE)
  target_compile_options(corvane_options INTERFACE -fsanitize=address,undefined
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(corvane_options INTERFACE -fsanitize=address,undefined)
endif()

if(CORVANE_BUILD_FUZZERS)
  # Every library that a fuzz target links is instrumented for coverage and checked by the
  # sanitizers; the fuzz targets themselves add -fsanitize=fuzzer at link time.
  target_compile_options(corvane_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(corvane_options INTERFACE -fsanitize=address,undefined)
endif()

function(corvane_target_defaults target)
  target_link_libraries(${target} PRIVATE corvane_options)
endfunction()
