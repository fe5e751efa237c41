# tarvolin_test_sources(VAR FOLDER): the sources of the test program below FOLDER (tests/):
# every *_test.cpp and the shared pieces in support/, without the helper programs that have a
# main() of their own. On Windows the tests that need POSIX calls are left out (see below).
# The main build and the Windows compile check (cmake/windows_check) take their lists from here.
function(tarvolin_test_sources var folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${folder}/*_test.cpp ${folder}/support/*.cpp ${folder}/support/*.h)
  list(FILTER sources EXCLUDE REGEX "/support/(fakegame|render_pictures|settings_writer|launcher_session)\\.cpp$")
  if(WIN32)
    # Users, owners and the superuser (geteuid, chown), FIFOs (mkfifo), resource limits
    # (sys/resource.h), waiting for children (sys/wait.h), and the real engines of the Linux
    # distribution under Xvfb (kill, /proc).
    list(JOIN TARVOLIN_POSIX_ONLY_TESTS "|" posix_only)
    list(FILTER sources EXCLUDE REGEX "/tests/(${posix_only})$")
  endif()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# The tests that need POSIX calls, by their path below tests/ (regular expressions).
set(TARVOLIN_POSIX_ONLY_TESTS
  app/install_test\\.cpp
  platform/process_start_test\\.cpp
  faults/read_only_game_folder_test\\.cpp
  faults/viewer_faults_test\\.cpp
  app/text_viewer_test\\.cpp
  # Programs listed by their executable bit.
  app/setup_tab/setup_view_test\\.cpp
  viewer/viewer_text_test\\.cpp
  multiplayer/player_database_test\\.cpp
  support/real_engine\\.cpp
  e2e/.*
  # Names kept by their bytes, and starting processes with posix_spawn.
  app/pass_through_test\\.cpp
  faults/odd_name_bytes_test\\.cpp
  platform/chosen_path_test\\.cpp
  platform/path_text_test\\.cpp
  sets/set_run_names_test\\.cpp
  # Desktop entries (desktop-file-validate) and the program started as one starts it.
  sets/set_shortcut_test\\.cpp
  app/play_set_command_test\\.cpp
  # Killing a process at each step of a save move; read-only and full disks (mount).
  saves/save_move_kill_test\\.cpp
  saves/save_folder_disk_test\\.cpp
  saves/save_move_dosbox_test\\.cpp
  saves/set_saves_dosbox_run_test\\.cpp
  platform/whole_file_test\\.cpp
  # Archives made by bsdtar and 7z, links, FIFOs and resource limits.
  packs/pack_archives_test\\.cpp
  packs/pack_hostile_test\\.cpp
  packs/pack_maps_test\\.cpp
  launch/pack_launch_test\\.cpp
  launch/pack_run_cores_test\\.cpp
  app/play_sets/play_set_pack_test\\.cpp
  # The real DOSBox of the distribution, its processes and ports (/proc/net).
  dos/dosbox_form_test\\.cpp
  dos/dosbox_pass_through_test\\.cpp
  dos/dosbox_start_test\\.cpp
  dos/dosbox_pack_test\\.cpp
  dos/dosbox_play_set_test\\.cpp
  dos/dos_network_dosbox_test\\.cpp
  multiplayer/network_launch_dosbox_test\\.cpp)
