# cmake -DMANDOC=... -DPAGE=page.1 -DHTML=page.html -P man_html.cmake: a man page
# as one HTML file, for systems that have no man.
execute_process(COMMAND ${MANDOC} -T html ${PAGE} OUTPUT_FILE ${HTML} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${HTML})
  message(FATAL_ERROR "mandoc could not render ${PAGE}")
endif()
