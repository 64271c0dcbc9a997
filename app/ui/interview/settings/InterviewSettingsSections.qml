import QtQuick
import QtQuick.Layouts
import Vantoro

// The setting cards both layouts show: basic settings, answer preferences and the runtime
// environment, then the audio check. Dialog rows are announced through `actionRequested`.
ColumnLayout {
    id: root

    required property InterviewSettingsScreenModel model
    // Section titles: the wide layout's own, or the compact cards'.
    property string basicTitle
    property string preferencesTitle
    property string runtimeTitle
    property string audioTitle

    // "openResumes", "selectResume", "selectJd", "selectLanguage", "manageTerms",
    // "selectTier", "manageKnowledgeBase", "managePrompts", "selectTranslation", "selectRegion".
    signal actionRequested(string action)

    spacing: 16

    InterviewBasicSettingsCard {
        model: root.model
        title: root.basicTitle
        onActionRequested: action => root.actionRequested(action)
    }

    InterviewAnswerPreferencesCard {
        model: root.model
        title: root.preferencesTitle
        onActionRequested: action => root.actionRequested(action)
    }

    InterviewRuntimeCard {
        model: root.model
        title: root.runtimeTitle
        onActionRequested: action => root.actionRequested(action)
    }

    InterviewAudioCheckCard {
        model: root.model
        title: root.audioTitle
    }
}
