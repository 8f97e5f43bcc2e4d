# Every tool's man page, its install and the Debian package.
add_executable(tool_pages_tests
  man_page_test.cpp
  package_test.cpp)
target_compile_definitions(tool_pages_tests PRIVATE
  BUILD_DIR="${PROJECT_BINARY_DIR}"
  SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  PROJECT_VERSION="${PROJECT_VERSION}"
  CMAKE_PROGRAM="${CMAKE_COMMAND}"
  CPACK_PROGRAM="${CMAKE_CPACK_COMMAND}")
target_link_libraries(tool_pages_tests PRIVATE test_support tool_texts GTest::gtest_main)
# The install and the package read the whole build tree: one at a time.
gtest_discover_tests(tool_pages_tests PROPERTIES RESOURCE_LOCK build_tree_install LABELS native)
