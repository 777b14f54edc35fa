# Writes the memory editor's captions from a language file's text source
# (English.lpk.txt) as a C++ listing for lupdate, so that the .ts files carry
# them beside the programs' own texts under the context "LanguageFile". The
# listing is never compiled.
#   cmake -DSOURCE=English.lpk.txt -DOUTPUT=languagefiletexts.cpp -P lpktexts.cmake
cmake_minimum_required(VERSION 3.21)

# What a translator must know beyond the text itself.
set(note_33 "Between two numbers: page 3 of 12.")
set(note_65 "A file name follows on the next line.")
set(note_126 "A file name follows on the next line.")
set(note_127 "Follows a file name: \\\"C:\\\\chip.bin\\\" was modified. Save changes?")
set(note_130 "A file name and the reason follow.")

string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
file(READ "${SOURCE}" source)
string(REPLACE "\r" "" source "${source}")
string(REPLACE ";" "${semicolon}" source "${source}")
string(REPLACE "[" "${open_bracket}" source "${source}")
string(REPLACE "]" "${close_bracket}" source "${source}")
string(REPLACE "\n" ";" lines "${source}")
set(content "// Written from ${SOURCE} for lupdate; not compiled.\n")
foreach(line IN LISTS lines)
    string(REPLACE "${semicolon}" ";" line "${line}")
    string(REPLACE "${open_bracket}" "[" line "${line}")
    string(REPLACE "${close_bracket}" "]" line "${line}")
    if(NOT line MATCHES "^([0-9]+)\t(.*)$")
        continue()
    endif()
    set(number ${CMAKE_MATCH_1})
    set(text "${CMAKE_MATCH_2}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(comment "Memory editor, record ${number} of the language file: at most 100 characters of the language's Windows code page.")
    if(DEFINED note_${number})
        string(APPEND comment " ${note_${number}}")
    endif()
    string(APPEND content "//: ${comment}\nQT_TRANSLATE_NOOP(\"LanguageFile\", \"${text}\");\n")
endforeach()

file(WRITE "${OUTPUT}.part" "${content}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
