# The releases, newest first, read from NEWS.md, where each is written once:
#   ## <version> (<YYYY-MM-DD>)
#   <one paragraph: what is new>
# The newest must be project()'s version. Sets CORVANE_RELEASE_DATE and
# CORVANE_RELEASE_NOTE (the newest's), CORVANE_RELEASES (the versions, newest first) and,
# for each version V, CORVANE_RELEASE_DATE_V and CORVANE_RELEASE_NOTE_V.
set(news ${PROJECT_SOURCE_DIR}/NEWS.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})
file(STRINGS ${news} news_lines ENCODING UTF-8)
set(CORVANE_RELEASES)
set(release)
foreach(line IN LISTS news_lines)
  if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
    set(release ${CMAKE_MATCH_1})
    list(APPEND CORVANE_RELEASES ${release})
    set(CORVANE_RELEASE_DATE_${release} ${CMAKE_MATCH_2})
    set(CORVANE_RELEASE_NOTE_${release})
  elseif(line MATCHES "^##")
    message(FATAL_ERROR "${news}: a release's heading is \"## <version> (<YYYY-MM-DD>)\", not \"${line}\"")
  elseif(release AND NOT line STREQUAL "")
    string(STRIP "${CORVANE_RELEASE_NOTE_${release}} ${line}" CORVANE_RELEASE_NOTE_${release})
  endif()
endforeach()
list(GET CORVANE_RELEASES 0 newest)
if(NOT newest STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${news} begins with release ${newest}, but this is version ${PROJECT_VERSION}: "
    "add its entry there")
endif()
foreach(release IN LISTS CORVANE_RELEASES)
  if(CORVANE_RELEASE_NOTE_${release} STREQUAL "")
    message(FATAL_ERROR "${news}: release ${release} says nothing")
  endif()
endforeach()
set(CORVANE_RELEASE_DATE ${CORVANE_RELEASE_DATE_${newest}})
set(CORVANE_RELEASE_NOTE "${CORVANE_RELEASE_NOTE_${newest}}")

# The metainfo's <release> elements.
set(CORVANE_METAINFO_RELEASES)
foreach(release IN LISTS CORVANE_RELEASES)
  set(note "${CORVANE_RELEASE_NOTE_${release}}")
  string(REPLACE "&" "&amp;" note "${note}")
  string(REPLACE "<" "&lt;" note "${note}")
  string(REPLACE ">" "&gt;" note "${note}")
  if(CORVANE_METAINFO_RELEASES)
    string(APPEND CORVANE_METAINFO_RELEASES "\n")
  endif()
  string(APPEND CORVANE_METAINFO_RELEASES
    "    <release version=\"${release}\" date=\"${CORVANE_RELEASE_DATE_${release}}\">\n"
    "      <description translate=\"no\">\n"
    "        <p>${note}</p>\n"
    "      </description>\n"
    "    </release>")
endforeach()
