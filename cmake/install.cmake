# An installed launcher: the program in bin/ and its manual.
# On Linux and the like: the manual in the data folder, a desktop entry that hands one level
# file to the program, the level-file types and the icon.
# On Windows: the manual beside the program, and beside them what the program needs to run on a
# machine without Qt: Qt's libraries and plug-ins and the compiler's runtime (windeployqt, run
# by Qt's deployment script at install time), and no desktop entry, file types or SVG icon: the
# icon lives in the program file itself (cmake/windows_program.cmake). `cpack` packs the
# installed folder into a ZIP file.
include(GNUInstallDirs)
install(TARGETS tarvolin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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
  install(FILES ${PROJECT_SOURCE_DIR}/docs/manual.txt OPTIONAL
          DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvolin)
  install(FILES ${PROJECT_SOURCE_DIR}/data/tarvolin.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/tarvolin-levels.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${PROJECT_SOURCE_DIR}/data/tarvolin.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
