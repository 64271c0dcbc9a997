#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

namespace vantoro {

class AppLayoutData;
class CopilotEdgeNodes;
class CopilotSettings;
class DialogPresenter;
class PageNavigator;

// The processing-region picker: the default route and every listed node with its latency and
// readiness as they are measured. Opening it reloads the nodes and measures them again.
// Rows reach QML as maps with "key", "badgeKey", "icon", "title", "secondary", "latencyText",
// "measuring", "badgeBackground", "badgeText", "selected" and "enabled".
class InterviewEdgeNodePickerModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by presentEdgeNodePicker")
    Q_PROPERTY(QVariantMap defaultRow READ defaultRow NOTIFY changed)
    Q_PROPERTY(QVariantList nodeRows READ nodeRows NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool loadingEmptyList READ loadingEmptyList NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)

public:
    // The picker asks to close when the nodes go.
    InterviewEdgeNodePickerModel(CopilotEdgeNodes& nodes, const CopilotSettings& settings, QObject* parent = nullptr);

    [[nodiscard]] QVariantMap defaultRow() const;
    [[nodiscard]] QVariantList nodeRows() const;
    [[nodiscard]] bool busy() const;
    [[nodiscard]] bool loadingEmptyList() const;
    [[nodiscard]] bool failed() const;

    // Reloads the nodes, then measures them; never twice at once from here.
    Q_INVOKABLE void refresh();
    // -1 for the default route, else a node's row; a node that cannot be chosen takes no taps.
    Q_INVOKABLE void select(int row);
    // Closes without a choice.
    Q_INVOKABLE void cancel();

signals:
    void changed();
    // The picker should close; announced once.
    void closeRequested();

private:
    [[nodiscard]] QCoro::Task<void> refreshAndMeasure();
    void requestCloseOnce();

    QPointer<CopilotEdgeNodes> m_nodes;
    // Holds the choice; goes with the nodes.
    QPointer<const CopilotSettings> m_settings;
    bool m_refreshing = false;
    bool m_closing = false;
};

// Shows the picker as a dialog in expanded windows and as a page otherwise; completes once it
// has closed. The presenters outlive it.
[[nodiscard]] QCoro::Task<void> presentEdgeNodePicker(AppLayoutData layout, DialogPresenter& dialogs,
                                                      PageNavigator& navigator, CopilotEdgeNodes& nodes,
                                                      const CopilotSettings& settings);

} // namespace vantoro
