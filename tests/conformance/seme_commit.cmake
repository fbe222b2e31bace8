# Writes the commit the tests are built from into a header (rewritten only when it changes), the
# walk test's one seed that changes with every commit. Without git the commit is empty.
execute_process(COMMAND git rev-parse HEAD WORKING_DIRECTORY "${SORGENTE}" OUTPUT_VARIABLE commit
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  set(commit "")
endif()
file(WRITE "${DESTINO}.tmp" "#define VELMO_COMMIT \"${commit}\"\n")
file(COPY_FILE "${DESTINO}.tmp" "${DESTINO}" ONLY_IF_DIFFERENT)
file(REMOVE "${DESTINO}.tmp")
