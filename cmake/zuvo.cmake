# Shared helpers for the packages.

# GCC 12 reports maybe-uninitialized falsely for optionals at -O2; keep it a warning.
set(ZUVO_WARNINGS -Wall -Wextra -Werror $<$<CXX_COMPILER_ID:GNU>:-Wno-error=maybe-uninitialized>)

# Debug builds link the packages as shared libraries: each test program then holds only its
# own code (static ASan builds copied every package into every test, some 300 MB each).
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(ZUVO_LIBRARY_KIND SHARED)
else()
  set(ZUVO_LIBRARY_KIND STATIC)
endif()

# Library of a package: every .cpp under src/ (recursively).
# Headers are included from the repository root: "zuvo_core/src/result.h".
# DEPS reach the package's users; PRIVATE_DEPS only the package itself.
function(zuvo_package name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h)
  add_library(${name} ${ZUVO_LIBRARY_KIND} ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ZUVO_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_PRIVATE_DEPS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
  endif()
endfunction()

# Headers that must compile alone over `ROOTS` (package folders) and Qt Core: each becomes a
# translation unit of the object library `name`, whose only include root holds those
# packages, so reaching another package fails the build; so does a JSON library header.
function(zuvo_light_headers name)
  cmake_parse_arguments(ARG "" "" "ROOTS;HEADERS" ${ARGN})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  file(MAKE_DIRECTORY ${dir}/include)
  foreach(root IN LISTS ARG_ROOTS)
    if(NOT EXISTS ${dir}/include/${root})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${root} ${dir}/include/${root} SYMBOLIC)
    endif()
  endforeach()
  set(units "")
  foreach(h IN LISTS ARG_HEADERS)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${h})
    string(MAKE_C_IDENTIFIER ${rel} id)
    file(CONFIGURE OUTPUT ${dir}/${id}.cpp CONTENT "#include \"${rel}\"
#if defined(INCLUDE_NLOHMANN_JSON_HPP_) || defined(INCLUDE_NLOHMANN_JSON_FWD_HPP_)
#error \"${rel} reaches the JSON library\"
#endif
")
    list(APPEND units ${dir}/${id}.cpp)
  endforeach()
  add_library(${name} OBJECT ${units})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_include_directories(${name} PRIVATE ${dir}/include)
  target_compile_options(${name} PRIVATE ${ZUVO_WARNINGS})
  target_link_libraries(${name} PRIVATE Qt6::Core QCoro6::Core)
endfunction()

# Tests of a package: the .cpp files directly under tests/ make `<name>_tests`, and each
# subfolder tests/<sub>/ makes its own `<name>_<sub>_tests` (so parts of a package build
# apart). A folder with its own main.cpp gets no shared main (the shared one creates a
# QCoreApplication around GoogleTest). All carry the ctest label <name>. tests/screens/
# builds on the screen harness (its own main) and carries the label <name>_screens; its
# sources see ZUVO_SCREENS_SOURCE, the folder's path, for QML files kept beside them.
function(zuvo_package_tests name)
  if(NOT ZUVO_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS;ENV" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  file(GLOB subs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
  set(groups "")
  foreach(sub IN LISTS subs)
    if(IS_DIRECTORY ${sub})
      get_filename_component(subname ${sub} NAME)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${sub}/*.cpp)
      if(found)
        list(APPEND groups ${subname})
      endif()
    endif()
  endforeach()
  file(GLOB top CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(top)
    _zuvo_test_exe(${name} ${name}_tests "${top}" ${dir} "${ARG_DEPS}" "${ARG_ENV}")
  endif()
  foreach(g IN LISTS groups)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/${g}/*.cpp ${dir}/${g}/*.h)
    _zuvo_test_exe(${name} ${name}_${g}_tests "${srcs}" ${dir}/${g} "${ARG_DEPS}" "${ARG_ENV}")
  endforeach()
endfunction()

function(_zuvo_test_exe pkg exe srcs dir deps env)
  add_executable(${exe} ${srcs})
  target_compile_options(${exe} PRIVATE ${ZUVO_WARNINGS})
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR})
  # One label per test (discovered tests take no list): the package, or <pkg>_screens,
  # which both `ctest -L <pkg>` and `ctest -L screens` select.
  set(label ${pkg})
  get_filename_component(group ${dir} NAME)
  if(group STREQUAL "screens")
    target_link_libraries(${exe} PRIVATE zuvo_screen_harness)
    target_compile_definitions(${exe} PRIVATE ZUVO_SCREENS_SOURCE="${dir}")
    set(label ${pkg}_screens)
  elseif(EXISTS ${dir}/main.cpp)
    target_link_libraries(${exe} PRIVATE zuvo_qml_warnings)
  else()
    target_link_libraries(${exe} PRIVATE zuvo_test_main)
  endif()
  target_link_libraries(${exe} PRIVATE ${pkg} GTest::gtest GTest::gmock QCoro6::Core ${deps})
  set(props LABELS ${label})
  if(env)
    list(APPEND props ENVIRONMENT "${env}")
  endif()
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ${props} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# A libFuzzer target, built only with ZUVO_FUZZ (clang) and collected under `fuzz_all`. Its
# seeds (`fuzz/<exe>.seeds`, one input a line) and the findings kept after a fix (files under
# `fuzz/<exe>/`) are replayed through the same code by the test build (`<exe>_replay`), with
# any further files or folders given as REPLAY.
if(ZUVO_FUZZ AND NOT TARGET fuzz_all)
  add_custom_target(fuzz_all)
endif()
function(zuvo_fuzz_target exe)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;REPLAY;DEFINES" ${ARGN})
  if(ZUVO_FUZZ)
    add_executable(${exe} ${ARG_SOURCES})
    target_compile_options(${exe} PRIVATE -fsanitize=fuzzer)
    target_link_options(${exe} PRIVATE -fsanitize=fuzzer)
    target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS})
    target_compile_definitions(${exe} PRIVATE ${ARG_DEFINES})
    add_dependencies(fuzz_all ${exe})
  elseif(ZUVO_TESTS)
    add_executable(${exe}_replay ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/zuvo_testing/support/fuzz_replay.cpp)
    target_compile_options(${exe}_replay PRIVATE ${ZUVO_WARNINGS})
    target_include_directories(${exe}_replay PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${exe}_replay PRIVATE ${ARG_DEPS})
    target_compile_definitions(${exe}_replay PRIVATE ${ARG_DEFINES})
    add_test(NAME ${exe}_replay COMMAND ${exe}_replay ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${exe}.seeds
             ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${exe} ${ARG_REPLAY})
    set_tests_properties(${exe}_replay PROPERTIES LABELS fuzz)
  endif()
endfunction()

if(ZUVO_TESTS OR ZUVO_BENCH)
  # Shared test main (a Qt event loop around GoogleTest) and test helpers under zuvo_testing/support/.
  add_library(zuvo_test_main STATIC ${PROJECT_SOURCE_DIR}/zuvo_testing/support/test_main.cpp)
  target_include_directories(zuvo_test_main PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(zuvo_test_main PUBLIC Qt6::Core QCoro6::Core GTest::gtest)
  target_compile_options(zuvo_test_main PRIVATE ${ZUVO_WARNINGS})

  # The recorder of QML warnings, for the mains of the screen and window tests.
  add_library(zuvo_qml_warnings STATIC ${PROJECT_SOURCE_DIR}/zuvo_testing/support/qml_warnings.cpp)
  target_include_directories(zuvo_qml_warnings PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(zuvo_qml_warnings PUBLIC Qt6::Core)
  target_compile_options(zuvo_qml_warnings PRIVATE ${ZUVO_WARNINGS})

  # The screen harness and the main of the screen tests (zuvo_testing/support/screens/).
  add_library(zuvo_screen_harness STATIC ${PROJECT_SOURCE_DIR}/zuvo_testing/support/screens/screen_harness.cpp
              ${PROJECT_SOURCE_DIR}/zuvo_testing/support/screens/screens_main.cpp)
  target_include_directories(zuvo_screen_harness PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(zuvo_screen_harness PUBLIC zuvo_qml_warnings zuvo_tokens zuvo_core Qt6::Gui Qt6::Qml
                        Qt6::Quick Qt6::QuickControls2 Qt6::Test Qt6::QuickTest GTest::gtest)
  target_compile_options(zuvo_screen_harness PRIVATE ${ZUVO_WARNINGS})
endif()
