kelpanuve_add_app_sources(
    EFileTransTabIndex.h
    EFileTransViewType.h
    FileTransferUtility.cpp
    FileTransferUtility.h
    TransferPageMessages.h
)
