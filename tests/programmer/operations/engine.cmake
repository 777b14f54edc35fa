# The operation engine on its own: every operation against the simulated
# programmer on the virtual clock, and the wire log. No window is involved.
set(engine_fixture
    ${CMAKE_CURRENT_LIST_DIR}/engine/enginefixture.h
    ${CMAKE_CURRENT_LIST_DIR}/engine/enginefixture.cpp
)
foreach(suite operationengine wirelogwriter)
    veltra_add_test(tst_${suite}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine/tst_${suite}.cpp ${engine_fixture}
        LIBRARIES veltra_engine
    )
endforeach()
