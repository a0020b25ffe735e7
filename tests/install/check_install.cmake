# Installs the build in BUILD_DIR into PREFIX and checks the files that must be there.
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DIMAGEMAGICK=... -DAPPSTREAMCLI=...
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
foreach(size 32 64 128 256)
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

# Each icon is as large as the folder it sits in says.
foreach(size 32 64 128 256)
  execute_process(COMMAND ${IMAGEMAGICK} ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png
      -format "%wx%h" info:
    OUTPUT_VARIABLE geometry RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT geometry STREQUAL "${size}x${size}")
    message(FATAL_ERROR "the ${size}x${size} icon is ${geometry}")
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
