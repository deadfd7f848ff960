# Helpers shared by every subsystem's CMakeLists.txt.
include(GoogleTest)
# Test binaries are listed when ctest runs, not at build time: Qt tests need a platform then.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# tamblo_library(name SOURCES ... [DEPS ...]) — one static library per subsystem.
function(tamblo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# tamblo_gtest(name SOURCES ... [DEPS ...] [XVFB]) — a gtest binary registered with ctest.
# XVFB runs each test under its own private X server (scripts/with-xvfb.sh).
function(tamblo_gtest name)
  cmake_parse_arguments(ARG "XVFB" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TAMBLO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TAMBLO_BIN_DIR="${TAMBLO_BIN_DIR}")
  if(ARG_XVFB)
    # Discovery only lists names; each listed test then runs under a private X server.
    # The emulator must be set before gtest_discover_tests reads it.
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/with-xvfb.sh)
    gtest_discover_tests(${name}
      TEST_PREFIX "${name}."
      TEST_LIST ${name}_TESTS
      PROPERTIES TIMEOUT 120 LABELS xvfb
      DISCOVERY_TIMEOUT 60)
  else()
    gtest_discover_tests(${name} TEST_PREFIX "${name}." PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# tamblo_benchmark(name SOURCES ... [DEPS ...]) — a Google Benchmark program, run by `make bench`.
# Name it bench_<what>; it lands in build/bench/<folder>/.
function(tamblo_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE
    TAMBLO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TAMBLO_BIN_DIR="${TAMBLO_BIN_DIR}")
endfunction()

# Fuzz builds (clang, -DTAMBLO_FUZZ=ON) instrument every library for coverage.
if(TAMBLO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(tamblo_fuzzers)
endif()

# tamblo_fuzzer(name SOURCES ... [DEPS ...]) — a libFuzzer target; name it fuzz_<what>.
# Lives in fuzz/<folder>/ with optional seeds in fuzz/<folder>/seeds/.
function(tamblo_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(tamblo_fuzzers ${name})
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt, in name order, so a subsystem can
# grow parts (src/platform/hid, src/ui/menus, ...) without editing its parent.
function(tamblo_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(dir IN LISTS children)
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
