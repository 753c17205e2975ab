# veldar_folder(NAME DEPS dep...)
#
# One static library per source folder (nested folders too: deprun/compute is
# veldar_folder(deprun_compute ...)): every .cc in the folder except *_test.cc
# goes into the library veldar_NAME; the *_test.cc files become one GoogleTest
# executable NAME_tests registered with CTest. Folders add files by creating
# them; the CMakeLists.txt of a folder only names its dependencies.
function(veldar_folder name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
  set(lib_sources "")
  set(test_sources "")
  foreach(src IN LISTS all_sources)
    if(src MATCHES "_test\\.cc$")
      list(APPEND test_sources ${src})
    else()
      list(APPEND lib_sources ${src})
    endif()
  endforeach()

  if(lib_sources)
    add_library(veldar_${name} STATIC ${lib_sources})
    target_include_directories(veldar_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(veldar_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(veldar_${name} INTERFACE)
    target_include_directories(veldar_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(veldar_${name} INTERFACE ${ARG_DEPS})
  endif()

  if(test_sources)
    add_executable(${name}_tests ${test_sources})
    target_link_libraries(${name}_tests PRIVATE veldar_${name} ${ARG_TEST_DEPS}
                          GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name}_tests PRIVATE
                               VELDAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    # Parameterised cases go by their names alone, not with their values
    # printed after them.
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT "VELDAR_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()
