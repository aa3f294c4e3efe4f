import QtQuick
import KelpaNuve

// What the transfer tool bar offers for one list, under names that are the same for both lists.
QtObject {
    required property int ctrlPanelVisibility
    required property int ctrlBrowseModePanelVisibility
    required property int ctrlEditModePanelVisibility
    required property int pauseAllVisibility
    required property int enqueueAllVisibility

    required property bool pauseAllEnabled
    required property bool enqueueAllEnabled
    required property bool deleteAllEnabled
    required property bool deleteSelectEnabled
    required property bool enterEditModeEnabled
    required property bool quitEditModeEnabled

    required property RelayCommand pauseAllCommand
    required property RelayCommand enqueueAllCommand
    required property RelayCommand deleteAllCommand
    required property RelayCommand deleteSelectCommand
    required property RelayCommand enterEditModeCommand
    required property RelayCommand quitEditModeCommand
}
