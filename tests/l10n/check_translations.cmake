# Every language's .ts file holds each text that the sources mark, translated, and no text
# that they no longer have: lupdate run on a copy leaves it as it is, and lrelease reports
# every text finished. A text added, changed or removed in the sources without the .ts
# files brought up to date (`cmake --build <dir> --target update_translations`) fails here.
# cmake -DLUPDATE=... -DLRELEASE=... -DSOURCES=a.cpp,b.h -DTS_FILES=x.ts,y.ts
#   -DOPTIONS=-locations,none,... -DWORK=<folder> -P check_translations.cmake
foreach(list SOURCES TS_FILES OPTIONS)
  string(REPLACE "," ";" ${list} "${${list}}")
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} ${SOURCES} -ts ${copy} ${OPTIONS}
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${report}")
  endif()
  file(READ ${ts} before)
  file(READ ${copy} after)
  if(NOT before STREQUAL after)
    list(APPEND failures "${name} is not up to date with the sources: ${report}")
  endif()
  execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/${name}.qm
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT report MATCHES "finished and 0 unfinished"
     OR report MATCHES "Ignored|Dropped|vanished|obsolete")
    list(APPEND failures "${name} has texts that are not finished: ${report}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "${failures}")
endif()
