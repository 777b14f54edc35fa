# Writes a language file of fixed 104-byte records from its text source.
#   cmake -DSOURCE=English.lpk.txt -DOUTPUT=English.lpk -P makelpk.cmake
# Each source line is a record number, a tab and the record's text; lines that
# are empty or start with "#" are skipped. Record n starts at byte 104 x (n - 1):
# four blanks the program does not read, then the text padded with blanks to
# 100 characters. Records the source does not list are all blanks.
cmake_minimum_required(VERSION 3.21)

if(NOT DEFINED SOURCE OR NOT DEFINED OUTPUT)
    message(FATAL_ERROR "makelpk.cmake needs -DSOURCE=<text file> and -DOUTPUT=<language file>")
endif()

set(text_length 100)
string(REPEAT " " 4 record_head)
string(REPEAT " " ${text_length} blank_text)

# ";", "[" and "]" would upset CMake's lists; they travel as control
# characters, which no text may hold otherwise.
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
file(READ "${SOURCE}" source)
string(REPLACE "\r" "" source "${source}")
string(REPLACE ";" "${semicolon}" source "${source}")
string(REPLACE "[" "${open_bracket}" source "${source}")
string(REPLACE "]" "${close_bracket}" source "${source}")
string(REPLACE "\n" ";" lines "${source}")
set(last 0)
foreach(line IN LISTS lines)
    string(REPLACE "${semicolon}" ";" line "${line}")
    string(REPLACE "${open_bracket}" "[" line "${line}")
    string(REPLACE "${close_bracket}" "]" line "${line}")
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    if(NOT line MATCHES "^([0-9]+)\t(.*)$")
        message(FATAL_ERROR "${SOURCE}: not \"number<tab>text\": ${line}")
    endif()
    set(number ${CMAKE_MATCH_1})
    set(text "${CMAKE_MATCH_2}")
    if(number LESS 1)
        message(FATAL_ERROR "${SOURCE}: record numbers start at 1: ${line}")
    endif()
    # The program reads single-byte characters; printable ASCII keeps every
    # character one byte whatever the file's encoding.
    if(text MATCHES "[^ -~]")
        message(FATAL_ERROR "${SOURCE}: record ${number} holds a character outside printable ASCII")
    endif()
    string(LENGTH "${text}" length)
    if(length GREATER text_length)
        message(FATAL_ERROR "${SOURCE}: record ${number} is longer than ${text_length} characters")
    endif()
    if(DEFINED record_${number})
        message(FATAL_ERROR "${SOURCE}: record ${number} is listed twice")
    endif()
    math(EXPR padding "${text_length} - ${length}")
    string(REPEAT " " ${padding} pad)
    set(record_${number} "${text}${pad}")
    if(number GREATER last)
        set(last ${number})
    endif()
endforeach()

set(content "")
foreach(number RANGE 1 ${last})
    if(DEFINED record_${number})
        string(APPEND content "${record_head}${record_${number}}")
    else()
        string(APPEND content "${record_head}${blank_text}")
    endif()
endforeach()

# Written beside the target first, so a reader never sees half a file.
file(WRITE "${OUTPUT}.part" "${content}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
