/*
 * Answers questions about recorded requests and guards the log shared by server threads and the
 * test. Readers copy or count under the mutex, then work without it.
 */
#include "support/recorded_request.h"

#include "support/form_decoded_query.h"

#include <QTest>

#include <algorithm>
#include <cctype>

namespace vantoro::test {

namespace {

constexpr int kArrivalWaitMs = 5000;

bool sameName(std::string_view a, std::string_view b)
{
    // Lengths must match as well. The casts matter because `tolower` is undefined for negative
    // `char` values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const
{
    const auto found = std::find_if(headers.cbegin(), headers.cend(),
                                    [name](const auto& header) { return sameName(header.first, name); });
    if (found == headers.cend())
        return std::nullopt;
    return found->second;
}

QList<std::pair<QString, QString>> RecordedRequest::query() const
{
    const std::size_t mark = target.find('?');
    if (mark == std::string::npos)
        return {};
    return formDecodedQuery(QByteArray::fromStdString(target.substr(mark + 1)));
}

int RecordedRequest::pageAsked() const
{
    for (const auto& [name, value] : query()) {
        // `page=3&page=5` gives 3, and a value that isn't a number gives 0, not the default of 1.
        if (name == u"page")
            return value.toInt();
    }
    return 1;
}

void RequestLog::record(RecordedRequest request)
{
    const std::lock_guard lock(m_mutex);
    // Runs under the lock, so an observer that calls back into this log would deadlock. It sees
    // the request before `size` counts it.
    if (m_observer)
        m_observer(request);
    m_requests.push_back(std::move(request));
}

void RequestLog::observe(Observer observer)
{
    const std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
}

std::vector<RecordedRequest> RequestLog::all() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t RequestLog::size() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests.size();
}

QList<int> RequestLog::pagesAsked() const
{
    QList<int> pages;
    // Loops over a copy, so requests arriving meanwhile are left out.
    for (const RecordedRequest& request : all())
        pages.append(request.pageAsked());
    return pages;
}

bool RequestLog::waitFor(std::size_t count) const
{
    // The lock is held just for each `size` check, leaving server threads free to record between
    // them.
    return QTest::qWaitFor([this, count] { return size() >= count; }, kArrivalWaitMs);
}

} // namespace vantoro::test
