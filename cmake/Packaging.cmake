# Install rules, desktop integration and packages.
include(GNUInstallDirs)

set(QUIMBEL_APP_ID de.quimbel.Quimbel)
set(quimbel_data ${PROJECT_SOURCE_DIR}/data)

if(TARGET quimbel)
  # A windowed program on Windows, an application bundle on macOS.
  set_target_properties(quimbel PROPERTIES WIN32_EXECUTABLE ON MACOSX_BUNDLE ON)

  if(WIN32)
    set(QUIMBEL_ICO ${quimbel_data}/windows/quimbel.ico)
    configure_file(${quimbel_data}/windows/quimbel.rc.in ${PROJECT_BINARY_DIR}/quimbel.rc @ONLY)
    target_sources(quimbel PRIVATE ${PROJECT_BINARY_DIR}/quimbel.rc)
  endif()

  if(APPLE)
    set(quimbel_icns ${quimbel_data}/macos/quimbel.icns)
    set_source_files_properties(${quimbel_icns} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
    target_sources(quimbel PRIVATE ${quimbel_icns})
    set_target_properties(quimbel PROPERTIES
      OUTPUT_NAME Quimbel
      MACOSX_BUNDLE_BUNDLE_NAME Quimbel
      MACOSX_BUNDLE_GUI_IDENTIFIER ${QUIMBEL_APP_ID}
      MACOSX_BUNDLE_ICON_FILE quimbel.icns
      MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
      MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
      MACOSX_BUNDLE_COPYRIGHT "The Quimbel developers")
  endif()

  install(TARGETS quimbel
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)
endif()

# Where the free desktops look for launchers, software-centre entries and icons.
if(UNIX AND NOT APPLE)
  install(FILES ${quimbel_data}/linux/${QUIMBEL_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${quimbel_data}/linux/${QUIMBEL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${quimbel_data}/icons/${QUIMBEL_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${quimbel_data}/linux/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  foreach(size IN LISTS QUIMBEL_ICON_SIZES)
    install(FILES ${quimbel_data}/icons/quimbel_${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${QUIMBEL_APP_ID}.png)
  endforeach()
endif()

set(CPACK_PACKAGE_NAME quimbel)
set(CPACK_PACKAGE_VENDOR "The Quimbel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number puzzle with regions and distances")
set(CPACK_PACKAGE_DESCRIPTION "Quimbel is a logic puzzle on a square grid that thick walls divide into
regions. Write a digit into every cell so that every region of n cells holds
each of the digits 1 to n exactly once, and so that two equal digits d in the
same row or column have at least d other cells between them. The game has a
German user interface and boards of 6 x 6, 7 x 7 and 8 x 8 cells.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://quimbel.de/)
set(CPACK_PACKAGE_CONTACT "Quimbel developers <dev@quimbel.de>")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quimbel developers <dev@quimbel.de>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-arkpandora)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
