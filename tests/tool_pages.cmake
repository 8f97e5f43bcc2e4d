# Every tool's man page, install and package. The console texts of each tool are
# listed from its text/ header into tool_texts.cpp and linked in, so the page is
# checked against the bytes the tool prints.
get_property(tools GLOBAL PROPERTY wav2rom_tools)
set(texts_includes "")
set(texts_table "")
set(texts_sources "")
foreach(tool IN LISTS tools)
  get_property(messages GLOBAL PROPERTY ${tool}_messages)
  set(header ${PROJECT_SOURCE_DIR}/${messages}.hpp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} names REGEX "^extern const char [A-Za-z0-9_]+\\[\\];")
  list(TRANSFORM names REPLACE "^extern const char ([A-Za-z0-9_]+)\\[\\];.*" "{\"\\1\", \\1}")
  string(JOIN ",\n      " entries ${names})
  string(APPEND texts_includes "#include \"${header}\"\n")
  string(APPEND texts_table "    {\"${tool}\",\n     {${entries}}},\n")
  list(APPEND texts_sources ${PROJECT_SOURCE_DIR}/${messages}.cpp)
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/tool_texts.cpp @ONLY CONTENT
"// Made by tests/tool_pages.cmake from each tool's text/ header.
#include \"tool_texts.hpp\"
@texts_includes@
const std::vector<ToolTexts> tool_texts = {
@texts_table@};
")

add_executable(tool_pages_tests
  man_page_test.cpp
  package_test.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/tool_texts.cpp
  ${texts_sources})
target_include_directories(tool_pages_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(tool_pages_tests PRIVATE
  BUILD_DIR="${PROJECT_BINARY_DIR}"
  SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  PROJECT_VERSION="${PROJECT_VERSION}"
  CMAKE_PROGRAM="${CMAKE_COMMAND}"
  CPACK_PROGRAM="${CMAKE_CPACK_COMMAND}")
target_link_libraries(tool_pages_tests PRIVATE test_support GTest::gtest_main)
# The install and the package read the whole build tree: one at a time.
gtest_discover_tests(tool_pages_tests PROPERTIES RESOURCE_LOCK build_tree_install)
