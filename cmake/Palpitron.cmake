# Warnings are errors on our own targets only; Qt's and GoogleTest's headers come in as system headers.
function(palpitron_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# One static library per source folder, built from every source file in it, so adding a file to a
# layer needs no CMake edit.
function(palpitron_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.qrc)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
    if(NOT sources)
        # A layer with headers only (or nothing yet) still takes part in the dependency chain.
        add_library(palpitron_${name} INTERFACE)
        target_include_directories(palpitron_${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(palpitron_${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
    add_library(palpitron_${name} STATIC ${sources} ${headers})
    target_include_directories(palpitron_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(palpitron_${name} PUBLIC ${ARG_DEPS})
    palpitron_warnings(palpitron_${name})
endfunction()

# One GoogleTest binary per tests/ folder; TESTMAIN picks the application object its main() creates.
function(palpitron_test name)
    cmake_parse_arguments(ARG "" "TESTMAIN" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
    if(NOT sources)
        return()
    endif()
    add_executable(tests_${name} ${sources})
    target_link_libraries(tests_${name} PRIVATE ${ARG_DEPS} palpitron_testmain_${ARG_TESTMAIN}
        GTest::gtest Qt6::Test)
    target_compile_definitions(tests_${name} PRIVATE
        PALPITRON_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
    palpitron_warnings(tests_${name})
    gtest_discover_tests(tests_${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
endfunction()
