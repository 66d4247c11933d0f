# The Debian package made by `cpack -G DEB` from an install of this build under /usr.
set(CPACK_PACKAGE_NAME murvelmate)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The murvelmate developers")
set(CPACK_PACKAGE_CONTACT "The murvelmate developers <murvelmate@murvelmate.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "assistant for murvel logic puzzles")
if(MURVEL_HOME_URL)
  set(CPACK_PACKAGE_HOMEPAGE_URL "${MURVEL_HOME_URL}")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# Not a game itself but a helper for one (lintian wants a games section's programs in /usr/games).
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# A Debian revision of its own, so the package's changelog is changelog.Debian.gz beside the copyright.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The board and the print page are drawn in Liberation Sans, which no library pulls in; the records are
# kept through Qt's SQLite driver, a plugin that no library pulls in either.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libopencv-core406, libopencv-imgproc406, libopencv-ml406, libpng16-16, libjpeg62-turbo, libqt6sql6-sqlite")
# The help button and the logo open their pages through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
# CPack puts the summary first and indents these lines itself; an empty line becomes " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A murvel puzzle is a board of 4 to 15 columns and rows, cut into groups of
one to five cells; a group of n cells holds the digits 1 to n once each, and
touching cells never hold the same digit.

murvelmate draws and solves these puzzles on screen, with the options of every
cell, warnings, five kinds of hints, backup levels, puzzle files and a print
page. The murvel command-line tool applies the same rules to puzzle files.")
include(CPack)

# What every Debian package carries in its doc folder, and the lintian remarks that do not apply.
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog.Debian @ONLY)
execute_process(COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/debian/changelog.Debian
                OUTPUT_FILE ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME murvelmate)

# The CMake route's removal: what install_manifest.txt lists.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
  COMMENT "Removing what cmake --install put down"
  VERBATIM)
