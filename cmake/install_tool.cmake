# Where a build installs: every tool in bin/, its man page in share/man/man1/,
# the README and examples in share/doc/wav2rom/. A Windows build lays the same
# files out flat, as its zip unpacks, with the man pages as HTML.
include(GNUInstallDirs)

if(WIN32)
  set(tool_bin_dir .)
  set(tool_doc_dir .)
  set(tool_man_dir man)
  find_program(MANDOC_PROGRAM mandoc)
  if(NOT MANDOC_PROGRAM)
    message(FATAL_ERROR "The Windows build makes its man pages into HTML with mandoc: install mandoc")
  endif()
else()
  set(tool_bin_dir ${CMAKE_INSTALL_BINDIR})
  set(tool_doc_dir ${CMAKE_INSTALL_DOCDIR})
  set(tool_man_dir ${CMAKE_INSTALL_MANDIR}/man1)
  find_program(GZIP_PROGRAM gzip REQUIRED)
endif()

# A text as its man page takes it: its closing line end dropped, the others
# real, {widths} filled in as text/make_texts fills it, and the characters
# roff would read as its own made plain, unless the text is itself roff (a
# man section's wording).
function(page_text out text widths roff)
  string(REGEX REPLACE "\\\\n$" "" text "${text}")
  string(REPLACE "\\n" "\n" text "${text}")
  string(REPLACE "{widths}" "${widths}" text "${text}")
  if(NOT roff)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "\"" "\\(dq" text "${text}")
    # A line that starts with a period or an apostrophe is no request.
    string(REPLACE "\n." "\n\\&." text "\n${text}")
    string(REPLACE "\n'" "\n\\&'" text "${text}")
    string(SUBSTRING "${text}" 1 -1 text)
  endif()
  # As roff takes it: a minus sign, not a hyphen, where the tool prints '-';
  # and an unseen break point after each の, as a tag wider than the page
  # could not break otherwise.
  string(REPLACE "-" "\\-" text "${text}")
  string(REPLACE "の" "の\\:" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Each text of every text/*.texts source as the variable text_<its name>, and
# its English (the line after it that starts with a tab) as text_en_<its
# name>, for the man pages, which so quote the one source the tools' bytes are
# made from: a text a section takes from text/shared.texts ("@NAME") is that
# text, with its English unless an English of its own follows, and a page may
# list another tool's texts (romplan's lists wav2rom's). A text of a tool that
# speaks the user's language without its English is refused, as text/make_texts
# refuses it; wav2rom's fixed texts and the pages' own wording have none.
function(load_texts)
  file(GLOB sources ${PROJECT_SOURCE_DIR}/text/*.texts)
  set(width_table ${PROJECT_SOURCE_DIR}/image/widths.hpp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources} ${width_table})
  # {widths} as text/make_texts fills it in: the width table's rows, joined
  # by ･, in English by commas and "or".
  file(STRINGS ${width_table} rows REGEX "^    {[0-9]+, ")
  list(TRANSFORM rows REPLACE "^    {([0-9]+), .*" "\\1")
  string(JOIN "･" widths ${rows})
  list(POP_BACK rows last_width)
  string(JOIN ", " widths_en ${rows})
  string(APPEND widths_en " or ${last_width}")
  set(names "")
  foreach(source IN LISTS sources)
    # Line by line, not as a CMake list, which a ';' or a '[' in a text would break.
    file(READ ${source} content)
    set(kind "")
    set(last "")
    while(NOT content STREQUAL "")
      string(FIND "${content}" "\n" end)
      if(end EQUAL -1)
        set(line "${content}")
        set(content "")
      else()
        string(SUBSTRING "${content}" 0 ${end} line)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${content}" ${end} -1 content)
      endif()
      if(line MATCHES "^== [^ ]+ ([^ ]+)")
        set(kind ${CMAKE_MATCH_1})
        set(last "")
      elseif(line MATCHES "^\t(.*)$" AND NOT last STREQUAL "")
        set(raw_en_${last} "${CMAKE_MATCH_1}")
        set(last "")
      elseif(line MATCHES "^([A-Za-z0-9_]+)\t(.*)$")
        if(CMAKE_MATCH_1 IN_LIST names)
          message(FATAL_ERROR "${source}: ${CMAKE_MATCH_1} is named twice in text/")
        endif()
        set(last ${CMAKE_MATCH_1})
        list(APPEND names ${last})
        set(raw_${last} "${CMAKE_MATCH_2}")
        set(kind_${last} ${kind})
      else()
        set(last "")
      endif()
    endwhile()
  endforeach()
  foreach(text_name IN LISTS names)
    set(text "${raw_${text_name}}")
    set(kind ${kind_${text_name}})
    set(english_name ${text_name})
    if(text MATCHES "^@([A-Za-z0-9_]+)$")
      set(text "${raw_${CMAKE_MATCH_1}}")
      if(NOT DEFINED raw_en_${text_name})
        set(english_name ${CMAKE_MATCH_1})
      endif()
    endif()
    set(roff OFF)
    if(kind STREQUAL "man")
      set(roff ON)
    endif()
    page_text(shown "${text}" "${widths}" ${roff})
    set(text_${text_name} "${shown}" PARENT_SCOPE)
    if(DEFINED raw_en_${english_name})
      set(english "${raw_en_${english_name}}")
    elseif(kind MATCHES "^(console|utf8|shared)$")
      message(FATAL_ERROR "text/: ${text_name} has no English")
    else()
      continue()
    endif()
    page_text(shown "${english}" "${widths_en}" ${roff})
    set(text_en_${text_name} "${shown}" PARENT_SCOPE)
  endforeach()
endfunction()

# install_tool(NAME MESSAGES...): the program NAME and its page man/NAME.1.in,
# with the version and the texts of text/ filled in, as
# build/man/NAME.1. MESSAGES names the text/ files of the tool's console texts,
# which the tests look up in the page.
function(install_tool name)
  load_texts()
  set(page ${PROJECT_BINARY_DIR}/man/${name}.1)
  configure_file(${PROJECT_SOURCE_DIR}/man/${name}.1.in ${page} @ONLY)
  install(TARGETS ${name} RUNTIME DESTINATION ${tool_bin_dir})
  if(WIN32)
    set(shown ${PROJECT_BINARY_DIR}/man/${name}.html)
    add_custom_command(OUTPUT ${shown}
      COMMAND ${CMAKE_COMMAND} -DMANDOC=${MANDOC_PROGRAM} -DPAGE=${page} -DHTML=${shown}
              -P ${PROJECT_SOURCE_DIR}/cmake/man_html.cmake
      DEPENDS ${page} VERBATIM)
  else()
    # Debian's rule, and man reads them as they are: pages compressed, with no
    # time stamp, so the same sources give the same package.
    set(shown ${page}.gz)
    add_custom_command(OUTPUT ${shown}
      COMMAND ${GZIP_PROGRAM} -9nkf ${page}
      DEPENDS ${page} VERBATIM)
  endif()
  add_custom_target(${name}_page ALL DEPENDS ${shown})
  install(FILES ${shown} DESTINATION ${tool_man_dir})
  set_property(GLOBAL APPEND PROPERTY wav2rom_tools ${name})
  set_property(GLOBAL PROPERTY ${name}_messages ${ARGN})
endfunction()

# What every install carries beside the tools.
function(install_documents)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${tool_doc_dir})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${tool_doc_dir}/examples)
endfunction()
