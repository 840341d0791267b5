# Installation: the programs to bin/, the files they read to share/doschess/
# (where they look when a file is not in the current directory), the
# documentation to share/doc/doschess/ and the manual pages to share/man/man6/.
include(GNUInstallDirs)

set(CHESS_INSTALLED_PROGRAMS chess endgamebase pos2fen fen2pos gam2pgn pgn2gam perft chess-uci)
foreach(program IN LISTS CHESS_INSTALLED_PROGRAMS)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

list(TRANSFORM CHESS_DATA_FILES PREPEND ${CHESS_BIN_DIR}/ OUTPUT_VARIABLE data_paths)
install(FILES ${data_paths} DESTINATION ${CMAKE_INSTALL_DATADIR}/doschess)

foreach(document README.md LICENSE)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${document})
    install(FILES ${PROJECT_SOURCE_DIR}/${document} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/doschess)
  endif()
endforeach()

# The manual pages with the release in their title line, written to man/ of
# the build; an alias stays a link to its page.
file(GLOB man_sources ${PROJECT_SOURCE_DIR}/docs/man/*.6)
set(CHESS_MAN_PAGES)
foreach(page IN LISTS man_sources)
  get_filename_component(name ${page} NAME)
  set(built ${CMAKE_BINARY_DIR}/man/${name})
  if(IS_SYMLINK ${page})
    file(READ_SYMLINK ${page} target)
    file(CREATE_LINK ${target} ${built} SYMBOLIC)
  else()
    configure_file(${page} ${built} @ONLY)
  endif()
  list(APPEND CHESS_MAN_PAGES ${built})
endforeach()
install(FILES ${CHESS_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
