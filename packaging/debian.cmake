# The Debian package, built by CPack from the install rules: `cpack -G DEB`
# in a build tree (packaging/build-deb does it with Debian's build flags).

set(KORVANTE_PACKAGE_MAINTAINER "The Korvante authors <korvante@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

# Debian's changelog records every version; its newest entry must be the
# one being built, or the package would describe another release.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^korvante \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not begin with an entry for ${PROJECT_VERSION}")
endif()

# Compressed as Debian wants it (korvante_gzip), from a copy in the build tree.
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog ${changelog} COPYONLY)
korvante_gzip(${changelog})
add_custom_target(changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvante)
set(CPACK_PACKAGE_VENDOR "The Korvante authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Given as text, not as CPACK_PACKAGE_DESCRIPTION_FILE, which CPack 3.25
# hands to the control file with its apostrophes escaped for XML.
file(READ ${CMAKE_CURRENT_LIST_DIR}/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVANTE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The manual pages name the stand-in's installed path, so a package must be
# built from a tree configured for the prefix it installs to.
set(CPACK_KORVANTE_CONFIGURED_PREFIX "${CMAKE_INSTALL_PREFIX}")
# What cpack reads when it packs: the dates to put in the package and the
# checks to make first.
set(CPACK_KORVANTE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-project.cmake)
include(CPack)
