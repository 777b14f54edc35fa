# The chip operations driven through the main window's buttons: on the virtual
# clock, and a few runs end to end on the real clock.
set(chipoperations_fixture
    ${CMAKE_CURRENT_LIST_DIR}/operationsfixture.h
    ${CMAKE_CURRENT_LIST_DIR}/operationsfixture.cpp
)
foreach(suite chipoperations chipoperations_realclock)
    veltra_add_test(tst_${suite}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${suite}.cpp ${chipoperations_fixture}
        LIBRARIES veltra_window veltra_testsupport
    )
endforeach()
