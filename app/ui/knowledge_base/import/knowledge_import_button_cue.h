#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/knowledge_base/knowledge_import_view_model.h")

namespace vantoro {

class KnowledgeImportViewModel;

// What an import button shows and does for the running import's stage: it asks for a file
// when no import runs, cancels while preparing or uploading, and waits, disabled, while the
// batch is being created.
class KnowledgeImportButtonCue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantoro::KnowledgeImportViewModel* viewModel READ viewModel WRITE setViewModel NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString iconName READ iconName NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(bool cancels READ cancels NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] KnowledgeImportViewModel* viewModel() const { return m_viewModel; }
    void setViewModel(KnowledgeImportViewModel* viewModel);

    [[nodiscard]] QString label() const;
    [[nodiscard]] QString iconName() const;
    [[nodiscard]] bool enabled() const;
    [[nodiscard]] bool cancels() const;

    // The tap: `importRequested` with no import running, a cancel while one can be cancelled.
    Q_INVOKABLE void activate();

signals:
    void changed();
    void importRequested();

private:
    QPointer<KnowledgeImportViewModel> m_viewModel;
    QMetaObject::Connection m_connection;
};

} // namespace vantoro
