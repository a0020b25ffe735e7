# The Debian package, built by `cpack -G DEB` in a build folder:
# corvane_<version>-<revision>_<arch>.deb.
set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numerical base and Roman numeral converter")
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/CorvaneWindowsPackaging.cmake)
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_STRIP_FILES ON)

set(CORVANE_PACKAGE_MAINTAINER "Corvane maintainers <maintainers@corvane.example.org>" CACHE STRING
  "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CORVANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# CPack puts the summary above this text and indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Corvane converts real numbers between the numeral bases 2 to 36, with
fraction digits and a settable precision, and whole numbers between Arabic
and Roman numerals. It comes as a desktop program (corvane) and as a
command-line program (corvane-cli).")
# Qt and the C++ runtime come from dpkg-shlibdeps. Qt's platform plugins are only a
# recommendation of its GUI library, and no window opens without them. The fonts the
# windows ask for by name (Verdana and the fixed-pitch face map to DejaVu, Arial to
# Liberation) are not libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-liberation2")
# Qt's translations of its own dialog buttons and menus; without them those stay in English
# and the rest of the windows is translated all the same. The Arabic interface face, whose
# lines hold the marks that DejaVu Sans draws beyond its own; without it Arabic is drawn
# in DejaVu Sans, with the tops and bottoms of some marks cut off.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-ui-core")

if(NOT WIN32)
  include(${PROJECT_SOURCE_DIR}/resources/linux/debian/DebianDocs.cmake)
endif()

include(CPack)
