# Fuzz targets (fuzz/targets/): the command line, the script reader, the
# preference store's row reader, the configuration sheets' reader and the
# picture decoder the promotion feed uses and the message catalogues' reader.
# Where clang is installed they are libFuzzer programs from a clang build of their own (fuzz/CMakeLists.txt); elsewhere,
# and in the sanitizer build, the same targets run under a seeded mutation
# loop built here. Either way each runs a few seconds in the test suite, with
# the seeds of fuzz/corpus/<target>/; `make fuzz` runs them for longer.

if(NOT REDLINE_TESTS)
  return()
endif()

set(REDLINE_FUZZ_SECONDS 3 CACHE STRING "Seconds each fuzz target runs in the test suite")
set(redline_fuzz_targets options script store_rows sheets image catalogue)
set(redline_fuzz_corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus)
find_program(REDLINE_CLANGXX NAMES clang++-14 clang++)
find_program(REDLINE_CLANG NAMES clang-14 clang)

if(REDLINE_CLANGXX AND REDLINE_CLANG AND NOT REDLINE_SANITIZE)
  include(ExternalProject)
  set(fuzz_build ${CMAKE_BINARY_DIR}/fuzz-clang)
  set(fuzz_byproducts)
  foreach(t ${redline_fuzz_targets})
    list(APPEND fuzz_byproducts ${fuzz_build}/fuzz_${t})
  endforeach()
  ExternalProject_Add(redline_fuzzers
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/fuzz
    BINARY_DIR ${fuzz_build}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${REDLINE_CLANGXX} -DCMAKE_C_COMPILER=${REDLINE_CLANG}
               -DCMAKE_BUILD_TYPE=RelWithDebInfo
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${fuzz_byproducts}
    INSTALL_COMMAND "")
  foreach(t ${redline_fuzz_targets})
    set(run_corpus ${CMAKE_BINARY_DIR}/fuzz-corpus/${t})
    file(MAKE_DIRECTORY ${run_corpus} ${CMAKE_BINARY_DIR}/fuzz-artifacts)
    add_test(NAME fuzz_${t}
      COMMAND ${fuzz_build}/fuzz_${t} -max_total_time=${REDLINE_FUZZ_SECONDS} -seed=1
              -max_len=4096 -close_fd_mask=3 -print_final_stats=1
              -artifact_prefix=${CMAKE_BINARY_DIR}/fuzz-artifacts/${t}-
              ${run_corpus} ${redline_fuzz_corpus}/${t})
  endforeach()
else()
  foreach(t ${redline_fuzz_targets})
    add_executable(fuzz_${t} ${CMAKE_SOURCE_DIR}/fuzz/targets/${t}_fuzz.cpp
                             ${CMAKE_SOURCE_DIR}/fuzz/mutation_main.cpp)
    target_link_libraries(fuzz_${t} PRIVATE redline_game)
    add_test(NAME fuzz_${t}
      COMMAND fuzz_${t} -seconds=${REDLINE_FUZZ_SECONDS} -seed=1 ${redline_fuzz_corpus}/${t})
  endforeach()
endif()
