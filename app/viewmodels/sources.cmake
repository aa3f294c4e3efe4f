kelpanuve_add_app_sources(
    LoginPageViewModel.cpp
    LoginPageViewModel.h
    MainPageMessages.h
    MainPageUtility.cpp
    MainPageUtility.h
)
include(${CMAKE_CURRENT_LIST_DIR}/transfer/sources.cmake)
