# rom2wav's page style and its Content-Security-Policy, made at configure time
# from rom2wav/page_style.css: the policy names the style by the base64 of its
# SHA-256, so the two can never fall out of step. The style's lines are joined,
# as the page carries it on one line.

include(${CMAKE_CURRENT_LIST_DIR}/base64_of_hex.cmake)

set(page_style_source ${PROJECT_SOURCE_DIR}/rom2wav/page_style.css)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page_style_source})
file(READ ${page_style_source} page_style)
string(REPLACE "\n" "" page_style "${page_style}")
if(page_style MATCHES "[\"\\\\]")
  message(FATAL_ERROR "rom2wav/page_style.css: no quote or backslash, so that it stands in a C++ string as it is")
endif()
string(SHA256 page_style_sha256 "${page_style}")
base64_of_hex(${page_style_sha256} page_style_hash)
set(page_style_header ${PROJECT_BINARY_DIR}/generated/page_style.hpp)
file(CONFIGURE OUTPUT ${page_style_header} @ONLY CONTENT
"// Made by cmake/page_style.cmake from rom2wav/page_style.css.
#pragma once

// The whole inline style of the page.
constexpr char page_style[] = \"@page_style@\";

// No script at all, nothing fetched, and the inline style only by its hash; the
// WAV files beside the page may load, from file:// too (Chromium counts them as
// 'self', Firefox as the file: scheme).
constexpr char page_policy[] =
    \"default-src 'none'; style-src 'sha256-@page_style_hash@'; media-src 'self' file:; \"
    \"base-uri 'none'; form-action 'none'\";
")
