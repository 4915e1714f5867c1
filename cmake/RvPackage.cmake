# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder. It holds what `cmake --install` puts
# under /usr; dpkg-shlibdeps finds the libraries the programs link.
include(GNUInstallDirs)

# The latest entry of the Debian changelog gives the package's version: the project's version
# and the Debian revision.
set(RV_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/resources/debian)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RV_DEBIAN_DIR}/changelog)
file(STRINGS ${RV_DEBIAN_DIR}/changelog latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^rvplg \\(([^ )]+)-([^ )-]+)\\) ")
  message(FATAL_ERROR "resources/debian/changelog: no version in its first line: ${latest}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "resources/debian/changelog: the latest entry is for ${CMAKE_MATCH_1}, "
                      "the project is ${PROJECT_VERSION}: add an entry")
endif()
set(RV_DEBIAN_REVISION ${CMAKE_MATCH_2})

# /usr/share/doc/rvplg as Debian wants it: the machine-readable copyright file and both
# changelogs, compressed with gzip -9n (no name or time in them, so builds are reproducible).
set(docs ${CMAKE_BINARY_DIR}/doc)
configure_file(${RV_DEBIAN_DIR}/copyright.in ${docs}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${docs}/changelog COPYONLY)
configure_file(${RV_DEBIAN_DIR}/changelog ${docs}/changelog.Debian COPYONLY)
find_program(RV_GZIP gzip REQUIRED)
set(compressed)
foreach(changelog changelog changelog.Debian)
  add_custom_command(OUTPUT ${docs}/${changelog}.gz
                     COMMAND ${RV_GZIP} -9nkf ${docs}/${changelog}
                     DEPENDS ${docs}/${changelog}
                     COMMENT "Compressing ${changelog}" VERBATIM)
  list(APPEND compressed ${docs}/${changelog}.gz)
endforeach()
add_custom_target(rv_package_docs ALL DEPENDS ${compressed})
install(FILES ${docs}/copyright ${compressed} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rvplg)
install(FILES ${RV_DEBIAN_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME rvplg)

set(CPACK_GENERATOR DEB)
set(CPACK_VERBATIM_VARIABLES ON) # texts hold quotes
set(CPACK_PACKAGE_NAME rvplg)
set(CPACK_PACKAGE_VENDOR Corvell)
set(CPACK_PACKAGE_CONTACT "Rivelin plug-in editor team <rvplg@corvell.com>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Creates, edits and tests the plug-ins of Rivelin's \"Send To\" menu (.rvplg
files): their properties, menu item trees, VBScript handlers and menu images.
The package also holds rvplg, a command-line tool that converts plug-ins to
JSON and back and runs their scripts, and rivelin-host, a stand-in for Rivelin
on the D-Bus session bus.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${RV_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RV_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: Qt loads its platform plugins at run time, and the editor
# starts rivelin-host through the session bus.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "default-dbus-session-bus | dbus-session-bus")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
