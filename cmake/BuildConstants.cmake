# The release and the data files, named once for the whole build. CMake
# writes them into a header for each program (generated/chess_build.h,
# generated/endgamebase_build.h, generated/tablegen_build.h), into the page's data_files.js and the
# manual pages, and takes the generators' outputs and the installation from
# them.

# The release as chess-uci and the manual pages name it: the project's
# version, which the tools' --version gives, and a letter.
set(CHESS_RELEASE ${PROJECT_VERSION}a)

# The data files the build writes beside the programs: the pictures chess
# reads at start, and endgamebase's eight tables in its order (the mate tables
# of king and pawn with White and with Black to move, its promotion tables,
# then those of the queen and of the rook).
set(CHESS_PICTURE_FILES pset.dat logo.dat)
set(CHESS_TABLE_FILES kbk_m_w.dat kbk_m_s.dat kbk_c_w.dat kbk_c_s.dat kdk_w.dat kdk_s.dat ktk_w.dat ktk_s.dat)
set(CHESS_DATA_FILES ${CHESS_PICTURE_FILES} ${CHESS_TABLE_FILES})

# OUT = "a", "b", ... of the other arguments, for a C++ or JavaScript list.
function(chess_quoted_list out)
  list(TRANSFORM ARGN PREPEND "\"")
  list(TRANSFORM ARGN APPEND "\"")
  list(JOIN ARGN ", " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

# One header per program, as the two share no code, and one for the table
# generator; a target that needs one adds CHESS_GENERATED_DIR to its include
# folders.
set(CHESS_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
chess_quoted_list(table_files ${CHESS_TABLE_FILES})
foreach(program chess endgamebase tablegen)
  set(namespace ${program}::build)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/build_constants.h.in ${CHESS_GENERATED_DIR}/${program}_build.h @ONLY)
endforeach()
