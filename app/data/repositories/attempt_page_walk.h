#pragma once

#include "utils/result.h"

#include <QCoroTask>
#include <QSet>
#include <QtGlobal>

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <utility>

namespace vantoro {

// However many pages a list promises, a walk reads at most this many: a service that keeps
// promising pages, or repeats one page forever, cannot keep the app asking. A hundred pages
// is far beyond any real user's history.
inline constexpr qint64 kMaxWalkedPages = 100;

// One page of a paged attempt list: its attempts in order and the page count it reports.
template<typename Page>
concept AttemptListPage = std::copyable<Page> && requires(const Page& page) {
    { page.totalPages } -> std::convertible_to<qint64>;
    { page.attempts.front().attemptId } -> std::convertible_to<qint64>;
};

// Reads page `page`, counted from 1.
template<AttemptListPage Page>
using AttemptPageFetcher = std::function<QCoro::Task<Result<Page>>(qint64 page)>;

// Which page's count says how far the walk goes: page 1's alone, or each page's in turn (a
// later page may extend or shorten the walk).
enum class WalkedPageCount {
    firstPage,
    latestPage,
};

// Every page of an attempt list, one request at a time in page order, as the pages' count
// says (at least one page) and at most `kMaxWalkedPages`; an empty page ends the walk early.
// The result holds the attempts of all pages in order, each attempt id once (an attempt made
// while paging pushes earlier ones onto the next page, where they come a second time), with
// page 1's count. The first failing page fails the walk. `stillWanted`, when given, is asked
// after each page; once it says no, nothing more is fetched and the walk yields nothing.
template<AttemptListPage Page>
[[nodiscard]] QCoro::Task<std::optional<Result<Page>>> walkAttemptPages(AttemptPageFetcher<Page> fetch,
                                                                         WalkedPageCount countFrom,
                                                                         std::function<bool()> stillWanted = {})
{
    std::optional<Page> walked;
    QSet<qint64> seen;
    qint64 pageCount = 1;
    for (qint64 page = 1; page <= std::min(pageCount, kMaxWalkedPages); ++page) {
        const Result<Page> fetched = co_await fetch(page);
        if (stillWanted && !stillWanted())
            co_return std::nullopt;
        if (const Error* error = fetched.error())
            co_return Result<Page>(*error);
        const Page& next = fetched.value();
        if (!walked) {
            walked = next;
            walked->attempts.clear();
        }
        for (const auto& attempt : next.attempts) {
            if (!seen.contains(attempt.attemptId)) {
                seen.insert(attempt.attemptId);
                walked->attempts.append(attempt);
            }
        }
        if (next.attempts.isEmpty())
            break;
        if (page == 1 || countFrom == WalkedPageCount::latestPage)
            pageCount = std::max<qint64>(next.totalPages, 1);
    }
    co_return Result<Page>(Ok{std::move(*walked)});
}

} // namespace vantoro
