qt_add_translations(kelpanuve_app
    TS_FILES Assets/Texts/en.ts Assets/Texts/zh_CN.ts
    RESOURCE_PREFIX /Assets/Texts
    LRELEASE_OPTIONS -idbased -silent)
