# Build helpers shared by every folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(ZARQ_CONFIG_SOURCE "${CMAKE_SOURCE_DIR}/config/默认配置文件")
set(ZARQ_CONFIG_DIR "${CMAKE_BINARY_DIR}/bin/默认配置文件")

# The configuration folder sits beside the executables, also in the build tree.
add_custom_target(zarq_config ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${ZARQ_CONFIG_SOURCE}" "${ZARQ_CONFIG_DIR}"
  COMMENT "Copying the configuration folder")

# zarq_subsystem(name [DEPS lower subsystems...])
# Builds zarq_<name> from src/<name>/*.cpp (standard library and iconv only) and,
# when src/<name>/ui holds sources, zarq_<name>_ui from them (Qt Widgets).
function(zarq_subsystem name)
  cmake_parse_arguments(Z "" "" "DEPS" ${ARGN})
  file(GLOB logic_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  file(GLOB ui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/ui/*.cpp
                                         ${CMAKE_CURRENT_SOURCE_DIR}/${name}/ui/*.h)
  if(NOT logic_sources)
    set(logic_sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(zarq_${name} STATIC ${logic_sources})
  target_include_directories(zarq_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set_target_properties(zarq_${name} PROPERTIES AUTOMOC OFF)
  foreach(dep IN LISTS Z_DEPS)
    target_link_libraries(zarq_${name} PUBLIC zarq_${dep})
  endforeach()
  if(name STREQUAL "core")
    target_link_libraries(zarq_${name} PUBLIC Iconv::Iconv)
  endif()

  if(NOT ui_sources)
    set(ui_sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(zarq_${name}_ui STATIC ${ui_sources})
  target_link_libraries(zarq_${name}_ui PUBLIC zarq_${name} Qt6::Widgets Qt6::Network)
  foreach(dep IN LISTS Z_DEPS)
    target_link_libraries(zarq_${name}_ui PUBLIC zarq_${dep}_ui)
  endforeach()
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
