# Makes wav2rom.html, the browser page, in one file (run by cmake/web_page.cmake
# as cmake -P): web/page.html with the page's style and scripts inline, each
# tool's module inline, and each module's wasm beside it as a data block the
# page compiles once. The Content-Security-Policy names every inline script
# and style by its SHA-256, so nothing else can run.
#
#   -DTEMPLATE=web/page.html -DOUTPUT=wav2rom.html -DSTYLE=web/page.css
#   -DSCRIPTS=a.js|b.js  the page's own scripts, in order
#   -DMODULES=wav2rom=wav2rom-web.js|...  each module's name and file
#   -DEXTRA_STYLE_HASH=...  rom2wav's page style, which the map shows
#   -DWIDTHS=8|12|16  the widths, as image/widths.hpp gives them
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/base64_of_hex.cmake)

# The policy's source for the text: 'sha256-BASE64'.
function(hash_source text out)
  string(SHA256 digest "${text}")
  base64_of_hex(${digest} base64)
  set(${out} "'sha256-${base64}'" PARENT_SCOPE)
endfunction()

# The text of file, checked to stand inline as it is: no sequence that would
# end or change the element before its end, no CR (the parser would drop it
# and the hash would no longer match).
function(inline_text file element out)
  file(READ ${file} text)
  string(TOLOWER "${text}" lower)
  foreach(bad "</${element}" "<!--" "\r")
    string(FIND "${lower}" "${bad}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${file}: cannot stand inline in the page (it holds \"${bad}\")")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(data_prefix "wasmBinaryFile=\"data:application/octet-stream;base64,")

string(REPLACE "|" ";" scripts "${SCRIPTS}")
string(REPLACE "|" ";" modules "${MODULES}")
string(REPLACE "|" ";" widths "${WIDTHS}")

set(script_hashes "")
set(script_blocks "")
set(wasm_blocks "")
foreach(entry ${modules})
  string(REGEX MATCH "^([a-z0-9]+)=(.*)$" matched "${entry}")
  set(name ${CMAKE_MATCH_1})
  set(file ${CMAKE_MATCH_2})
  inline_text(${file} script module)
  # The wasm leaves the module, which would decode and compile it anew for
  # every instance (and ask fetch() for its data: URL first): the page
  # compiles it once and hands each instance the compiled module.
  string(FIND "${module}" "${data_prefix}" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${file}: no embedded wasm (built without SINGLE_FILE?)")
  endif()
  string(LENGTH "${data_prefix}" prefix_length)
  math(EXPR data_start "${start} + ${prefix_length}")
  string(SUBSTRING "${module}" ${data_start} -1 rest)
  string(FIND "${rest}" "\"" data_length)
  string(SUBSTRING "${rest}" 0 ${data_length} wasm)
  math(EXPR after "${data_length} + 1")
  string(SUBSTRING "${rest}" ${after} -1 tail)
  string(FIND "${tail}" "${data_prefix}" again)
  if(NOT again EQUAL -1)
    message(FATAL_ERROR "${file}: more than one embedded wasm")
  endif()
  string(SUBSTRING "${module}" 0 ${start} head)
  set(module "${head}wasmBinaryFile=\"\"${tail}")
  hash_source("${module}" hash)
  string(APPEND script_hashes " ${hash}")
  string(APPEND script_blocks "<script>${module}</script>\n")
  string(APPEND wasm_blocks "<script type=\"application/octet-stream\" id=\"wasm-${name}\">${wasm}</script>\n")
endforeach()
foreach(file ${scripts})
  inline_text(${file} script text)
  hash_source("${text}" hash)
  string(APPEND script_hashes " ${hash}")
  string(APPEND script_blocks "<script>${text}</script>\n")
endforeach()

inline_text(${STYLE} style style)
hash_source("${style}" style_hash)

set(width_options "")
foreach(width ${widths})
  set(selected "")
  if(width EQUAL 12)
    set(selected " selected")
  endif()
  string(APPEND width_options "<option value=\"${width}\"${selected}>${width}</option>")
endforeach()

# Its own scripts and styles by hash, wasm compiled from them, the players'
# WAV files as blob: URLs made from the bytes rom2wav wrote (media-src), and
# nothing fetched, framed or sent.
set(policy "default-src 'none'; script-src${script_hashes} 'wasm-unsafe-eval'; ")
string(APPEND policy "style-src ${style_hash} 'sha256-${EXTRA_STYLE_HASH}'; media-src blob:; ")
string(APPEND policy "base-uri 'none'; form-action 'none'")

file(READ ${TEMPLATE} page)
foreach(mark POLICY WIDTH_OPTIONS)
  string(FIND "${page}" "@${mark}@" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${TEMPLATE}: no @${mark}@")
  endif()
endforeach()
string(REPLACE "@POLICY@" "${policy}" page "${page}")
string(REPLACE "@WIDTH_OPTIONS@" "${width_options}" page "${page}")
# The inline parts last, so that nothing in them is taken for a mark.
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@SCRIPTS@" "${wasm_blocks}${script_blocks}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
