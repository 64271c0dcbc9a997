import QtQuick
import Vantoro

// The resume list's knowledge base panel, over the pair of view models the list keeps.
KnowledgeBasePanel {
    required property ResumeListScreenModel screen

    panel: screen.knowledgeBase
}
