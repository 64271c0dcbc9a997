import QtQuick

// Takes a view model but has no `finished(var)` to report how it closed.
Item {
    required property QtObject viewModel
}
