# An installed launcher: the program in bin/, the manual in the data folder, a desktop entry
# that hands one level file to the program, the level-file types and the icon.
include(GNUInstallDirs)
install(TARGETS tarvolin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/manual.txt OPTIONAL
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvolin)
install(FILES ${PROJECT_SOURCE_DIR}/data/tarvolin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/tarvolin-levels.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/data/tarvolin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
