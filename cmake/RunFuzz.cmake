# Runs one fuzz target for a few seconds over a copy of its seed corpus (libFuzzer adds what it
# finds to the corpus folder, and the kept seeds must stay as they are). Any crash or sanitizer
# report fails. -DEXE= -DCORPUS= -DOUT=
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(COPY ${CORPUS}/ DESTINATION ${OUT}/corpus)
execute_process(
  COMMAND ${EXE} -max_total_time=5 -timeout=10 -rss_limit_mb=2048 -artifact_prefix=${OUT}/ ${OUT}/corpus
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fuzzing failed (${rc}):\n${out}")
endif()
