# Plays one seeded run twice and fails unless both end alike, down to the hash of what they left behind.
# cmake -DPLAYTEST=path -DARGS="run;--seed;5;--floors;8" -P twice.cmake

foreach(attempt first second)
  execute_process(COMMAND ${PLAYTEST} ${ARGS} OUTPUT_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${attempt} run failed (${status}):\n${output}")
  endif()
  string(REGEX MATCH "\"state_hash\":\"[0-9a-f]+\"" ${attempt} "${output}")
  message(STATUS "${attempt}: ${${attempt}}")
endforeach()

if(first STREQUAL "" OR NOT first STREQUAL second)
  message(FATAL_ERROR "the same seed left different states: ${first} and ${second}")
endif()
