include(${PROJECT_SOURCE_DIR}/cmake/Pictures.cmake)

set(pictures)
set(images Assets/Images)
set(browsePage ${images}/MainPage/BrowsePage)
set(sideBar ${images}/MainPage/LeftSideBar)
set(transferPage ${images}/MainPage/TransferPage)

# Icons are coloured here because tinting them at run time would take a shader.
set(tones normal white)
set(normal "#4A5568")
set(white "#FFFFFF")
foreach(icon IN ITEMS
        check chevron-right close delete download grid list more move new-folder open-folder pause recycle-bin refresh
        rename resume retry select settings sign-out sort upload)
    foreach(tone IN LISTS tones)
        kelpanuve_render_picture(Images/Icons/${icon}.svg ${images}/Icons/${tone}/${icon}.png 20 COLOR ${${tone}})
    endforeach()
endforeach()

kelpanuve_render_picture(Images/Icons/files.svg ${sideBar}/FileBrowseNormal.png 24 COLOR ${normal})
kelpanuve_render_picture(Images/Icons/files.svg ${sideBar}/FileBrowsePressed.png 24 COLOR ${white})
kelpanuve_render_picture(Images/Icons/transfers.svg ${sideBar}/FileTransferNormal.png 24 COLOR ${normal})
kelpanuve_render_picture(Images/Icons/transfers.svg ${sideBar}/FileTransferPressed.png 24 COLOR ${white})

foreach(type IN ITEMS
        Apps ArchiveType CodeType DocumentType FolderType MusicType OtherType PdfType PictureType SheetType SlidesType
        TextType VideoType)
    kelpanuve_render_picture(Images/FileTypes/${type}.svg ${browsePage}/ListView/${type}.png 32)
    kelpanuve_render_picture(Images/FileTypes/${type}.svg ${browsePage}/GridView/${type}.png 64)
endforeach()

kelpanuve_render_picture(Images/folderEmpty.svg ${browsePage}/folderEmpty.png 160)
kelpanuve_render_picture(Images/loadError.svg ${browsePage}/loadError.png 160)
kelpanuve_render_picture(Images/downloadEmpty.svg ${transferPage}/downloadEmpty.png 160)
kelpanuve_render_picture(Images/uploadEmpty.svg ${transferPage}/uploadEmpty.png 160)
kelpanuve_render_picture(Images/verifyCodeFailed.svg ${images}/LoginPage/verifyCodeFailed.png 100)
kelpanuve_render_picture(Images/DefaultHead.svg ${images}/SettingDlg/DefaultHead.png 64)

kelpanuve_render_picture(Images/Logo.svg ${images}/Logo.png 64)
kelpanuve_render_picture(Images/Logo.svg ${sideBar}/Logo.png 36)
kelpanuve_render_picture(Images/Logo.svg Assets/Tile/Logo.png 128)
kelpanuve_render_picture(Images/Logo.svg asset/LockScreenLogo.scale-200.png 48)

qt_add_resources(kelpanuve_app pictures PREFIX / BASE ${CMAKE_CURRENT_BINARY_DIR}/pictures FILES ${pictures})
qt_add_resources(kelpanuve_app file_types PREFIX / FILES Assets/Xml/FileTypeMap.xml)
qt_add_translations(kelpanuve_app
    TS_FILES Assets/Texts/en.ts Assets/Texts/zh_CN.ts
    RESOURCE_PREFIX /Assets/Texts
    LRELEASE_OPTIONS -idbased -silent)
