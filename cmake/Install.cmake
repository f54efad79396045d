# What `cmake --install` puts under the prefix: the programs, the desktop entry, the
# icon in every size of the hicolor theme and as a scalable picture, and the AppStream
# metadata, so a desktop's menu and software centre show the program.
include(GNUInstallDirs)
# Where the AppStream metadata and the package point users, and where the metadata's
# screenshots (docs/*.png, drawn by pentivo-render) are published.
set(PENTIVO_HOMEPAGE "https://pentivo.veltora.example/")

set(PENTIVO_PROGRAMS pentivo pentivo-render pentivo-data)
if(TARGET pentivo-report)
  list(APPEND PENTIVO_PROGRAMS pentivo-report)
endif()
install(TARGETS ${PENTIVO_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${CMAKE_SOURCE_DIR}/resources/pentivo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/pentivo.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/scalable/apps/pentivo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(PENTIVO_METAINFO_BINARIES "")
foreach(program ${PENTIVO_PROGRAMS})
  string(APPEND PENTIVO_METAINFO_BINARIES "    <binary>${program}</binary>\n")
endforeach()
string(STRIP "${PENTIVO_METAINFO_BINARIES}" PENTIVO_METAINFO_BINARIES)
set(PENTIVO_METAINFO_BINARIES "    ${PENTIVO_METAINFO_BINARIES}")
configure_file(${CMAKE_SOURCE_DIR}/resources/pentivo.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/generated/org.veltora.pentivo.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/org.veltora.pentivo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

include(cmake/Package.cmake)
