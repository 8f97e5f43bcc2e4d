# WebAssembly, the third platform: each tool built twice from the same objects'
# sources. TOOL.js runs under Node.js on the real file system, for the tests;
# TOOL-web.js is a module factory with the wasm inside it, for the page, which
# makes a fresh instance for every run (the tools keep module-wide state and
# end through exit, so an instance serves one run).
if(NOT EMSCRIPTEN)
  return()
endif()

# romplan, romfix and the doors throw and catch: without this the first refused
# clip would end the run.
add_compile_options(-fexceptions)
add_link_options(-fexceptions
  # wav2rom's 64 MiB image and rom2wav's buffers are static.
  -sINITIAL_MEMORY=134217728 -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1)

set(wasm_node_flags -sNODERAWFS=1 -sENVIRONMENT=node
  # Compiled at once: the asynchronous loader would fetch() a file path.
  -sWASM_ASYNC_COMPILATION=0
  # node's environment in the module's, for getenv; the paths' bytes kept;
  # pipes and FIFOs read as they come.
  "--pre-js=${PROJECT_SOURCE_DIR}/platform/node_environment.js"
  "--pre-js=${PROJECT_SOURCE_DIR}/platform/node_paths.js"
  "--pre-js=${PROJECT_SOURCE_DIR}/platform/node_streams.js"
  "--pre-js=${PROJECT_SOURCE_DIR}/platform/kept_bom.js")
set(wasm_node_pre_js ${PROJECT_SOURCE_DIR}/platform/node_environment.js ${PROJECT_SOURCE_DIR}/platform/node_paths.js
  ${PROJECT_SOURCE_DIR}/platform/node_streams.js ${PROJECT_SOURCE_DIR}/platform/kept_bom.js)
# ENV: the page gives each run its console's encoding and language.
set(wasm_web_flags -sENVIRONMENT=web -sMODULARIZE=1 -sINVOKE_RUN=0 -sSINGLE_FILE=1
  -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=callMain,FS,ENV
  "--pre-js=${PROJECT_SOURCE_DIR}/platform/kept_bom.js")

# The page's variant of a tool: its sources, include folders and libraries, and
# the factory's name (wav2rom_module, ...).
function(wasm_tool name)
  target_link_options(${name} PRIVATE ${wasm_node_flags})
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${wasm_node_pre_js})
  get_target_property(sources ${name} SOURCES)
  get_target_property(libraries ${name} LINK_LIBRARIES)
  get_target_property(includes ${name} INCLUDE_DIRECTORIES)
  add_executable(${name}-web ${sources})
  target_link_libraries(${name}-web PRIVATE ${libraries})
  if(includes)
    target_include_directories(${name}-web PRIVATE ${includes})
  endif()
  string(REPLACE "-" "_" factory "${name}_module")
  target_link_options(${name}-web PRIVATE ${wasm_web_flags} -sEXPORT_NAME=${factory})
  set_property(TARGET ${name}-web APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/platform/kept_bom.js)
  # TOOL.js a command of its own, as the native tool is: its #! line names node,
  # so whatever starts the tool directly (sh, execve) starts this one too.
  set(command_line ${PROJECT_SOURCE_DIR}/cmake/node_command.js)
  target_link_options(${name} PRIVATE "--extern-pre-js=${command_line}")
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${command_line})
  # Named also as the native command is (wav2rom, not wav2rom.js), for the
  # commands the tools print.
  add_custom_command(TARGET ${name} POST_BUILD COMMAND chmod a+x $<TARGET_FILE:${name}>
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE_NAME:${name}> ${name})
endfunction()
