# Run by CPack on each Windows download's staging tree, once its programs are stripped:
# signs them where the build asks for it (CPACK_CORVANE_SIGN_TOOL, set by
# scripts/build-windows.sh --sign), as stripping afterwards would break the signatures.
if(NOT CPACK_CORVANE_SIGN_TOOL)
  return()
endif()
file(GLOB_RECURSE programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe)
if(NOT programs)
  message(FATAL_ERROR "No program to sign in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_CORVANE_SIGN_TOOL} ${program} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Signing ${program} failed")
  endif()
endforeach()
