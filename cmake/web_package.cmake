# The page's zip, wav2rom-web-VERSION.zip: one folder holding wav2rom.html, its
# README and the licence, and, where the page holds romfix, licenses/ as the
# Windows zip has it: the licence texts of libsndfile and libsoxr, which romfix
# links, and the Debian source packages cmake/wasm-libs/build built them from.
if(NOT EMSCRIPTEN)
  return()
endif()
set(web_zip_name wav2rom-web-${PROJECT_VERSION})
set(web_zip ${PROJECT_BINARY_DIR}/${web_zip_name}.zip)
set(web_zip_work ${PROJECT_BINARY_DIR}/web-zip)
set(web_zip_top ${web_zip_work}/${web_zip_name})
set(web_zip_files ${PROJECT_BINARY_DIR}/wav2rom.html ${PROJECT_SOURCE_DIR}/packaging/web-README.md
  ${PROJECT_SOURCE_DIR}/LICENSE)
set(web_zip_licenses "")
if(ROMFIX_AUDIO_FOUND)
  set(web_zip_licenses COMMAND ${CMAKE_COMMAND} -E copy_directory ${WAV2ROM_WASM_DEPS}/licenses ${web_zip_top}/licenses)
  list(APPEND web_zip_files ${WAV2ROM_WASM_DEPS}/licenses/source-packages.txt)
endif()
add_custom_command(OUTPUT ${web_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${web_zip_work} ${web_zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_zip_top}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/wav2rom.html ${PROJECT_SOURCE_DIR}/LICENSE ${web_zip_top}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/web-README.md ${web_zip_top}/README.md
  ${web_zip_licenses}
  COMMAND ${CMAKE_COMMAND} -E chdir ${web_zip_work} ${CMAKE_COMMAND} -E tar cf ${web_zip} --format=zip ${web_zip_name}
  DEPENDS ${web_zip_files}
  COMMENT "The page's zip: ${web_zip_name}.zip"
  VERBATIM)
add_custom_target(web_zip ALL DEPENDS ${web_zip})
