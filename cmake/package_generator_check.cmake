# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): a .deb is made only from a build
# laid out for Debian, since any other lacks what the distribution's rules ask of a package
# (the program in /usr/games, the copyright file, the compressed changelog and manual page).
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_TARVOLIN_DEBIAN_LAYOUT)
  message(FATAL_ERROR "The .deb is made from the package build: cmake --preset package && "
                      "cmake --build --preset package, then cpack -G DEB in build/package")
endif()
