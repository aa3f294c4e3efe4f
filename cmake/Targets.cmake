include(GoogleTest)

set(KELPANUVE_STABLE_HEADERS
    <QByteArray> <QCoro/QCoroTask> <QDateTime> <QHash> <QList> <QObject> <QString> <QStringList> <QUrl> <QVariant>
    <algorithm> <chrono> <functional> <map> <memory> <optional> <vector>)

# A static library whose headers are included by their path from the top of the tree.
function(kelpanuve_add_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC Qt6::Core QCoro6::Coro)
    target_precompile_headers(${name} PRIVATE ${KELPANUVE_STABLE_HEADERS})
endfunction()

# kelpanuve_add_tests(name SOURCES files... LIBRARIES targets... [PROPERTIES of each test...]): one GoogleTest
# program. One of the libraries or sources brings main().
function(kelpanuve_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;PROPERTIES")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gmock Qt6::Core QCoro6::Coro)
    target_precompile_headers(${name} PRIVATE ${KELPANUVE_STABLE_HEADERS} <gmock/gmock.h>)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 300 ${arg_PROPERTIES})
endfunction()
