find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# kelpanuve_render_picture(svg png width [COLOR colour]): renders a drawing at 100 % and, as NAME@2x.png, at 200 %,
# and appends both to the caller's list `pictures`. The colour replaces the drawing's currentColor.
function(kelpanuve_render_picture svg png width)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "COLOR" "")
    set(render ${RSVG_CONVERT} ${CMAKE_CURRENT_LIST_DIR}/${svg})
    if(arg_COLOR)
        string(MAKE_C_IDENTIFIER ${arg_COLOR} name)
        set(stylesheet ${CMAKE_CURRENT_BINARY_DIR}/pictures/${name}.css)
        file(CONFIGURE OUTPUT ${stylesheet} CONTENT "svg { color: ${arg_COLOR}; }\n")
        list(APPEND render --stylesheet ${stylesheet})
    endif()

    set(single ${CMAKE_CURRENT_BINARY_DIR}/pictures/${png})
    string(REGEX REPLACE "\\.png$" "@2x.png" double ${single})
    math(EXPR doubleWidth "2 * ${width}")
    add_custom_command(OUTPUT ${single} ${double}
        COMMAND ${render} --width ${width} --keep-aspect-ratio --output ${single}
        COMMAND ${render} --width ${doubleWidth} --keep-aspect-ratio --output ${double}
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${svg}
        COMMENT "Rendering ${png}"
        VERBATIM)
    cmake_path(GET single PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    set(pictures ${pictures} ${single} ${double} PARENT_SCOPE)
endfunction()
