# The compiler's runtime DLLs, which Qt's DLLs are linked against: their names, and
# their full paths.
#   corvane_windows_runtime_dlls(dlls)
set(CORVANE_WINDOWS_RUNTIME_DLL_NAMES libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
function(corvane_windows_runtime_dlls out)
  set(dlls)
  foreach(dll IN LISTS CORVANE_WINDOWS_RUNTIME_DLL_NAMES)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}, which Qt's DLLs need "
        "(Debian packages gcc-mingw-w64-x86-64-posix-runtime and mingw-w64-x86-64-dev)")
    endif()
    list(APPEND dlls ${found})
  endforeach()
  set(${out} ${dlls} PARENT_SCOPE)
endfunction()
