# Adds the QML files of one source folder to the app's QML module. `alias` is the folder's
# path inside the module (ui/update, routing, ...), so files keep their place in the tree.
function(vantoro_add_qml_sources alias)
    set(qml_files ${ARGN})
    foreach(file IN LISTS qml_files)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias}/${file})
    endforeach()
    qt_target_qml_sources(vantoro_app QML_FILES ${qml_files})
    # Qt 6.4 puts the QML compiler's build rules in this folder while the module's folder
    # compiles their outputs; a target here makes the rules run first.
    get_target_property(compiled_qml vantoro_app SOURCES)
    list(FILTER compiled_qml INCLUDE REGEX "^${CMAKE_CURRENT_BINARY_DIR}/\\.rcc/qmlcache/")
    string(REPLACE "/" "_" target_name "vantoro_${alias}_qml")
    add_custom_target(${target_name} DEPENDS ${compiled_qml})
    add_dependencies(vantoro_app ${target_name})
    vantoro_relax_generated_sources(vantoro_app)
endfunction()
