# Every folder of src/ is one static library made of all the .cpp files in it,
# so a new file needs no edit of a build file.
function(pentivo_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  add_library(${name} STATIC ${sources} ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
endfunction()

# One GoogleTest executable per test folder, made of all its .cpp files. Each test may
# take PENTIVO_TEST_TIMEOUT seconds (300 unless the caller sets it).
function(pentivo_test name dir)
  if(NOT PENTIVO_TEST_TIMEOUT)
    set(PENTIVO_TEST_TIMEOUT 300)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE PENTIVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             PENTIVO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${PENTIVO_TEST_TIMEOUT})
endfunction()
