# The Debian package: `cpack -G DEB` in the build folder. It holds what `cmake --install` puts
# under /usr; dpkg-shlibdeps finds the libraries the programs link.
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
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RV_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: Qt loads its platform plugins at run time, and the editor
# starts rivelin-host through the session bus.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "default-dbus-session-bus | dbus-session-bus")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
