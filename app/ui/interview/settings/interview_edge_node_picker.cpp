/*
 * Offers the default service and the edge nodes as rows, refreshes and measures them, and passes
 * the chosen node on to be selected. Rows are rebuilt on each read, and changed() from the nodes,
 * the settings or the refresh itself tells QML to read them again. Construction starts a refresh,
 * which reloads the list first and then measures latencies. A choice, a cancel and the loss of the
 * nodes all end in requestCloseOnce(), and presentEdgeNodePicker() shows the model as a dialog or
 * a page depending on the layout.
 */
#include "ui/interview/settings/interview_edge_node_picker.h"

#include "ui/core/layout/app_layout.h"
#include "ui/interview/copilot_edge_nodes.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/interview_edge_node_texts.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/page_navigator.h"

#include <QUrl>

#include <utility>

namespace vantoro {

namespace {

// The key names both the row and its latency badge: "main" gives "edge-node-main" and
// "edge-latency-main".
QVariantMap edgeNodeRow(const QString& key, const QString& icon, const QString& title,
                        const std::optional<QString>& secondary, const InterviewEdgeLatency& latency, bool selected,
                        bool enabled)
{
    const InterviewEdgeLatencyColors colors = interviewEdgeLatencyColors(latency);
    return {
        {u"key"_qs, QString(u"edge-node-"_qs + key)},
        {u"badgeKey"_qs, QString(u"edge-latency-"_qs + key)},
        {u"icon"_qs, icon},
        {u"title"_qs, title},
        {u"secondary"_qs, secondary.value_or(QString())},
        {u"latencyText"_qs, interviewEdgeLatencyText(latency)},
        {u"measuring"_qs, latency.phase == InterviewEdgeLatencyPhase::measuring},
        {u"badgeBackground"_qs, QVariant::fromValue(colors.background)},
        {u"badgeText"_qs, QVariant::fromValue(colors.text)},
        {u"selected"_qs, selected},
        {u"enabled"_qs, enabled},
    };
}

// Used twice: to enable the row when it is built and again in select(), since a node's state can
// change between drawing and tapping.
bool isChoosable(const InterviewEdgeNode& node)
{
    return node.healthy && node.ready;
}

} // namespace

InterviewEdgeNodePickerModel::InterviewEdgeNodePickerModel(CopilotEdgeNodes& nodes, const CopilotSettings& settings,
                                                           QObject* parent)
    : QObject(parent)
    , m_nodes(&nodes)
    , m_settings(&settings)
{
    connect(&nodes, &CopilotEdgeNodes::changed, this, &InterviewEdgeNodePickerModel::changed);
    connect(&settings, &CopilotSettings::changed, this, &InterviewEdgeNodePickerModel::changed);
    connect(&nodes, &QObject::destroyed, this, &InterviewEdgeNodePickerModel::requestCloseOnce);
    refresh();
}

QVariantMap InterviewEdgeNodePickerModel::defaultRow() const
{
    if (!m_nodes || !m_settings)
        return {};
    // Selected when the settings hold no node id, and enabled whatever its latency, so the user
    // can return to it from a node.
    return edgeNodeRow(u"main"_qs, u"apartment"_qs, interviewEdgeRegionDisplayName({}), std::nullopt,
                       m_nodes->serviceLatency(), !m_settings->record().selectedEdgeNodeId, true);
}

QVariantList InterviewEdgeNodePickerModel::nodeRows() const
{
    if (!m_nodes || !m_settings)
        return {};
    const InterviewCopilotSessionSettings& record = m_settings->record();
    QVariantList rows;
    for (const InterviewEdgeNode& node : m_nodes->interviewEdgeNodes()) {
        // Both id and region must match, so a node with the stored id in another region isn't
        // marked. If the stored node has left the list, no row is marked, not even the default
        // one, because an id is still set.
        const bool selected = record.selectedEdgeNodeId == node.id && record.selectedEdgeRegion == node.region;
        rows << edgeNodeRow(QString(node.id + u'-' + node.region), u"cloud"_qs,
                            interviewEdgeNodeTitle(node, m_nodes->interviewEdgeNodes()),
                            interviewEdgeNodeReadinessLabel(node),
                            m_nodes->interviewEdgeLatencyForNode(node), selected, isChoosable(node));
    }
    return rows;
}

bool InterviewEdgeNodePickerModel::busy() const
{
    // The own flag spans the whole refresh, including the moment between loading and measuring
    // when the nodes may report neither.
    return m_refreshing || (m_nodes && (m_nodes->isLoading() || m_nodes->isMeasuring()));
}

bool InterviewEdgeNodePickerModel::loadingEmptyList() const
{
    // Only a first load counts here; a reload with nodes already listed leaves this false, so
    // their rows can stay visible.
    return m_nodes && m_nodes->isLoading() && m_nodes->interviewEdgeNodes().isEmpty();
}

bool InterviewEdgeNodePickerModel::failed() const
{
    return m_nodes && m_nodes->error().has_value();
}

void InterviewEdgeNodePickerModel::refresh()
{
    if (m_refreshing || !m_nodes)
        return;
    runDetached(this, refreshAndMeasure());
}

QCoro::Task<void> InterviewEdgeNodePickerModel::refreshAndMeasure()
{
    const QPointer<InterviewEdgeNodePickerModel> self(this);
    // Set before the first await, so a second refresh() returns at once until the measurement has
    // finished.
    m_refreshing = true;
    emit changed();
    // A failed load shows through the nodes' error; the measurement still covers the service.
    static_cast<void>(co_await m_nodes->reloadInterviewEdgeNodes());
    // Either object may go during an await. The model is tested first, through the local pointer,
    // because reading m_nodes already needs it alive.
    if (!self || !m_nodes)
        co_return;
    co_await m_nodes->measureInterviewEdgeLatencies();
    if (!self)
        co_return;
    m_refreshing = false;
    emit changed();
}

void InterviewEdgeNodePickerModel::select(int row)
{
    if (!m_nodes || m_closing)
        return;
    const QList<InterviewEdgeNode>& nodes = m_nodes->interviewEdgeNodes();
    std::optional<InterviewEdgeNode> node;
    // A negative row leaves the node empty, which stands for the default service. Other rows are
    // checked against the present list, which may have changed since it was drawn: with 4 nodes,
    // row 4 is ignored and the picker stays open.
    if (row >= 0) {
        if (row >= nodes.size() || !isChoosable(nodes.at(row)))
            return;
        node = nodes.at(row);
    }
    // Choosing the row already chosen changes nothing and still closes.
    static_cast<void>(m_nodes->selectInterviewEdgeNode(node));
    requestCloseOnce();
}

void InterviewEdgeNodePickerModel::cancel()
{
    requestCloseOnce();
}

// A page closes by popping the top page: a second request would pop the screen under it.
void InterviewEdgeNodePickerModel::requestCloseOnce()
{
    // The first call gets the old false, sets the flag and emits; later calls get true and return.
    // The same flag makes select() ignore taps once closing has begun.
    if (std::exchange(m_closing, true))
        return;
    emit closeRequested();
}

QCoro::Task<void> presentEdgeNodePicker(AppLayoutData layout, DialogPresenter& dialogs, PageNavigator& navigator,
                                        CopilotEdgeNodes& nodes, const CopilotSettings& settings)
{
    if (layout.usesExpandedContent()) {
        // Lives until the dialog has closed.
        InterviewEdgeNodePickerModel model(nodes, settings);
        DialogRoute dialog{.dialog
                           = QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/settings/InterviewEdgeNodePickerDialog.qml"_qs),
                           .viewModel = &model};
        // The model sits in this coroutine's frame, so the await is what keeps it alive for the
        // dialog.
        co_await dialogs.showDialog(std::move(dialog));
        co_return;
    }
    auto model = std::make_unique<InterviewEdgeNodePickerModel>(nodes, settings);
    // Connected before the model is moved into the route, since the pointer is null afterwards.
    // The navigator is the connection's context, so the lambda can't run after the navigator has
    // gone.
    QObject::connect(model.get(), &InterviewEdgeNodePickerModel::closeRequested, &navigator,
                     [&navigator] { navigator.pop(); });
    // Routes are named: a braced temporary inside a co_await expression may be destroyed twice.
    PageRoute page{.name = u"edgeNodePicker"_qs,
                   .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/settings/InterviewEdgeNodePickerPage.qml"_qs),
                   .viewModel = std::move(model)};
    co_await navigator.push(std::move(page));
}

} // namespace vantoro
