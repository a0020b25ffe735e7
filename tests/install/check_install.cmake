# Installs the build in BUILD_DIR into PREFIX and checks the files that must be there.
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DAPPSTREAMCLI=...
#   -DTRANSLATIONS=share/corvane/translations -DLANGUAGES=de,fr,... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(expected
  bin/corvane
  bin/corvane-cli
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/man/man1/corvane-cli.1
  share/bash-completion/completions/corvane-cli)
set(icon_sizes 16 32 48 64 128 256)
foreach(size IN LISTS icon_sizes)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
list(APPEND expected share/man/man1/corvane.1)
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
foreach(language IN LISTS LANGUAGES)
  list(APPEND expected ${TRANSLATIONS}/corvane_${language}.qm)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "missing from the install tree: ${path}")
  endif()
endforeach()

# The desktop entry and the metainfo speak every language of the table: its texts, its
# keywords, its screenshot captions and its picture of the main window.
file(READ ${PREFIX}/share/applications/${APP_ID}.desktop desktop_entry)
file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(language IN LISTS LANGUAGES)
  foreach(key GenericName Comment Keywords)
    if(NOT desktop_entry MATCHES "\n${key}\\[${language}\\]=[^\n]")
      message(FATAL_ERROR "the desktop entry has no ${key} in ${language}")
    endif()
  endforeach()
  foreach(element summary p caption keyword)
    if(NOT metainfo MATCHES "<${element} xml:lang=\"${language}\">")
      message(FATAL_ERROR "the metainfo has no ${element} in ${language}")
    endif()
  endforeach()
  if(NOT metainfo MATCHES "<image xml:lang=\"${language}\">[^<]*/main-window-${language}\\.png</image>")
    message(FATAL_ERROR "the metainfo offers no picture of the main window in ${language}")
  endif()
endforeach()

# Each icon is a PNG as large as the folder it sits in says, of 8-bit red, green, blue and
# alpha: the form that every reader draws with its own colours.
foreach(size IN LISTS icon_sizes)
  file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header LIMIT 26 HEX)
  string(SUBSTRING "${header}" 0 32 signature) # the PNG signature and the IHDR chunk's start
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  string(SUBSTRING "${header}" 48 4 format) # bit depth 8, colour type 6
  math(EXPR width "0x0${width}")
  math(EXPR height "0x0${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a0000000d49484452" OR NOT format STREQUAL "0806"
      OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "the ${size}x${size} icon is no ${size} x ${size} RGBA PNG: it begins ${header}")
  endif()
endforeach()

# Nothing of the build (tests, benchmarks, libraries, headers) is installed.
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "the install tree holds other files than expected:\n${installed}")
endif()

# The metainfo, its desktop entry and its icon belong together in the tree.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${PREFIX}
  OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree failed:\n${report}")
endif()
