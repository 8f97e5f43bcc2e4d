# Every tool with its console texts, listed from its text/ headers into
# tool_texts.cpp, for the tests of what is installed and packaged: linked in,
# they are the very bytes each tool prints.
get_property(tools GLOBAL PROPERTY wav2rom_tools)
set(texts_includes "")
set(texts_table "")
set(texts_sources "")
foreach(tool IN LISTS tools)
  get_property(messages GLOBAL PROPERTY ${tool}_messages)
  set(entries "")
  foreach(file IN LISTS messages)
    set(header ${PROJECT_SOURCE_DIR}/${file}.hpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    # An array, or a pointer that points at code page 932 until a tool turns it to UTF-8.
    file(STRINGS ${header} names REGEX "^extern const char(\\*)? [A-Za-z0-9_]+(\\[\\])?;")
    list(TRANSFORM names REPLACE "^extern const char(\\*)? ([A-Za-z0-9_]+)(\\[\\])?;.*" "{\"\\2\", \\2}")
    list(APPEND entries ${names})
    string(APPEND texts_includes "#include \"${header}\"\n")
    list(APPEND texts_sources ${PROJECT_SOURCE_DIR}/${file}.cpp)
  endforeach()
  string(JOIN ",\n      " entries ${entries})
  string(APPEND texts_table "    {\"${tool}\",\n     {${entries}}},\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/tool_texts.cpp @ONLY CONTENT
"// Made by tests/tool_texts.cmake from each tool's text/ header.
#include \"tool_texts.hpp\"
@texts_includes@
const std::vector<ToolTexts> tool_texts = {
@texts_table@};
")
add_library(tool_texts STATIC ${CMAKE_CURRENT_BINARY_DIR}/tool_texts.cpp ${texts_sources})
target_include_directories(tool_texts PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
