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
    # An array, a fixed text; or a pointer, which points at the Japanese code
    # page 932 until a tool points its section at one language and encoding:
    # its English in UTF-8 is where the section's use_texts_ function points it.
    # wav2rom's pointers, turned by a use_utf8_ function, are Japanese alone.
    file(STRINGS ${header} fixed REGEX "^extern const char [A-Za-z0-9_]+\\[\\];")
    list(TRANSFORM fixed REPLACE "^extern const char ([A-Za-z0-9_]+)\\[\\];.*" "{\"\\1\", \\1, nullptr}")
    file(STRINGS ${header} chosen REGEX "^extern const char\\* [A-Za-z0-9_]+;")
    file(STRINGS ${header} japanese_alone REGEX "^void use_utf8_[A-Za-z0-9_]+\\(\\);")
    if(chosen AND japanese_alone)
      list(TRANSFORM chosen REPLACE "^extern const char\\* ([A-Za-z0-9_]+);.*" "{\"\\1\", \\1, nullptr}")
    elseif(chosen)
      file(STRINGS ${header} chooser REGEX "^void use_texts_[A-Za-z0-9_]+\\(bool utf8, bool english\\);")
      string(REGEX REPLACE "^void (use_texts_[A-Za-z0-9_]+).*" "\\1" chooser "${chooser}")
      if(NOT chooser)
        message(FATAL_ERROR "${header}: pointers to texts, but no use_texts_ function")
      endif()
      list(TRANSFORM chosen REPLACE "^extern const char\\* ([A-Za-z0-9_]+);.*"
           "{\"\\1\", \\1, english_of(\\1, ${chooser})}")
    endif()
    list(APPEND entries ${fixed} ${chosen})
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
namespace {

// Where the section's function points a text for English on a UTF-8 console;
// the text is then pointed back at its Japanese code page 932, as a tool finds it.
const char* english_of(const char* const& text, void (*use_texts)(bool utf8, bool english)) {
    use_texts(true, true);
    const char* english = text;
    use_texts(false, false);
    return english;
}

}  // namespace

const std::vector<ToolTexts> tool_texts = {
@texts_table@};
")
add_library(tool_texts STATIC ${CMAKE_CURRENT_BINARY_DIR}/tool_texts.cpp ${texts_sources})
target_include_directories(tool_texts PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
