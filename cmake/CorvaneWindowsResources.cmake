# The Windows resources of a program: the program icon and the version information.
#   corvane_windows_resources(corvane "Corvane number converter")
enable_language(RC)
# The program icon at 16, 32, 48 and 256 pixels (resources/draw-icons.py), for the
# Start menu, Explorer, the list of installed programs and the installer.
set(CORVANE_WINDOWS_ICON ${PROJECT_SOURCE_DIR}/resources/windows/corvane.ico)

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
