# The one date that goes into the packages, as SOURCE_DATE_EPOCH: the one
# the builder gives, or else the last commit's date, or else (a source tree
# without its history) the date of the changelog's newest entry. Every file
# in the packages carries it, and the manual page shows it.
#
# quillbar_source_date(SOURCE_DIR CHANGELOG) sets QUILLBAR_SOURCE_DATE_EPOCH
# and QUILLBAR_MANUAL_DATE (YYYY-MM-DD, UTC) in the caller's scope, and
# SOURCE_DATE_EPOCH in the environment of the rest of the configuration.
function(quillbar_source_date source_dir changelog)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    else()
        find_package(Git QUIET)
        if(GIT_FOUND AND EXISTS ${source_dir}/.git)
            execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                WORKING_DIRECTORY ${source_dir}
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
        endif()
        if(NOT epoch MATCHES "^[0-9]+$")
            # The signature line: " -- Name <mail>  Tue, 15 Dec 2026 12:00:00 +0000"
            file(STRINGS ${changelog} signature REGEX "^ -- " LIMIT_COUNT 1)
            string(REGEX MATCH "  (.+)$" date "${signature}")
            execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%s
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
        endif()
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: '${epoch}'")
    endif()
    # string(TIMESTAMP) reads SOURCE_DATE_EPOCH from the environment.
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    string(TIMESTAMP manual_date "%Y-%m-%d" UTC)
    set(QUILLBAR_SOURCE_DATE_EPOCH ${epoch} PARENT_SCOPE)
    set(QUILLBAR_MANUAL_DATE ${manual_date} PARENT_SCOPE)
endfunction()
