# The Windows resources of a program: the program icon, the version information and the
# application manifest.
#   corvane_windows_resources(corvane "Corvane number converter")
enable_language(RC)
# The program icon at 16, 32, 48 and 256 pixels (resources/draw-icons.py), for the
# Start menu, Explorer, the list of installed programs and the installer.
set(CORVANE_WINDOWS_ICON ${PROJECT_SOURCE_DIR}/resources/windows/corvane.ico)

# The copyright line of the programs and the installer, as the About window has it.
function(corvane_windows_copyright out)
  set(${out} "Copyright (C) ${CORVANE_RELEASE_YEAR} ${CORVANE_AUTHOR_NAME}" PARENT_SCOPE)
endfunction()

# The application manifest says to Windows:
# - the program runs with the rights of whoever starts it (asInvoker), so that Windows
#   never takes it for an installer that needs an administrator;
# - it is written for Windows Vista to 11 (supportedOS), so that Windows applies none of
#   the shims it keeps for programs that predate a version;
# - for a program with windows (WIN32_EXECUTABLE), that they follow each monitor's DPI (per-monitor v2, falling back
#   to per-monitor where v2 is unknown): what Qt asks for anyway as it starts, here declared
#   before any window or DLL could fix another;
# - paths may be longer than 260 characters where the system allows them (longPathAware):
#   Qt and Corvane take paths of any length, so the portable folder works even deep in a tree.
# The code page stays the system's: both programs take their arguments and text as Unicode
# (Qt, and corvane-cli through GetCommandLineW), so a UTF-8 code page would change only
# what the C runtime's locale and the registry's and file search's ANSI calls see, and
# only on Windows 10 1903 and later.
function(corvane_windows_resources target description)
  get_target_property(has_windows ${target} WIN32_EXECUTABLE)
  set(CORVANE_RC_NAME ${target})
  set(CORVANE_RC_FILE ${target}.exe)
  set(CORVANE_RC_DESCRIPTION "${description}")
  set(CORVANE_MANIFEST_WINDOWS_SETTINGS "")
  if(has_windows)
    set(settings http://schemas.microsoft.com/SMI)
    string(APPEND CORVANE_MANIFEST_WINDOWS_SETTINGS
      "      <dpiAware xmlns=\"${settings}/2005/WindowsSettings\">true/pm</dpiAware>\n"
      "      <dpiAwareness xmlns=\"${settings}/2016/WindowsSettings\">PerMonitorV2, PerMonitor</dpiAwareness>\n")
  endif()
  set(manifest ${PROJECT_BINARY_DIR}/resources/windows/${target}.exe.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/program.manifest.in ${manifest} @ONLY)
  set(CORVANE_RC_MANIFEST ${manifest})
  corvane_windows_copyright(CORVANE_RC_COPYRIGHT)
  string(REPLACE "\"" "\"\"" CORVANE_RC_COPYRIGHT "${CORVANE_RC_COPYRIGHT}")
  # The publisher, as the list of installed programs names it: the author.
  string(REPLACE "\"" "\"\"" CORVANE_RC_COMPANY "${CORVANE_AUTHOR_NAME}")
  set(rc ${PROJECT_BINARY_DIR}/resources/windows/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/version.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${CORVANE_WINDOWS_ICON};${manifest}")
  target_sources(${target} PRIVATE ${rc})
endfunction()
