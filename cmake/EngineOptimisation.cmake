# Optimisation of the engine's programs beyond the build type.
#
# CHESS_LTO (GCC, optimised builds; off by default, as it made search_bench
# no faster): chesscore and the libraries around it are compiled into fat LTO
# objects, which hold the intermediate code beside the machine code. The
# programs passed to chess_engine_program() are linked with link-time
# optimisation; everything else, the tests among them, links the machine code
# as before.
#
# CHESS_NATIVE: code for the build machine's processor only (-march=native).
# Off by default, as such a build does not run on every x86-64 machine.
option(CHESS_LTO "Link the engine's programs with link-time optimisation (GCC)" OFF)
option(CHESS_NATIVE "Compile for the build machine's processor only (not portable)" OFF)

set(CHESS_LTO_ACTIVE OFF)
if(CHESS_LTO AND NOT CHESS_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  set(CHESS_LTO_ACTIVE ON)
endif()

# Compile options of a library whose code the engine's programs run.
function(chess_engine_library target)
  if(CHESS_LTO_ACTIVE)
    target_compile_options(${target} PRIVATE -flto=auto -ffat-lto-objects)
  endif()
  if(CHESS_NATIVE)
    target_compile_options(${target} PRIVATE -march=native)
  endif()
endfunction()

# Link options of a program built for speed.
function(chess_engine_program target)
  if(CHESS_LTO_ACTIVE)
    target_link_options(${target} PRIVATE -flto=auto -O3)
  endif()
  if(CHESS_NATIVE)
    target_compile_options(${target} PRIVATE -march=native)
    target_link_options(${target} PRIVATE -march=native)
  endif()
endfunction()
