# An installed launcher: the program in bin/ and its manual.
# On Linux and the like: the manual in the data folder, a desktop entry that hands one level
# file to the program, its AppStream metainfo, the level-file types, the icon (the SVG and
# PNG files at the theme's sizes), the manual page and the licence. With TARVOLIN_DEBIAN_LAYOUT
# it is laid out as the Debian package wants it (cmake/package.cmake packs it: `cpack -G DEB`,
# `cpack -G TGZ`).
# On Windows: the manual beside the program, and beside them what the program needs to run on a
# machine without Qt: Qt's libraries and plug-ins and the compiler's runtime (windeployqt, run
# by Qt's deployment script at install time), and no desktop entry, file types or SVG icon: the
# icon lives in the program file itself (cmake/windows_program.cmake). `cpack` packs the
# installed folder into a ZIP file.
include(GNUInstallDirs)
option(TARVOLIN_DEBIAN_LAYOUT
       "Install as the Debian package: the program in games/, the manual page and changelog \
compressed, the Debian copyright file" OFF)
set(TARVOLIN_HOMEPAGE "https://tarvolin.example/"
    CACHE STRING "The project's web page, named by the AppStream metainfo and the package (a reserved example name until the project has a page of its own)")
# Folders made by the install are readable by everyone, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
if(TARVOLIN_DEBIAN_LAYOUT AND NOT WIN32)
  # The distribution's place for games, as the engines' own packages use.
  set(TARVOLIN_PROGRAM_DESTINATION games)
else()
  set(TARVOLIN_PROGRAM_DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS tarvolin RUNTIME DESTINATION ${TARVOLIN_PROGRAM_DESTINATION})

if(WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/manual.txt OPTIONAL DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
    qt_generate_deploy_app_script(TARGET tarvolin OUTPUT_SCRIPT tarvolin_deploy
                                  NO_UNSUPPORTED_PLATFORM_ERROR)
  else()
    qt_generate_deploy_app_script(TARGET tarvolin FILENAME_VARIABLE tarvolin_deploy
                                  NO_UNSUPPORTED_PLATFORM_ERROR)
  endif()
  install(SCRIPT ${tarvolin_deploy})
  # Microsoft's compiler runtime beside the program as well; windeployqt brings MinGW's.
  if(MSVC)
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${CMAKE_INSTALL_BINDIR})
    include(InstallRequiredSystemLibraries)
  endif()
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME tarvolin)
  set(CPACK_PACKAGE_VENDOR Tarvolin)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tarvolin Front End")
  set(CPACK_PACKAGE_FILE_NAME tarvolin-${PROJECT_VERSION}-windows-x64)
  include(CPack)
else()
  set(app_id org.tarvolin.frontend)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/manual.txt OPTIONAL
          DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvolin)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${app_id}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${PROJECT_SOURCE_DIR}/data/${app_id}.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/data/${app_id}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/data/${app_id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/data/tarvolin-levels.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${PROJECT_SOURCE_DIR}/data/tarvolin.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size ${TARVOLIN_ICON_SIZES})
    install(FILES ${CMAKE_BINARY_DIR}/icons/${size}/tarvolin.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  if(TARVOLIN_DEBIAN_LAYOUT)
    # Debian wants the manual page and the changelog compressed, without a time stamp in the
    # compressed file, and its own copyright file in place of the licence text.
    find_program(TARVOLIN_GZIP gzip REQUIRED)
    set(packed ${CMAKE_BINARY_DIR}/debian)
    add_custom_command(OUTPUT ${packed}/tarvolin.6.gz ${packed}/changelog.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${packed}
      COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/tarvolin.6
              ${PROJECT_SOURCE_DIR}/data/debian/changelog ${packed}
      COMMAND ${TARVOLIN_GZIP} -9nf ${packed}/tarvolin.6 ${packed}/changelog
      DEPENDS ${PROJECT_SOURCE_DIR}/docs/tarvolin.6 ${PROJECT_SOURCE_DIR}/data/debian/changelog
      VERBATIM)
    add_custom_target(debian_files ALL DEPENDS ${packed}/tarvolin.6.gz ${packed}/changelog.gz)
    install(FILES ${packed}/tarvolin.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright ${packed}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DOCDIR})
  else()
    install(FILES ${PROJECT_SOURCE_DIR}/docs/tarvolin.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
  endif()
  include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
endif()
