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

set(CHESS_DATA_FILES pset.dat logo.dat kbk_m_w.dat kbk_m_s.dat kbk_c_w.dat kbk_c_s.dat kdk_w.dat kdk_s.dat
  ktk_w.dat ktk_s.dat)
list(TRANSFORM CHESS_DATA_FILES PREPEND ${CHESS_BIN_DIR}/)
install(FILES ${CHESS_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/doschess)

foreach(document README.md LICENSE)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${document})
    install(FILES ${PROJECT_SOURCE_DIR}/${document} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/doschess)
  endif()
endforeach()

file(GLOB CHESS_MAN_PAGES ${PROJECT_SOURCE_DIR}/docs/man/*.6)
install(FILES ${CHESS_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
