# Plays one headless scenario in a fresh data folder and compares what it printed with the kept
# expected output. Called by ctest: -DEXE= -DSCRIPT= -DEXPECTED= -DOUT=
# The folder's games-service account is named, so the output does not hang on a made-up id.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND ${EXE} --headless --script ${SCRIPT} --data ${OUT}/data --seed 1 --player local-player
  WORKING_DIRECTORY ${OUT}
  OUTPUT_FILE ${OUT}/actual.txt
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario exited with ${rc}:\n${err}")
endif()
execute_process(COMMAND diff -u ${EXPECTED} ${OUT}/actual.txt RESULT_VARIABLE differs OUTPUT_VARIABLE diff)
if(differs)
  message(FATAL_ERROR "scenario output differs from ${EXPECTED}:\n${diff}")
endif()
