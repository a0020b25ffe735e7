# Every language of the table in translations/CMakeLists.txt has all that a language needs
# besides its code there: the windows' texts (translations/corvane_<language>.ts), the desktop
# entry's and metainfo's texts (translations/desktop/<language>.po, each text of the templates
# translated and none that they no longer have), the installer's own texts
# (resources/windows/installer-texts.nsh, each text that English has) and the main window's
# screenshot that the metainfo offers; and no such file stands there for a language outside
# the table, where nothing would build or ship it.
# cmake -DSOURCE_DIR=... -DLANGUAGES=de,pt_BR -DNSIS_LANGUAGES=German,PortugueseBR
#   -DXGETTEXT=... -DMSGMERGE=... -DMSGCMP=... -DMETAINFO_ITS=... -DWORK=<folder>
#   -P check_languages.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/resources/linux/desktop_texts.cmake)
foreach(list LANGUAGES NSIS_LANGUAGES)
  string(REPLACE "," ";" ${list} "${${list}}")
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(pot ${WORK}/corvane-desktop.pot)
corvane_extract_desktop_texts(${XGETTEXT} ${METAINFO_ITS} ${pot})

set(failures)
set(installer_texts ${SOURCE_DIR}/resources/windows/installer-texts.nsh)
file(STRINGS ${installer_texts} english REGEX "^LangString [^ ]+ \\\${LANG_ENGLISH} \"")
list(TRANSFORM english REPLACE "^LangString ([^ ]+) .*" "\\1")
if(NOT english)
  list(APPEND failures "${installer_texts} has no English texts")
endif()

foreach(language nsis_name IN ZIP_LISTS LANGUAGES NSIS_LANGUAGES)
  if(NOT EXISTS ${SOURCE_DIR}/translations/corvane_${language}.ts)
    list(APPEND failures "${language}: translations/corvane_${language}.ts is missing")
  endif()
  if(NOT EXISTS ${SOURCE_DIR}/docs/screenshots/main-window-${language}.png)
    list(APPEND failures "${language}: docs/screenshots/main-window-${language}.png is missing")
  endif()

  set(po ${SOURCE_DIR}/translations/desktop/${language}.po)
  if(NOT EXISTS ${po})
    list(APPEND failures "${language}: translations/desktop/${language}.po is missing")
  else()
    execute_process(COMMAND ${MSGCMP} ${po} ${pot}
      OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE rc)
    string(REGEX REPLACE "[^\n]*warning: this message is not used\n" "" report "${report}")
    if(NOT rc EQUAL 0)
      list(APPEND failures "${language}: translations/desktop/${language}.po lacks texts:\n${report}")
    endif()
    set(merged ${WORK}/${language}.po)
    execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching -o ${merged} ${po} ${pot}
      COMMAND_ERROR_IS_FATAL ANY)
    file(STRINGS ${merged} vanished REGEX "^#~ msgid")
    if(vanished)
      list(JOIN vanished "\n" vanished)
      list(APPEND failures
        "${language}: translations/desktop/${language}.po has texts the templates no longer have:\n${vanished}")
    endif()
  endif()

  if(NOT nsis_name)
    list(APPEND failures "${language} has no NSIS name in the table")
    continue()
  endif()
  string(TOUPPER ${nsis_name} nsis_name)
  foreach(name IN LISTS english)
    file(STRINGS ${installer_texts} line REGEX "^LangString ${name} \\\${LANG_${nsis_name}} \"")
    if(NOT line)
      list(APPEND failures "${language}: installer-texts.nsh has no ${name} for LANG_${nsis_name}")
    endif()
  endforeach()
endforeach()

file(GLOB stray RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/translations/corvane_*.ts ${SOURCE_DIR}/translations/desktop/*.po)
foreach(file IN LISTS stray)
  string(REGEX REPLACE ".*/(corvane_)?([^/]+)\\.(ts|po)$" "\\2" language ${file})
  if(NOT language IN_LIST LANGUAGES)
    list(APPEND failures "${file} is for a language that the table in translations/CMakeLists.txt lacks")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "${failures}")
endif()
