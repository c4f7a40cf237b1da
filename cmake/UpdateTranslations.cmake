# Refreshes the languages' .ts files with one lupdate (ui/CMakeLists.txt,
# target update_translations), first starting the file of a language that has
# none yet with its code, modifier and all (from the file name alone lupdate
# would take sr@latin for sr_RS).
#   cmake -DLUPDATE=... -DTS_DIR=... -DLANGUAGES=a|b -DINPUTS=x|y -P UpdateTranslations.cmake
string(REPLACE "|" ";" languages "${LANGUAGES}")
string(REPLACE "|" ";" inputs "${INPUTS}")
set(files)
foreach(language IN LISTS languages)
    set(ts ${TS_DIR}/quillbar_${language}.ts)
    if(NOT EXISTS ${ts})
        message(STATUS "Starting ${ts}")
        execute_process(COMMAND ${LUPDATE} -silent ${inputs} -target-language ${language} -ts ${ts}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    list(APPEND files ${ts})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent ${inputs} -ts ${files} COMMAND_ERROR_IS_FATAL ANY)
