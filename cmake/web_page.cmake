# wav2rom.html, the page that runs the tools in the browser: one file, every
# module inside it, made by cmake/make_web_page.cmake from web/. For the
# WebAssembly build alone, after the tools' targets.
if(NOT EMSCRIPTEN)
  return()
endif()

set(web_modules wav2rom romplan rom2wav listnames)
if(TARGET romfix-web)
  list(APPEND web_modules romfix)
endif()
set(module_entries "")
set(module_files "")
foreach(module ${web_modules})
  list(APPEND module_entries "${module}=$<TARGET_FILE:${module}-web>")
  list(APPEND module_files $<TARGET_FILE:${module}-web>)
endforeach()
string(REPLACE ";" "|" module_entries "${module_entries}")

# The page's scripts in the order they run: its texts first.
set(web_scripts ${PROJECT_SOURCE_DIR}/text/web_texts.js ${PROJECT_SOURCE_DIR}/web/names.js
  ${PROJECT_SOURCE_DIR}/web/tools.js ${PROJECT_SOURCE_DIR}/web/map.js ${PROJECT_SOURCE_DIR}/web/page.js)
string(REPLACE ";" "|" web_script_entries "${web_scripts}")

# The widths, as the width table's rows give them.
file(STRINGS ${PROJECT_SOURCE_DIR}/image/widths.hpp width_rows REGEX "^    {[0-9]+, ")
set(widths "")
foreach(row ${width_rows})
  string(REGEX MATCH "^    {([0-9]+), " matched "${row}")
  list(APPEND widths ${CMAKE_MATCH_1})
endforeach()
string(REPLACE ";" "|" widths "${widths}")

set(web_page ${PROJECT_BINARY_DIR}/wav2rom.html)
add_custom_command(OUTPUT ${web_page}
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/web/page.html -DOUTPUT=${web_page}
    -DSTYLE=${PROJECT_SOURCE_DIR}/web/page.css "-DSCRIPTS=${web_script_entries}"
    "-DMODULES=${module_entries}" -DEXTRA_STYLE_HASH=${page_style_hash} "-DWIDTHS=${widths}"
    -P ${PROJECT_SOURCE_DIR}/cmake/make_web_page.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/make_web_page.cmake ${PROJECT_SOURCE_DIR}/cmake/base64_of_hex.cmake
    ${PROJECT_SOURCE_DIR}/web/page.html ${PROJECT_SOURCE_DIR}/web/page.css ${web_scripts} ${module_files}
    ${PROJECT_SOURCE_DIR}/image/widths.hpp
  COMMENT "Making the page wav2rom.html"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${web_page})
