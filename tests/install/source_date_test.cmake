# The packages' date and the manual page's date, from each place the date can
# come from, none of them today's: the builder's SOURCE_DATE_EPOCH, the last
# commit, and the changelog's newest entry in a tree without its history.
# Usage: cmake -DSOURCE_DATE_SCRIPT=.../source_date.cmake -DWORK=DIR -P source_date_test.cmake
include(${SOURCE_DATE_SCRIPT})

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/history ${WORK}/no-history)
set(entry "quillbar (1.0-1) unstable; urgency=medium\n\n  * An entry.\n\n")
file(WRITE ${WORK}/changelog
    "${entry} -- Someone <someone@example.org>  Mon, 03 Jan 2022 23:30:00 +0000\n")

# check(WHAT EPOCH DATE): the date found is EPOCH, the manual page's is
# DATE, and the rest of the configuration sees EPOCH in the environment.
function(check what epoch date)
    if(NOT QUILLBAR_SOURCE_DATE_EPOCH STREQUAL epoch OR NOT QUILLBAR_MANUAL_DATE STREQUAL date
            OR NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL epoch)
        message(SEND_ERROR "${what}: ${QUILLBAR_SOURCE_DATE_EPOCH} dated "
            "${QUILLBAR_MANUAL_DATE}, SOURCE_DATE_EPOCH=$ENV{SOURCE_DATE_EPOCH}; "
            "expected ${epoch} dated ${date}")
    endif()
endfunction()

# The builder's.
set(ENV{SOURCE_DATE_EPOCH} 946771199)
quillbar_source_date(${WORK}/history ${WORK}/changelog)
check("the builder's date" 946771199 2000-01-01)

# The changelog's, in a tree without history.
unset(ENV{SOURCE_DATE_EPOCH})
quillbar_source_date(${WORK}/no-history ${WORK}/changelog)
check("the changelog's date" 1641252600 2022-01-03)

# The last commit's.
find_package(Git REQUIRED)
unset(ENV{SOURCE_DATE_EPOCH})
set(ENV{GIT_AUTHOR_NAME} Someone)
set(ENV{GIT_AUTHOR_EMAIL} someone@example.org)
set(ENV{GIT_COMMITTER_NAME} Someone)
set(ENV{GIT_COMMITTER_EMAIL} someone@example.org)
set(ENV{GIT_AUTHOR_DATE} "2021-05-06T10:00:00Z")
set(ENV{GIT_COMMITTER_DATE} "2021-05-06T10:00:00Z")
foreach(command "init -q" "add changelog" "commit -q -m An_entry")
    separate_arguments(arguments UNIX_COMMAND "${command}")
    file(COPY ${WORK}/changelog DESTINATION ${WORK}/history)
    execute_process(COMMAND ${GIT_EXECUTABLE} ${arguments} WORKING_DIRECTORY ${WORK}/history
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
quillbar_source_date(${WORK}/history ${WORK}/history/changelog)
check("the last commit's date" 1620295200 2021-05-06)

file(REMOVE_RECURSE ${WORK})
