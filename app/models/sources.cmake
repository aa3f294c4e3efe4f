kelpanuve_add_app_sources(
    MainPageEnums.h
)
