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

# CHESS_PGO (GCC, Release builds): profile-guided optimisation of chesscore.
# The build first makes an instrumented copy of search_bench in
# <build>/pgo-training, runs it, and compiles chesscore with the profile the
# run wrote. The training run is repeated whenever a source of the engine
# changes, and chesscore is then compiled anew, which is why the default
# build type (RelWithDebInfo, for development) leaves it out. The training
# build itself is configured with CHESS_PGO_GENERATE set to the folder that
# receives the profile.
option(CHESS_PGO "Profile-guided optimisation of the engine from a training run of search_bench (GCC)" ON)
set(CHESS_PGO_GENERATE "" CACHE PATH "Folder for the profile of an instrumented training build (internal)")
mark_as_advanced(CHESS_PGO_GENERATE)

set(CHESS_PGO_ACTIVE OFF)
if(CHESS_PGO AND NOT CHESS_PGO_GENERATE AND NOT CHESS_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND CMAKE_BUILD_TYPE STREQUAL "Release")
  set(CHESS_PGO_ACTIVE ON)
endif()

# Instruments chesscore (training build) or compiles it with the profile of
# the training run (ordinary build); call once its sources are known. The
# profile's file names are taken relative to the build folder, which the two
# builds share.
function(chess_profile_guided target)
  if(CHESS_PGO_GENERATE)
    set(flags -fprofile-generate -fprofile-update=single -fprofile-dir=${CHESS_PGO_GENERATE}
              -fprofile-prefix-path=${CMAKE_BINARY_DIR})
    target_compile_options(${target} PRIVATE ${flags})
    target_link_options(${target} INTERFACE -fprofile-generate)
    return()
  endif()
  if(NOT CHESS_PGO_ACTIVE)
    return()
  endif()
  set(training ${CMAKE_BINARY_DIR}/pgo-training)
  set(profile ${training}/profile)
  set(stamp ${training}/trained.stamp)
  cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
  if(jobs GREATER 4)
    set(jobs 4)
  endif()
  file(GLOB_RECURSE engine_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/chess/*.cpp
       ${PROJECT_SOURCE_DIR}/chess/*.h ${PROJECT_SOURCE_DIR}/bench/search/*.cpp
       ${PROJECT_SOURCE_DIR}/bench/support/*.cpp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${profile}
    COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${training}/build -G ${CMAKE_GENERATOR}
            -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
            -DBUILD_TESTING=OFF -DCHESS_LTO=OFF -DCHESS_NATIVE=${CHESS_NATIVE} -DCHESS_PGO_GENERATE=${profile}
    COMMAND ${CMAKE_COMMAND} --build ${training}/build --target search_bench --parallel ${jobs}
    COMMAND ${training}/build/bin/search_bench
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${engine_sources}
    COMMENT "Training run of search_bench for profile-guided optimisation"
    VERBATIM)
  add_custom_target(${target}_pgo_training DEPENDS ${stamp})
  add_dependencies(${target} ${target}_pgo_training)
  target_compile_options(${target} PRIVATE -fprofile-use -fprofile-partial-training -Wno-missing-profile
                         -fprofile-dir=${profile} -fprofile-prefix-path=${CMAKE_BINARY_DIR})
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS ${stamp})
endfunction()
