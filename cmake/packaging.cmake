# Packages of the build: `cmake --build build --target package` makes a .deb on
# Linux and a .zip on Windows, from the install rules.
set(maintainer "wav2rom maintainers <maintainers@users.noreply.c-seed-e9cb96a3.example>")

if(WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${tool_doc_dir})
else()
  # Debian's copyright file is the licence in its machine-readable form.
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
  string(REGEX REPLACE "\n+$" "" license "${license}")
  string(REGEX REPLACE "\n\n" "\n.\n" license "${license}")
  string(REPLACE "\n" "\n " license "${license}")
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" holder "${license}")
  file(WRITE ${PROJECT_BINARY_DIR}/packaging/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}
Upstream-Contact: ${maintainer}

Files: *
Copyright: ${CMAKE_MATCH_1}
License: Expat
 ${license}
")
  # The changelog's latest entry must be this version: the package states both.
  file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog latest LIMIT_COUNT 1)
  if(NOT latest MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog starts with \"${latest}\", not version ${PROJECT_VERSION}")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/packaging/changelog COPYONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${GZIP_PROGRAM} -9nkf ${PROJECT_BINARY_DIR}/packaging/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog VERBATIM)
  add_custom_target(changelog_gz ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${tool_doc_dir})
endif()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "wav2rom maintainers")
set(CPACK_PACKAGE_CONTACT ${maintainer})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION
"wav2rom turns a list of WAV clips into one memory image for a small sound
playback device: the image as an Intel HEX file to flash, and a vos_mac
assembler script that tells the firmware where each clip starts, how many
samples it has and at what rate it plays. romplan tells, before anything is
written, what wav2rom will do with each clip of a list: whether it converts,
how it will play and how to fix what it refuses. rom2wav turns the image and
its script back into WAV files and a page, to see and hear the clips before
flashing.")
if(TARGET romfix)
  string(APPEND CPACK_PACKAGE_DESCRIPTION " romfix makes every clip of a list one that wav2rom
takes as it is, at the rate of the device, with no other program.")
endif()
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION sound)
  # dpkg-shlibdeps (dpkg-dev, with file) names the C library the tools need.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
