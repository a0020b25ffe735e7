# The Windows downloads, built by `cpack -G "ZIP;NSIS"` in a build folder of the cross build
# with the windows (scripts/build-windows.sh does it all):
#   corvane-<version>-win64.zip        a portable folder
#   corvane-<version>-win64-setup.exe  an installer into Program Files
# Both hold the same folder: the two programs, the Qt DLLs and plugins they load, the
# compiler's runtime DLLs, all stripped, the translations (translations/CMakeLists.txt
# installs Corvane's and Qt's) and the licence texts of everything in it.
if(NOT CORVANE_BUILD_GUI)
  return()
endif()

# Qt's libraries and the two plugins a window needs: the platform and the Windows style.
set(qt_libraries Qt6::Core Qt6::Gui Qt6::Widgets)
set(installed_dlls)
foreach(library IN LISTS qt_libraries)
  install(FILES $<TARGET_FILE:${library}> DESTINATION .)
  list(APPEND installed_dlls $<TARGET_FILE_NAME:${library}>)
endforeach()
foreach(plugin platforms|Qt6::QWindowsIntegrationPlugin styles|Qt6::QWindowsVistaStylePlugin)
  string(REPLACE "|" ";" plugin "${plugin}")
  list(GET plugin 0 folder)
  list(GET plugin 1 target)
  install(FILES $<TARGET_FILE:${target}> DESTINATION ${folder})
  list(APPEND installed_dlls ${folder}/$<TARGET_FILE_NAME:${target}>)
endforeach()

# The compiler's runtime, which the Qt DLLs are linked against.
corvane_windows_runtime_dlls(runtime_dlls)
install(FILES ${runtime_dlls} DESTINATION .)
list(APPEND installed_dlls ${CORVANE_WINDOWS_RUNTIME_DLL_NAMES})

# CPack strips only the programs it builds; the DLLs are stripped as they are installed.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll ${installed_dlls})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${dll}\" RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"Stripping \${dll} failed\")
      endif()
    endforeach()
  endif()")

# The licence texts. Qt's and the runtime's come from the Debian packages they were built
# from; THIRD-PARTY.txt says what is whose and where its source is.
function(corvane_package_version package out)
  execute_process(COMMAND dpkg-query -W -f=\${Version} ${package}
    OUTPUT_VARIABLE version RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    set(version "(not known: ${package} is not installed)")
  endif()
  set(${out} "${version}" PARENT_SCOPE)
endfunction()
corvane_package_version(gcc-mingw-w64-x86-64-posix-runtime CORVANE_GCC_RUNTIME_VERSION)
corvane_package_version(mingw-w64-x86-64-dev CORVANE_MINGW_VERSION)
corvane_package_version(qt6-base-dev-tools CORVANE_QT_SOURCE_VERSION)
corvane_package_version(qt6-translations-l10n CORVANE_QT_TRANSLATIONS_VERSION)
set(CORVANE_QT_VERSION ${Qt6_VERSION})
# The build of Qt that scripts/build-windows-qt.sh made records its source and options.
set(qt_build_record ${CORVANE_WINDOWS_QT_PREFIX}/corvane-qt-build.txt)
if(EXISTS ${qt_build_record})
  file(READ ${qt_build_record} CORVANE_QT_BUILD)
else()
  set(CORVANE_QT_BUILD "(Qt from ${CORVANE_WINDOWS_QT_PREFIX}; its build was not recorded)\n")
endif()

set(licence_files
  "GPL-3.txt|/usr/share/common-licenses/GPL-3|base-files"
  "LGPL-3.txt|/usr/share/common-licenses/LGPL-3|base-files"
  "Qt.txt|/usr/share/doc/qt6-base-dev/copyright|qt6-base-dev"
  "Qt-translations.txt|/usr/share/doc/qt6-translations-l10n/copyright|qt6-translations-l10n"
  "GCC.txt|/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright|gcc-mingw-w64-x86-64-posix-runtime"
  "MinGW-w64.txt|/usr/share/doc/mingw-w64-x86-64-dev/copyright|mingw-w64-x86-64-dev")
# Debian's copyright files name the full texts of further licences by their place on a
# Debian system, which Windows has not: each named text comes along too, as
# licenses\<name>.txt, and the notices point there. A name that is a link to another
# (GPL to GPL-3) is shipped under the name it links to.
set(common_licences /usr/share/common-licenses)
set(licences ${PROJECT_BINARY_DIR}/licenses)
file(REMOVE_RECURSE ${licences})
file(MAKE_DIRECTORY ${licences})
set(licence_texts)
while(licence_files)
  list(POP_FRONT licence_files entry)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 source)
  list(GET entry 2 package)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "The licence text ${source} is missing (Debian package ${package})")
  endif()
  if(${licences}/${name} IN_LIST licence_texts)
    continue()
  endif()
  file(READ ${source} text)
  string(REGEX MATCHALL "${common_licences}/[A-Za-z0-9+-]+(\\.[0-9]+)*" named "${text}")
  list(REMOVE_DUPLICATES named)
  # The longest first, so that GPL is not taken for the start of GPL-3.
  set(by_length)
  foreach(place IN LISTS named)
    string(LENGTH "${place}" length)
    math(EXPR length "1000 + ${length}")
    list(APPEND by_length "${length}|${place}")
  endforeach()
  list(SORT by_length ORDER DESCENDING)
  list(TRANSFORM by_length REPLACE "^[0-9]+[|]" "")
  foreach(place IN LISTS by_length)
    file(REAL_PATH ${place} target)
    cmake_path(GET target FILENAME shipped)
    string(REPLACE "${place}" "licenses\\${shipped}.txt" text "${text}")
    list(APPEND licence_files "${shipped}.txt|${target}|base-files")
  endforeach()
  file(WRITE ${licences}/${name} "${text}")
  list(APPEND licence_texts ${licences}/${name})
endwhile()
install(FILES ${licence_texts} DESTINATION licenses)

configure_file(${PROJECT_SOURCE_DIR}/resources/windows/THIRD-PARTY.txt.in
  ${PROJECT_BINARY_DIR}/THIRD-PARTY.txt @ONLY)
set(package_notices ${PROJECT_BINARY_DIR}/THIRD-PARTY.txt)
set(corvane_licence ${PROJECT_SOURCE_DIR}/COPYING)
if(EXISTS ${corvane_licence})
  configure_file(${corvane_licence} ${PROJECT_BINARY_DIR}/COPYING.txt COPYONLY)
  list(PREPEND package_notices ${PROJECT_BINARY_DIR}/COPYING.txt)
else()
  message(WARNING "${corvane_licence} is missing: the Windows downloads will lack Corvane's own licence")
endif()
install(FILES ${package_notices} DESTINATION .)

# The installer's licence page shows each text once, Corvane's own first, under the names
# of the files that hold it (Corvane's licence is also the GPL that Qt's and the runtime's
# build on), in UTF-8 with the byte order mark by which NSIS knows it.
set(texts)
foreach(text ${package_notices} ${licence_texts})
  file(READ ${text} content)
  cmake_path(RELATIVE_PATH text BASE_DIRECTORY ${PROJECT_BINARY_DIR} OUTPUT_VARIABLE name)
  string(REPLACE "/" "\\" name "${name}") # as Windows writes the path
  string(SHA256 digest "${content}")
  if(digest IN_LIST texts)
    string(APPEND names_${digest} ", ${name}")
  else()
    list(APPEND texts ${digest})
    set(names_${digest} "${name}")
    set(content_${digest} "${content}")
  endif()
endforeach()
set(installer_licence ${PROJECT_BINARY_DIR}/installer-licence.txt)
string(ASCII 239 187 191 byte_order_mark)
file(WRITE ${installer_licence} "${byte_order_mark}")
foreach(digest IN LISTS texts)
  file(APPEND ${installer_licence} "-------- ${names_${digest}} --------\n\n${content_${digest}}\n")
endforeach()

set(CPACK_PACKAGE_FILE_NAME corvane-${PROJECT_VERSION}-win64)
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_RESOURCE_FILE_LICENSE ${installer_licence})
# The installer's own name gets "-setup"; everything else is the same for both downloads.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CorvaneWindowsPackagingPerGenerator.cmake)

# The installer, from the project's script (resources/windows/NSIS.template.in) and its
# texts in each language: Program Files\Corvane whatever the version; an installed
# version, wherever it is, is uninstalled when the user clicks Install.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/resources/windows)
set(CPACK_NSIS_CORVANE_TEXTS ${PROJECT_SOURCE_DIR}/resources/windows/installer-texts.nsh)
set(CPACK_NSIS_CORVANE_MODE_TEXTS ${PROJECT_SOURCE_DIR}/resources/windows/installer-mode-texts.nsh)
# The installer's languages, from the language table: English first, for systems in none of
# the others.
set(CPACK_NSIS_CORVANE_LANGUAGES)
foreach(language English ${CORVANE_NSIS_LANGUAGES})
  string(APPEND CPACK_NSIS_CORVANE_LANGUAGES "!insertmacro CORVANE_LANGUAGE ${language}\n")
endforeach()
set(CPACK_NSIS_CORVANE_PATH_HELPER ${CORVANE_PATH_HELPER})
# The publisher in the list of installed programs is the author, who publishes the build.
set(CPACK_CORVANE_PUBLISHER "${CORVANE_AUTHOR_NAME}")
# Set by scripts/build-windows.sh --sign (cpack -D): the command that signs a program in
# place (scripts/sign-windows.sh), run on the programs, the PATH helper, the uninstaller and
# the installer. Empty: nothing is signed.
set(CPACK_CORVANE_SIGN_TOOL "")
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CorvaneWindowsSign.cmake)
set(CPACK_NSIS_PACKAGE_NAME Corvane)
set(CPACK_NSIS_DISPLAY_NAME Corvane)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Corvane)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Corvane)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_EXECUTABLES corvane Corvane)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME corvane.exe)
set(CPACK_NSIS_MUI_ICON ${CORVANE_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${CORVANE_WINDOWS_ICON})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The contact in the list of installed programs.
set(CPACK_NSIS_CONTACT "${CORVANE_AUTHOR_EMAIL}")
# The installer's own version information, beside its icon. NSIS quotes with backticks
# here: CPack passes double quotes in this setting on as list separators.
corvane_windows_copyright(copyright)
string(REPLACE "`" "'" copyright "${copyright}")
set(CPACK_NSIS_DEFINES "
  BrandingText `Corvane ${PROJECT_VERSION}`
  VIProductVersion ${PROJECT_VERSION}.0
  VIAddVersionKey /LANG=1033 ProductName Corvane
  VIAddVersionKey /LANG=1033 CompanyName `${CORVANE_AUTHOR_NAME}`
  VIAddVersionKey /LANG=1033 FileDescription `Corvane ${PROJECT_VERSION} setup`
  VIAddVersionKey /LANG=1033 FileVersion ${PROJECT_VERSION}
  VIAddVersionKey /LANG=1033 ProductVersion ${PROJECT_VERSION}
  VIAddVersionKey /LANG=1033 LegalCopyright `${copyright}`")
