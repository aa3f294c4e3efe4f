# kelpanuve_add_app_sources(files...): adds C++ and QML files, named from the calling sources.cmake, to kelpanuve_app.
function(kelpanuve_add_app_sources)
    foreach(file IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_LIST_DIR})
        if(file MATCHES "\\.qml$")
            # The module is flat, so that a file's address follows from its type name alone.
            cmake_path(GET file FILENAME name)
            set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
            set_property(TARGET kelpanuve_app APPEND PROPERTY KELPANUVE_QML_FILES ${file})
        else()
            target_sources(kelpanuve_app PRIVATE ${file})
            # Qt's type registrar includes each header by its bare name.
            cmake_path(GET file PARENT_PATH folder)
            target_include_directories(kelpanuve_app PRIVATE ${folder})
        endif()
    endforeach()
endfunction()

# Makes the files added so far the QML module KelpaNuve. A program that loads QML links kelpanuve_qml.
function(kelpanuve_add_qml_module)
    get_target_property(files kelpanuve_app KELPANUVE_QML_FILES)
    # The bindings are compiled to C++: a long folder creates and rebinds its rows a screenful at a time, and that
    # took the interpreter about twice as long.
    qt_add_qml_module(kelpanuve_app
        URI KelpaNuve
        VERSION 1.0
        RESOURCE_PREFIX /qt-project.org/imports # Every engine searches here.
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/KelpaNuve
        PLUGIN_TARGET kelpanuve_qml
        DEPENDENCIES QtQuick
        QML_FILES ${files})
    target_link_libraries(kelpanuve_qml PUBLIC kelpanuve_app)
endfunction()
