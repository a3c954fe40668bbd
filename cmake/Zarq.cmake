# Build helpers shared by every folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(ZARQ_CONFIG_SOURCE "${CMAKE_SOURCE_DIR}/config/默认配置文件")
set(ZARQ_CONFIG_DIR "${CMAKE_BINARY_DIR}/bin/默认配置文件")

# The configuration folder sits beside the executables, also in the build tree.
add_custom_target(zarq_config ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${ZARQ_CONFIG_SOURCE}" "${ZARQ_CONFIG_DIR}"
  COMMENT "Copying the configuration folder")

# zarq_library(folder [DEPS folders...])
# Builds zarq_<folder> (slashes become underscores) from src/<folder>/*.cpp and
# links exactly the libraries its files include; tools/check_includes.py holds
# the code to that. Folders named ui are windows (Qt Widgets); the others are
# logic on the standard library only.
function(zarq_library folder)
  cmake_parse_arguments(Z "" "" "DEPS" ${ARGN})
  string(REPLACE "/" "_" name "zarq_${folder}")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  foreach(dep IN LISTS Z_DEPS)
    string(REPLACE "/" "_" dep_name "zarq_${dep}")
    target_link_libraries(${name} PUBLIC ${dep_name})
  endforeach()
  if(folder MATCHES "(^|/)ui$")
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
  else()
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  endif()
  set_property(GLOBAL APPEND PROPERTY ZARQ_LIBRARIES ${name})
endfunction()

# zarq_tests(folder LIBS ...): one GoogleTest program from tests/<folder>/*.cpp.
# Every test runs headless; the environment is set here, not by hand.
function(zarq_tests folder)
  cmake_parse_arguments(Z "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target "${folder}_tests")
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${Z_LIBS} zarq_test_support GTest::gtest GTest::gmock)
  add_dependencies(${target} zarq_config)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0"
               LABELS ${folder})
endfunction()

# zarq_benchmark(name sources... LIBS ...)
function(zarq_benchmark name)
  cmake_parse_arguments(Z "" "" "LIBS" ${ARGN})
  add_executable(${name} ${Z_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${Z_LIBS} zarq_test_support benchmark::benchmark)
endfunction()
