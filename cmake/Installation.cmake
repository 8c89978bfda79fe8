# Install rules and what each platform needs to show the program as an application:
# the Windows resource, the macOS bundle, the free desktops' launcher, metainfo and icons.
include(GNUInstallDirs)

set(QUIMBEL_APP_ID de.quimbel.Quimbel)
set(quimbel_data ${PROJECT_SOURCE_DIR}/data)

if(TARGET quimbel)
  # A windowed program on Windows, an application bundle on macOS.
  set_target_properties(quimbel PROPERTIES WIN32_EXECUTABLE ON MACOSX_BUNDLE ON)

  if(WIN32)
    set(QUIMBEL_ICO ${quimbel_data}/windows/quimbel.ico)
    set(QUIMBEL_MANIFEST ${quimbel_data}/windows/quimbel.manifest)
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
  install(FILES ${quimbel_data}/linux/quimbel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  foreach(size IN LISTS QUIMBEL_ICON_SIZES)
    install(FILES ${quimbel_data}/icons/quimbel_${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${QUIMBEL_APP_ID}.png)
  endforeach()
endif()
