kelpanuve_add_app_sources(
    AppResources.cpp
    AppResources.h
    LocalizedStrings.cpp
    LocalizedStrings.h
    TextCatalog.cpp
    TextCatalog.h
    Texts.h
    Theme.qml
)
set_source_files_properties(Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE ON)
