/*
 * Loads the knowledge items page by page and keeps the list, its counts and the loading flags in
 * step. Refreshes and page loads each take a number from their own generation counter, and after
 * the wait a load whose number is outdated leaves without touching the state. Whoever outdates a
 * load must therefore also take care of its flag. Fetched pages enter the list through takePage().
 */
#include "knowledge_base_view_model.h"

#include "data/repositories/knowledge/knowledge_repository.h"
#include "utils/detached.h"

#include <QPointer>

#include <algorithm>
#include <limits>

namespace vantoro {

namespace {

int knowledgeCount(qint64 value)
{
    // Brings a 64-bit count into the int range: -1 becomes 0, and 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

KnowledgeBaseViewModel::KnowledgeBaseViewModel(KnowledgeRepository& repository, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_load([this] { return refreshQaPairs(); }, this)
    , m_getQaPairs([this](int page) { return fetchQaPairs(page); }, this)
    , m_deleteQaPair([this](const QString& id) { return m_repository.deleteQaPair({id}); }, this)
    , m_updateQaPair([this](const QaPair& pair) { return m_repository.updateQaPair(pair); }, this)
    , m_storeQaPair([this](const QaPair& pair) { return m_repository.storeQaPairs({pair}); }, this)
{
    runDetached(this, m_load.execute());
}

QCoro::Task<Result<GetQaPairsResponse>> KnowledgeBaseViewModel::fetchQaPairs(int page)
{
    return m_repository.getQaPairs(page);
}

void KnowledgeBaseViewModel::refresh()
{
    runDetached(this, refreshQaPairs());
}

QCoro::Task<Result<void>> KnowledgeBaseViewModel::refreshQaPairs()
{
    const quint64 refresh = m_refreshGeneration.next();
    m_pageGeneration.invalidate();
    // The page load just outdated will return early and not clear this flag itself.
    m_isLoadingPage = false;
    m_isRefreshing = true;
    emit changed();

    QPointer<KnowledgeBaseViewModel> self(this);
    const Result<GetQaPairsResponse> fetched = co_await fetchQaPairs(1);
    // An overtaken refresh answers ok, so its caller reports no failure for it.
    if (!self || !m_refreshGeneration.isCurrent(refresh))
        co_return Ok{};
    // On failure the rows and page counts loaded before stay as they are.
    if (const Error* error = fetched.error()) {
        m_isRefreshing = false;
        emit changed();
        co_return *error;
    }
    m_pageGeneration.invalidate();
    m_isLoadingPage = false;
    takePage(fetched.value(), 1, true);
    m_hasLoaded = true;
    m_isRefreshing = false;
    emit changed();
    co_return Ok{};
}

QCoro::Task<Result<void>> KnowledgeBaseViewModel::loadQaPairsPage(int page, bool replace, bool force)
{
    if (m_isLoadingPage && !force)
        co_return Ok{};
    const quint64 load = m_pageGeneration.next();
    m_isLoadingPage = true;
    emit changed();

    QPointer<KnowledgeBaseViewModel> self(this);
    const Result<GetQaPairsResponse> fetched = co_await fetchQaPairs(page);
    if (!self || !m_pageGeneration.isCurrent(load))
        co_return Ok{};
    if (const Error* error = fetched.error()) {
        // Only a failed next page is remembered here; a failed reset of page 1 is just returned.
        if (!replace)
            m_loadMoreError = error->error;
        m_isLoadingPage = false;
        emit changed();
        co_return *error;
    }
    takePage(fetched.value(), page, replace);
    m_isLoadingPage = false;
    emit changed();
    co_return Ok{};
}

void KnowledgeBaseViewModel::takePage(const GetQaPairsResponse& page, int number, bool replace)
{
    if (replace)
        m_items.replace(page.pairs);
    else
        m_items.append(page.pairs);
    // The page number moves only after a successful fetch, so a retry asks for the same page
    // again.
    m_currentPage = number;
    m_totalPages = knowledgeCount(page.totalPage);
    m_total = knowledgeCount(page.total);
    m_loadMoreError.reset();
}

void KnowledgeBaseViewModel::loadMoreQaPairs()
{
    // A remembered failure blocks further loads, so repeated calls do not keep asking until a
    // retry clears it. With page 2 of 5 loaded, the next request is for page 3.
    if (m_isRefreshing || m_isLoadingPage || m_loadMoreError || !hasMorePages())
        return;
    runDetached(this, loadQaPairsPage(m_currentPage + 1, false));
}

void KnowledgeBaseViewModel::retryLoadMoreQaPairs()
{
    if (!m_loadMoreError)
        return;
    // Must be cleared before the call below, which returns at once while a failure is set.
    m_loadMoreError.reset();
    emit changed();
    loadMoreQaPairs();
}

void KnowledgeBaseViewModel::resetQaPairs()
{
    m_refreshGeneration.invalidate();
    // The outdated refresh leaves early without clearing its flag, so it is cleared here.
    if (m_isRefreshing) {
        m_isRefreshing = false;
        emit changed();
    }
    m_loadMoreError.reset();
    // Forced, so it starts even while another page load runs; taking a new generation number makes
    // that older load drop its result.
    runDetached(this, loadQaPairsPage(1, true, true));
}

} // namespace vantoro
