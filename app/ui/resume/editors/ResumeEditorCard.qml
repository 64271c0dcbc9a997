import QtQuick
import Vantoro

// The white card an editor page holds its fields in.
AppCard {
    radius: 16
    padding: 16
    borderColor: Theme.line
}
