# Run by CPack on the Debian package's staging tree (see DebianDocs.cmake): compresses the
# man pages and adds the copyright, the changelog and the lintian overrides.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

function(gzip_into source target)
  execute_process(COMMAND ${CPACK_CORVANE_GZIP} -9nc ${source} OUTPUT_FILE ${target}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${source} failed (${status})")
  endif()
  file(CHMOD ${target} PERMISSIONS ${readable})
endfunction()

file(GLOB pages ${root}/share/man/man*/*.[1-9])
foreach(page IN LISTS pages)
  gzip_into(${page} ${page}.gz)
  file(REMOVE ${page})
endforeach()

set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})
file(MAKE_DIRECTORY ${doc})
file(COPY ${CPACK_CORVANE_DEBIAN_DOCS}/copyright DESTINATION ${doc} FILE_PERMISSIONS ${readable})
gzip_into(${CPACK_CORVANE_DEBIAN_DOCS}/changelog.Debian ${doc}/changelog.Debian.gz)

set(overrides ${root}/share/lintian/overrides)
file(MAKE_DIRECTORY ${overrides})
file(COPY_FILE ${CPACK_CORVANE_LINTIAN_OVERRIDES} ${overrides}/${CPACK_PACKAGE_NAME})
file(CHMOD ${overrides}/${CPACK_PACKAGE_NAME} PERMISSIONS ${readable})
