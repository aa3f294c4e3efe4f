import KelpaNuve

// The list of downloads.
FileTransViewBase {
    title: Texts.Get("TRANSFER_TOOLBAR_LISTBOXITEM_DOWNLOAD")
    actions: downloads.Actions
    viewModel: FileDownloadViewModel {
        id: downloads
    }
}
