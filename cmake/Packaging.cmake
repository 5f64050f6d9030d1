# `cpack -G DEB` builds a Debian package; its dependencies come from the binaries.
set(CPACK_PACKAGE_NAME "abspannwerk")
set(CPACK_PACKAGE_VENDOR "Abspannwerk")
set(CPACK_PACKAGE_CONTACT "Abspannwerk <abspannwerk@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Abspann-Editor für RPG-Maker-2000/2003-Spiele")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without the Liberation fonts "Arial" falls back to a face with other metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
include(CPack)
