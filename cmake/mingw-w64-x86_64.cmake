# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers (posix thread model,
# which GoogleTest needs). Programs are linked statically, so they run under Wine or on
# Windows without the compiler's runtime libraries beside them.
#
# Tests run under wine64 through cmake/wine-run.sh, which gives each test run a
# Wine prefix of its own. A Qt for Windows, where one is at hand, is found through
# CORVANE_WINDOWS_QT_PREFIX (its installation folder) or through Qt's own qt-cmake with
# this file as QT_CHAINLOAD_TOOLCHAIN_FILE; its tools (moc, rcc, uic) come from the host's
# Qt 6 of the same version, named by QT_HOST_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(corvane_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${corvane_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${corvane_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${corvane_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${corvane_mingw})
set(CORVANE_WINDOWS_QT_PREFIX "" CACHE PATH "Installation folder of a Qt 6 for Windows (optional)")
if(CORVANE_WINDOWS_QT_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${CORVANE_WINDOWS_QT_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH ${CORVANE_WINDOWS_QT_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# wine64 runs the tests, found as the scripts find it (tests/support/wine_tools.sh).
if(NOT CORVANE_WINE)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tests/support/wine_tools.sh
    OUTPUT_VARIABLE corvane_wine_tools ERROR_QUIET RESULT_VARIABLE corvane_wine_missing)
  string(REGEX REPLACE "\n.*" "" corvane_wine_tools "${corvane_wine_tools}")
  if(corvane_wine_missing)
    set(corvane_wine_tools CORVANE_WINE-NOTFOUND)
  endif()
  set(CORVANE_WINE "${corvane_wine_tools}" CACHE FILEPATH "The wine64 loader that runs the tests"
    FORCE)
endif()
if(CORVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wine ${CORVANE_WINE})
endif()
