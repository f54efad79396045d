# The Debian package of what `cmake --install` installs (scripts/package runs
# `cpack -G DEB`): pentivo_VERSION_ARCH.deb with the programs, the desktop entry, the
# icons, the AppStream metadata, and the copyright file and changelog that Debian's
# policy asks for in share/doc/pentivo.
set(PENTIVO_MAINTAINER "The Veltora 'Pentivo' Lottery Analyzer developers <pentivo@veltora.example>")

# The changelog's date in the form Debian's changelog wants, from the release date.
execute_process(COMMAND date -u -R -d "${PENTIVO_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE PENTIVO_RELEASE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
set(PENTIVO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/pentivo)
configure_file(${CMAKE_SOURCE_DIR}/resources/debian/changelog.in
               ${CMAKE_BINARY_DIR}/generated/changelog @ONLY)
# gzip -n leaves out the name and time, so the same sources make the same package.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/generated/changelog.gz
                   COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/generated/changelog >
                           ${CMAKE_BINARY_DIR}/generated/changelog.gz
                   DEPENDS ${CMAKE_BINARY_DIR}/generated/changelog VERBATIM)
add_custom_target(pentivo_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/generated/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/copyright
              ${CMAKE_BINARY_DIR}/generated/changelog.gz
        DESTINATION ${PENTIVO_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pentivo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Veltora")
set(CPACK_PACKAGE_CONTACT "${PENTIVO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "statistics of the Pentivo lottery draws")
# CPack puts the summary on the first line and indents these; an empty line becomes the
# " ." that separates paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop statistics program for the Pentivo game, where five distinct
numbers out of 1 to 35 are drawn at every draw. It holds the whole history
of draws and shows nine analyses of it as charts, tables and calendars,
compares the history with a fair game, and keeps the draws the user enters
between runs.

Besides the program, the package has a headless renderer of its screens, a
data tool for import, export, backups and undo, and a report writer.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PENTIVO_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PENTIVO_MAINTAINER}")
# The libraries the programs link, found by dpkg-shlibdeps (dpkg-dev) from the binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
include(CPack)
