#pragma once

#include "knowledge_import_flow.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantoro {

// The import flows of one screen, for its buttons and its recent imports: it is the screen's
// context, so a flow still running when the screen goes ends quietly.
class KnowledgeImportActions final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The knowledge base screens make it")
    // The window's width class: reviews show as dialogs on expanded layouts.
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

public:
    struct Services {
        std::unique_ptr<FileChooser> files;
        NotificationManager& notifications;
        DialogPresenter& dialogs;
        PageNavigator& navigator;
        Clock& clock;
    };

    // Both view models, and every service but the chooser it owns, outlive the actions.
    KnowledgeImportActions(Services services, KnowledgeImportViewModel& imports, KnowledgeBaseViewModel& knowledge,
                           QObject* parent = nullptr);

    [[nodiscard]] bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);

    Q_INVOKABLE void importFile();
    Q_INVOKABLE void openBatch(qint64 batchId);

signals:
    void expandedChanged();

private:
    [[nodiscard]] KnowledgeImportFlowContext context();

    Services m_services;
    QPointer<KnowledgeImportViewModel> m_imports;
    QPointer<KnowledgeBaseViewModel> m_knowledge;
    bool m_expanded = false;
};

} // namespace vantoro
