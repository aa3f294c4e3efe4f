import KelpaNuve

// The list of uploads.
FileTransViewBase {
    title: Texts.Get("TRANSFER_TOOLBAR_LISTBOXITEM_UPLOAD")
    actions: uploads.Actions
    viewModel: FileUploadViewModel {
        id: uploads
    }
}
