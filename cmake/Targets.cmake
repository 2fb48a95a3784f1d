# Every target of the project is "all the files below these folders", so adding a class needs no edit here.

# Sets <out> to the files with the given extensions below the folders, relative to the current folder.
function(quillo_collect out folders)
    set(patterns)
    foreach(folder IN LISTS folders)
        foreach(extension IN LISTS ARGN)
            list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.${extension})
        endforeach()
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Compiles the target's files a folder at a time. Qt's headers cost several times what one of our files does,
# so this is most of the build time. The price: file-local names must be unique within a folder.
function(quillo_compile_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(source MATCHES "_qml\\.cpp$")
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP qml SKIP_UNITY_BUILD_INCLUSION OFF)
        elseif(NOT IS_ABSOLUTE ${source})
            cmake_path(GET source PARENT_PATH folder)
            string(MAKE_C_IDENTIFIER "in_${folder}" group)
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        endif()
    endforeach()
endfunction()

# quillo_add_library(<target> [FOLDERS <folder>...] [LINKS <target>...] [PRIVATE_LINKS <target>...]
#                    [QML_MODULE <name>] [QML_IMPORTS <uri>...] [RESOURCES <file>...])
#
# A static library whose headers are included relative to the current folder, and only by those who link it.
# With QML_MODULE it is also the module Quillo.<name>, and holds the QML files of its folders.
# A class that QML sees names its base in full (`public quillo::Node`), or qmllint finds no inherited property.
function(quillo_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML_MODULE" "FOLDERS;LINKS;PRIVATE_LINKS;QML_IMPORTS;RESOURCES")
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS .)
    endif()
    quillo_collect(sources "${arg_FOLDERS}" cpp h)

    qt_add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})

    if(NOT arg_QML_MODULE)
        quillo_compile_by_folder(${target})
        return()
    endif()

    # Qt's generated type registration includes each header by its bare name.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()

    # The QML files hold bindings only: compiling those to C++ would cost build time and gain nothing.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    quillo_collect(layouts "${arg_FOLDERS}" qml)
    qt_add_qml_module(${target}
        URI Quillo.${arg_QML_MODULE}
        VERSION 1.0
        RESOURCE_PREFIX /qml
        DEPENDENCIES QtQuick ${arg_QML_IMPORTS}
        QML_FILES ${layouts}
        RESOURCES ${arg_RESOURCES})
    quillo_compile_by_folder(${target})
endfunction()

# Builds the QML modules of the given libraries into an executable.
function(quillo_link_qml_modules target)
    set(imports "#include <QtQml/qqmlextensionplugin.h>\n")
    foreach(library IN LISTS ARGN)
        get_target_property(class ${library} QT_QML_MODULE_CLASS_NAME)
        string(APPEND imports "Q_IMPORT_QML_PLUGIN(${class})\n")
        target_link_libraries(${target} PRIVATE ${library} ${library}plugin)
    endforeach()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_qml_plugins.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "${imports}")
    target_sources(${target} PRIVATE ${source})
endfunction()
