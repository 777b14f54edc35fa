# Suites of the editor's widget-free document logic.
foreach(suite tst_undohistory tst_editorinput tst_finder tst_filecomparer tst_checksums tst_checksumpass tst_selection
        tst_searchcontroller tst_comparecontroller tst_fillcontroller tst_analysiscores
        tst_bytevalues tst_bookmarks tst_checksumrange tst_editormodel tst_byteposition)
    veltra_add_test(${suite} SOURCES ${suite}.cpp LIBRARIES veltra_editorcore)
endforeach()
