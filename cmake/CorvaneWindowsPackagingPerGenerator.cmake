# Read by cpack for each package it makes: the installer is named corvane-<version>-win64-setup.exe.
# The installed programs' list names the maintainers as the contact.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
  set(CPACK_NSIS_CONTACT "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
endif()
