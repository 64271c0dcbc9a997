#pragma once

// The walks over a whole attempt list that every paged list answers alike, whichever page's
// count it follows: each list's test serves them in its own wire form.

#include "data/repositories/attempt_page_walk.h"

#include <QList>

#include <functional>
#include <optional>
#include <vector>

namespace vantoro::test {

// What the service answers for one page: its attempts' ids and page count.
struct AttemptPageReply {
    QList<qint64> ids;
    qint64 totalPages = 1;
};
// The answer for a page (from 1); none for a page that fails with status 500.
using AttemptPagesScript = std::function<std::optional<AttemptPageReply>(int page)>;

struct AttemptListWalkCase {
    const char* name;
    AttemptPagesScript pages;
    QList<int> asked;
    // The listed ids in order; none when the list fails.
    std::optional<QList<qint64>> ids;
};

inline QList<qint64> numbersUpTo(qint64 last)
{
    QList<qint64> numbers;
    for (qint64 n = 1; n <= last; ++n)
        numbers.append(n);
    return numbers;
}

inline std::vector<AttemptListWalkCase> commonAttemptListWalkCases()
{
    const QList<qint64> allPages = numbersUpTo(kMaxWalkedPages);
    const QList<int> allAsked(allPages.cbegin(), allPages.cend());
    const auto page = [](QList<qint64> ids, qint64 totalPages) {
        return std::optional<AttemptPageReply>(AttemptPageReply{std::move(ids), totalPages});
    };
    return {
        {"one page", [=](int) { return page({1}, 1); }, {1}, QList<qint64>{1}},
        {"no page count", [=](int) { return page({1}, 0); }, {1}, QList<qint64>{1}},
        {"three pages in order", [=](int n) { return page({n}, 3); }, {1, 2, 3}, QList<qint64>{1, 2, 3}},
        {"an attempt pushed onto the next page is listed once",
         [=](int n) {
             return n == 1 ? page({3, 2}, 2) : page({2, 1}, 2);
         },
         {1, 2},
         QList<qint64>{3, 2, 1}},
        {"an empty last page ends the list",
         [=](int n) { return n < 3 ? page({n}, 1000) : page({}, 1000); },
         {1, 2, 3},
         QList<qint64>{1, 2}},
        {"page 1 fails", [](int) { return std::optional<AttemptPageReply>(); }, {1}, std::nullopt},
        {"a later page fails and the next is never asked for",
         [=](int n) { return n == 2 ? std::nullopt : page({n}, 3); },
         {1, 2},
         std::nullopt},
        {"the last page fails", [=](int n) { return n == 3 ? std::nullopt : page({n}, 3); }, {1, 2, 3}, std::nullopt},
        {"a million pages promised, each the same, stop at the cap",
         [=](int) {
             return page({1, 2}, 1'000'000);
         },
         allAsked, QList<qint64>{1, 2}},
        {"a million pages promised, each new, stop at the cap", [=](int n) { return page({n}, 1'000'000); }, allAsked,
         allPages},
    };
}

} // namespace vantoro::test
