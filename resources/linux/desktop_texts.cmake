# The texts of the desktop entry and the metainfo that each language translates: the English
# templates beside this file hold them, and translations/desktop/<language>.po, one gettext
# file per language, their translations, from which the build writes the files in every
# language (resources/linux/CMakeLists.txt).
#
# Included, it gives corvane_extract_desktop_texts(). Run as a script, it brings every
# language's .po file up to date with the templates and makes the missing ones, whose new
# texts are then empty and those that changed marked fuzzy, for the translator:
# cmake -DXGETTEXT=... -DMSGMERGE=... -DMETAINFO_ITS=.../metainfo.its -DLANGUAGES=de,fr
#   -DWORK=<folder> -P desktop_texts.cmake

set(corvane_desktop_templates_dir ${CMAKE_CURRENT_LIST_DIR})
set(corvane_desktop_po_dir ${CMAKE_CURRENT_LIST_DIR}/../../translations/desktop)
cmake_path(NORMAL_PATH corvane_desktop_po_dir)

# Writes the texts to translate into the template pot, without a header or source lines,
# so that a .po file changes only when a text does. The desktop entry's translated keys are
# named, for its Name and Icon stay as they are.
function(corvane_extract_desktop_texts xgettext its pot)
  file(REMOVE ${pot})
  set(common --omit-header --no-location --add-comments=Translators: --from-code=UTF-8 -o ${pot})
  execute_process(
    COMMAND ${xgettext} ${common} -L Desktop -k -kGenericName -kComment -kKeywords
      ${corvane_desktop_templates_dir}/corvane.desktop.in
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(
    COMMAND ${xgettext} ${common} --join-existing --its=${its}
      ${corvane_desktop_templates_dir}/corvane.metainfo.xml.in
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  return()
endif()

file(MAKE_DIRECTORY ${WORK})
set(pot ${WORK}/corvane-desktop.pot)
corvane_extract_desktop_texts(${XGETTEXT} ${METAINFO_ITS} ${pot})
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
foreach(language IN LISTS LANGUAGES)
  set(po ${corvane_desktop_po_dir}/${language}.po)
  if(NOT EXISTS ${po})
    file(WRITE ${po} "# Corvane's desktop entry and metainfo in this language.\n"
      "msgid \"\"\nmsgstr \"\"\n\"Language: ${language}\\n\"\n\"MIME-Version: 1.0\\n\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n")
    message(STATUS "made ${po}")
  endif()
  execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --no-location ${po} ${pot}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
