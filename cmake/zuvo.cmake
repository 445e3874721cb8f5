# Shared helpers for the packages.

set(ZUVO_WARNINGS -Wall -Wextra -Werror)

# Static library of a package: every .cpp under src/ (recursively).
# Headers are included from the repository root: "zuvo_core/src/result.h".
function(zuvo_package name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ZUVO_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# Test executable of a package: every .cpp under tests/ (recursively), with the
# shared Qt-aware main unless the package brings its own (tests/main.cpp).
function(zuvo_package_tests name)
  if(NOT ZUVO_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS;ENV" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name}_tests ${srcs})
  target_compile_options(${name}_tests PRIVATE ${ZUVO_WARNINGS})
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/main.cpp)
    target_link_libraries(${name}_tests PRIVATE zuvo_test_main)
  else()
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR})
  endif()
  target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gmock ${ARG_DEPS})
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "${ARG_ENV}" LABELS ${name}
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

if(ZUVO_TESTS OR ZUVO_BENCH)
  # Shared test main (a Qt event loop around GoogleTest) and test helpers under test_support/.
  add_library(zuvo_test_main STATIC ${PROJECT_SOURCE_DIR}/test_support/test_main.cpp)
  target_include_directories(zuvo_test_main PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(zuvo_test_main PUBLIC Qt6::Core QCoro6::Core GTest::gtest)
  target_compile_options(zuvo_test_main PRIVATE ${ZUVO_WARNINGS})
endif()
