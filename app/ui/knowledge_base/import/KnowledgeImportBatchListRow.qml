import QtQuick
import Vantoro

// A batch ready for review as a plain list row; a tap opens its review.
AppListRow {
    objectName: "knowledgeImportBatchListRow"
    iconName: "description"
    tappable: true
}
