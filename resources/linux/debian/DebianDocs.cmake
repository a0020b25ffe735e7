# What a Debian package holds beside the program: its copyright in the machine-readable
# format (the GNU GPL, version 3 or later, as in COPYING), a changelog, and man pages
# compressed with gzip -9n. They are made from the release's facts (the top
# CMakeLists.txt) and go into the package alone: CPack runs package-docs.cmake on its
# staging tree, and a plain `cmake --install` leaves them out.
# Included by cmake/CorvanePackaging.cmake once CPACK_DEBIAN_PACKAGE_* are set.
find_program(CORVANE_GZIP gzip REQUIRED)

# A release date as a changelog writes it, "Tue, 22 Dec 2026 00:00:00 +0000":
# string(TIMESTAMP) formats the moment that SOURCE_DATE_EPOCH names, so it is set to the
# date's (days since 1970 by the civil calendar, with March as the first month).
function(corvane_changelog_date date out)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "A release date is not YYYY-MM-DD: ${date}")
  endif()
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  set(year ${CMAKE_MATCH_1})
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR year_of_era "${year} % 400")
  math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
  math(EXPR days "(${year} / 400) * 146097 + ${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year} - 719468")
  math(EXPR seconds "${days} * 86400")
  set(ENV{SOURCE_DATE_EPOCH} ${seconds})
  string(TIMESTAMP formatted "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(${out} "${formatted}" PARENT_SCOPE)
endfunction()

# Text as lines of at most 80 characters, each after indent (and the first after first).
function(corvane_wrap text first indent out)
  string(REGEX REPLACE "[ \t]+" ";" words "${text}")
  set(wrapped "${first}")
  set(line "${first}")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(length GREATER 80)
      string(APPEND wrapped "\n${indent}${word}")
      set(line "${indent}${word}")
    else()
      if(NOT line MATCHES " $")
        string(APPEND wrapped " ")
        string(APPEND line " ")
      endif()
      string(APPEND wrapped "${word}")
      string(APPEND line "${word}")
    endif()
  endforeach()
  set(${out} "${wrapped}" PARENT_SCOPE)
endfunction()

# One entry for each release in NEWS.md, newest first.
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(CORVANE_CHANGELOG_ENTRIES)
foreach(release IN LISTS CORVANE_RELEASES)
  corvane_changelog_date(${CORVANE_RELEASE_DATE_${release}} date)
  corvane_wrap("Release ${release}: ${CORVANE_RELEASE_NOTE_${release}}" "  * " "    " item)
  if(CORVANE_CHANGELOG_ENTRIES)
    string(APPEND CORVANE_CHANGELOG_ENTRIES "\n")
  endif()
  string(APPEND CORVANE_CHANGELOG_ENTRIES
    "corvane (${release}-${CPACK_DEBIAN_PACKAGE_RELEASE}) bookworm; urgency=medium\n\n${item}\n\n"
    " -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${date}\n")
endforeach()
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")

set(CPACK_CORVANE_DEBIAN_DOCS ${PROJECT_BINARY_DIR}/debian)
set(CPACK_CORVANE_GZIP ${CORVANE_GZIP})
set(CPACK_CORVANE_LINTIAN_OVERRIDES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${CPACK_CORVANE_DEBIAN_DOCS}/copyright @ONLY)
file(WRITE ${CPACK_CORVANE_DEBIAN_DOCS}/changelog.Debian "${CORVANE_CHANGELOG_ENTRIES}")
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package-docs.cmake)
