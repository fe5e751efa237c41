# The packages of an installed launcher outside Windows, made by `cpack -G DEB` and
# `cpack -G TGZ` in the build folder (cmake/install.cmake says what is installed). The .deb is
# made only from a build with TARVOLIN_DEBIAN_LAYOUT on, hardened with TARVOLIN_HARDENING (the
# "package" preset): the program in /usr/games, stripped, its libraries' packages found from
# the program itself, DOSBox, the engines and Freedoom recommended. The TGZ is made from any.
set(CPACK_PACKAGE_NAME tarvolin)
set(CPACK_PACKAGE_VENDOR "The Tarvolin developers")
set(CPACK_PACKAGE_CONTACT
    "The Tarvolin developers <maintainers@users.noreply.c-seed-dd9275dd.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "launcher for Doom, Heretic, Hexen, Duke3D, Shadow Warrior and Blood")
# The package's long description, wrapped as Debian wants it (lines of at most 80 characters).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tarvolin Front End starts seven DOS-era first-person games: Doom, Doom2,"
  "Heretic and Hexen (the Doom engine) and Duke3D, Shadow Warrior and Blood"
  "(the Build engine). The user picks a game, level files and options and"
  "presses Run; the launcher joins the game's command line in a fixed order,"
  "changes to the game's folder and starts it."
  "."
  "It runs the games' DOS programs in DOSBox and source ports such as"
  "chocolate-doom directly, starts network games for two players, keeps player"
  "profiles, writes response files, shows the text files that come with level"
  "packs, and opens WAD files and Build maps from the file manager with the"
  "default game.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TARVOLIN_HOMEPAGE})
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB TGZ)
# The TGZ: the same tree below one folder named after the package.
set(CPACK_PACKAGE_FILE_NAME tarvolin-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libarchive is loaded when the first level pack is read, not linked, so the dependencies found
# from the program miss it; they are added to this one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libarchive13")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "dosbox, chocolate-doom | crispy-doom | woof-doom | dsda-doom, freedoom")

set(CPACK_TARVOLIN_DEBIAN_LAYOUT ${TARVOLIN_DEBIAN_LAYOUT})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_generator_check.cmake)

include(CPack)
