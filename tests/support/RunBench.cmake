# cmake -DBENCH=<program> -P RunBench.cmake: the suite's run of one benchmark
# program in its short mode (KUSOCHKI_BENCH_SHORT, set by the test). Passes
# when the program ends with 0 and printed at least one "bench:" line.
if(NOT BENCH)
    message(FATAL_ERROR "no benchmark program given (-DBENCH=...)")
endif()
execute_process(COMMAND "${BENCH}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
# Only the figures and what went wrong: the game's traces are long.
string(REGEX MATCHALL "\nbench: [^\n]*" figures "\n${out}")
string(REPLACE "\n" "" figures "${figures}")
list(JOIN figures "\n" shown)
message("${shown}")
# On a failure the end of its output tells where it stopped.
string(LENGTH "${out}" length)
set(tail "${out}")
if(length GREATER 4000)
    math(EXPR from "${length} - 4000")
    string(SUBSTRING "${out}" ${from} -1 tail)
endif()
if(NOT result STREQUAL "0")
    message("${tail}\n${err}")
    message(FATAL_ERROR "${BENCH} ended with ${result}")
endif()
if(NOT figures)
    message("${tail}\n${err}")
    message(FATAL_ERROR "${BENCH} printed no bench: line")
endif()
