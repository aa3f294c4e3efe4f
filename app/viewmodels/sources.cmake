kelpanuve_add_app_sources(
    MainPageMessages.h
    MainPageUtility.cpp
    MainPageUtility.h
)
