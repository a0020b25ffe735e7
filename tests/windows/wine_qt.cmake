# Qt programs of a cross build under Wine: their DLLs, and how their tests run.
#
# Qt's DLLs and the compiler's runtime DLLs stay where they are and are found through
# WINEPATH (Qt finds its plugins beside its own DLLs). Wine hands a host variable QT_X to a
# Windows program only when it is named WINEQT_X. The window tests run on Qt's Windows
# platform, as a user's program does, on the Wine session's display; they activate their
# windows, so they take the session's desktop one at a time. Without a console, Qt writes
# its test log to the debugger, hence QT_FORCE_STDERR_LOGGING.
#
# Sets corvane_wine_qt_environment (ctest ENVIRONMENT entries; keep it quoted, WINEPATH's
# separators are escaped)
# and corvane_wine_qt_properties (further test properties).
set(corvane_wine_dll_dirs "$<TARGET_FILE_DIR:Qt6::Core>")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}, which Qt's DLLs need")
  endif()
  get_filename_component(found "${found}" DIRECTORY)
  get_filename_component(found "${found}" REALPATH)
  list(APPEND corvane_wine_dll_dirs "${found}")
endforeach()
list(REMOVE_DUPLICATES corvane_wine_dll_dirs)
list(TRANSFORM corvane_wine_dll_dirs PREPEND "Z:")
list(JOIN corvane_wine_dll_dirs "\\;" corvane_wine_path)

set(corvane_wine_qt_environment
  "WINEPATH=${corvane_wine_path};WINEQT_QPA_PLATFORM=windows;WINEQT_FORCE_STDERR_LOGGING=1")
set(corvane_wine_qt_properties FIXTURES_REQUIRED wine RESOURCE_LOCK wine_desktop)
