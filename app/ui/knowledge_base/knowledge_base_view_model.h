#pragma once

#include "domain/models/knowledge/qa_pair.h"
#include "qa_pair_list_model.h"
#include "utils/command.h"
#include "utils/generation.h"
#include "utils/result.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

class KnowledgeRepository;

// The user's knowledge items as the screens see them: the pages loaded so far, whether a
// refresh or a page load runs, the last next-page failure, and the commands that store,
// change and delete one item. A refresh drops page loads still running; a reset drops a
// running refresh and page loads; a next page waits for both.
class KnowledgeBaseViewModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The knowledge base routes make it")
    Q_PROPERTY(vantoro::QaPairListModel* items READ items CONSTANT)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY changed)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY changed)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY changed)
    Q_PROPERTY(bool isLoadingPage READ isLoadingPage NOTIFY changed)
    Q_PROPERTY(bool hasLoadMoreError READ hasLoadMoreError NOTIFY changed)
    Q_PROPERTY(bool hasMorePages READ hasMorePages NOTIFY changed)
    Q_PROPERTY(bool canAddItems READ hasLoaded NOTIFY changed)
    Q_PROPERTY(vantoro::CommandBase* load READ loadCommand CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* deleteQaPair READ deleteCommand CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* updateQaPair READ updateCommand CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* storeQaPair READ storeCommand CONSTANT)

public:
    // Starts loading the first page.
    explicit KnowledgeBaseViewModel(KnowledgeRepository& repository, QObject* parent = nullptr);

    [[nodiscard]] QaPairListModel* items() { return &m_items; }
    [[nodiscard]] const QList<QaPair>& qaPairs() const { return m_items.items(); }
    [[nodiscard]] int currentPage() const { return m_currentPage; }
    [[nodiscard]] int totalPages() const { return m_totalPages; }
    [[nodiscard]] int total() const { return m_total; }
    [[nodiscard]] bool hasLoaded() const { return m_hasLoaded; }
    [[nodiscard]] bool isRefreshing() const { return m_isRefreshing; }
    [[nodiscard]] bool isLoadingPage() const { return m_isLoadingPage; }
    [[nodiscard]] const Failure& loadMoreError() const { return m_loadMoreError; }
    [[nodiscard]] bool hasLoadMoreError() const { return m_loadMoreError != nullptr; }
    [[nodiscard]] bool hasMorePages() const { return m_currentPage < m_totalPages; }

    [[nodiscard]] Command0<void>& load() { return m_load; }
    [[nodiscard]] Command1<GetQaPairsResponse, int>& getQaPairs() { return m_getQaPairs; }
    [[nodiscard]] Command1<void, QString>& deleteQaPair() { return m_deleteQaPair; }
    [[nodiscard]] Command1<void, QaPair>& updateQaPair() { return m_updateQaPair; }
    [[nodiscard]] Command1<void, QaPair>& storeQaPair() { return m_storeQaPair; }

    // Page 1 again; the state changes only when no newer refresh or reset started meanwhile.
    QCoro::Task<Result<void>> refreshQaPairs();
    // The next page, unless a refresh or page load runs, the last one failed or none is left.
    Q_INVOKABLE void loadMoreQaPairs();
    Q_INVOKABLE void retryLoadMoreQaPairs();
    // Page 1 replaces the list, overtaking whatever runs; after an item was written.
    Q_INVOKABLE void resetQaPairs();
    Q_INVOKABLE void refresh();

signals:
    void changed();

private:
    [[nodiscard]] CommandBase* loadCommand() { return &m_load; }
    [[nodiscard]] CommandBase* deleteCommand() { return &m_deleteQaPair; }
    [[nodiscard]] CommandBase* updateCommand() { return &m_updateQaPair; }
    [[nodiscard]] CommandBase* storeCommand() { return &m_storeQaPair; }

    QCoro::Task<Result<void>> loadQaPairsPage(int page, bool replace, bool force = false);
    QCoro::Task<Result<GetQaPairsResponse>> fetchQaPairs(int page);
    void takePage(const GetQaPairsResponse& page, int number, bool replace);

    KnowledgeRepository& m_repository;
    QaPairListModel m_items;
    int m_currentPage = 1;
    int m_totalPages = 1;
    int m_total = 0;
    bool m_hasLoaded = false;
    bool m_isRefreshing = false;
    bool m_isLoadingPage = false;
    Failure m_loadMoreError;
    Generation m_pageGeneration;
    Generation m_refreshGeneration;

    Command0<void> m_load;
    Command1<GetQaPairsResponse, int> m_getQaPairs;
    Command1<void, QString> m_deleteQaPair;
    Command1<void, QaPair> m_updateQaPair;
    Command1<void, QaPair> m_storeQaPair;
};

} // namespace vantoro
