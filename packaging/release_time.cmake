# The time an archive for players is stamped with (scripts/pack.sh): the
# release's, SOURCE_DATE_EPOCH, or else the time of the commit checked out.
# It is written to release_time_file at every configuration, and rewritten
# only when it changed, so that an archive depending on that file is packed
# again for a new commit even when the program in it came out the same.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(release_time $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE release_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE no_commit ERROR_QUIET)
    if(no_commit)
        file(TIMESTAMP ${CMAKE_SOURCE_DIR}/CMakeLists.txt release_time %s)
    endif()
endif()
set(release_time_file ${CMAKE_BINARY_DIR}/release_time.txt)
file(CONFIGURE OUTPUT ${release_time_file} CONTENT "${release_time}\n")
