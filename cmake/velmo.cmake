# One static library per area of src/. Sources are globbed so that a new file
# needs no edit here; areas may use each other (CMake repeats static libraries
# that depend on each other on the link line).
function(velmo_area name)
  cmake_parse_arguments(A "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  if(NOT _src)
    set(_src ${PROJECT_SOURCE_DIR}/src/platform/empty.cpp)
  endif()
  add_library(velmo_${name} STATIC ${_src})
  target_include_directories(velmo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(velmo_${name} PUBLIC ${A_DEPENDS})
endfunction()

# One GoogleTest executable per area of tests/; every test runs offscreen
# with its own temporary drives root (see tests/support).
function(velmo_tests name)
  cmake_parse_arguments(A "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(test_${name} ${_src})
  target_link_libraries(test_${name} PRIVATE velmo_testsupport ${A_DEPENDS})
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
               TIMEOUT 120)
endfunction()
