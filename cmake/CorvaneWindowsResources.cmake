# The Windows resources of a program: the program icon and the version information.
#   corvane_windows_resources(corvane "Corvane number converter")
#
# The icon is the 32 x 32 program icon as it is, beside renderings at 16, 48 and 256
# pixels that keep its pixels sharp, for the Start menu, Explorer and the installer.
enable_language(RC)
find_program(CORVANE_IMAGEMAGICK convert REQUIRED)
set(CORVANE_WINDOWS_ICON ${PROJECT_BINARY_DIR}/resources/windows/corvane.ico)
set(corvane_icon_source ${PROJECT_SOURCE_DIR}/resources/corvane.png)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${corvane_icon_source})
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/resources/windows)
execute_process(
  COMMAND ${CORVANE_IMAGEMAGICK} ${corvane_icon_source} -filter point
    ( -clone 0 -resize 16x16 ) ( -clone 0 -resize 48x48 ) ( -clone 0 -resize 256x256 )
    ${CORVANE_WINDOWS_ICON}
  RESULT_VARIABLE icon_result ERROR_VARIABLE icon_error)
if(NOT icon_result EQUAL 0)
  message(FATAL_ERROR "Rendering the Windows program icon failed: ${icon_error}")
endif()

# The copyright line of the programs and the installer, as the About window has it.
function(corvane_windows_copyright out)
  set(${out} "Copyright (C) ${CORVANE_RELEASE_YEAR} ${CORVANE_AUTHOR_NAME}" PARENT_SCOPE)
endfunction()

function(corvane_windows_resources target description)
  set(CORVANE_RC_NAME ${target})
  set(CORVANE_RC_FILE ${target}.exe)
  set(CORVANE_RC_DESCRIPTION "${description}")
  corvane_windows_copyright(CORVANE_RC_COPYRIGHT)
  string(REPLACE "\"" "\"\"" CORVANE_RC_COPYRIGHT "${CORVANE_RC_COPYRIGHT}")
  set(rc ${PROJECT_BINARY_DIR}/resources/windows/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/version.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${CORVANE_WINDOWS_ICON})
  target_sources(${target} PRIVATE ${rc})
endfunction()
