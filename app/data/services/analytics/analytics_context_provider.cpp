/*
 * Tracks the current screen name for analytics and turns it into request headers. A name arrives
 * either from a route, looked up in a fixed table by updateRoute, or directly through enterScreen.
 * Both store it in the same member and emit screenChanged only on a real change, and
 * requestHeaders reads it from there.
 */
#include "data/services/analytics/analytics_context_provider.h"

#include <QHash>

namespace vantoro {

namespace {

// Built once, on first use, and shared by later lookups. Keys are full paths without a query and
// must match exactly.
const QHash<QString, QString>& screensByLocation()
{
    static const QHash<QString, QString> screens{
        {u"/landing"_qs, u"landing"_qs},
        {u"/login"_qs, u"sign_in"_qs},
        {u"/"_qs, u"home"_qs},
        {u"/jd-analysis"_qs, u"jd_analysis"_qs},
        {u"/copilot"_qs, u"copilot_home"_qs},
        {u"/copilot/interview/settings"_qs, u"interview_setup"_qs},
        {u"/copilot/interview/session"_qs, u"interview_session"_qs},
        {u"/copilot/written-test/settings"_qs, u"written_test_setup"_qs},
        {u"/copilot/written-test/session"_qs, u"written_test_session"_qs},
        {u"/resumes"_qs, u"resume_list"_qs},
        {u"/resumes/upload"_qs, u"resume_import"_qs},
        {u"/knowledge-base"_qs, u"knowledge_base"_qs},
        {u"/settings"_qs, u"settings"_qs},
        {u"/settings/font-size"_qs, u"font_size_settings"_qs},
    };
    return screens;
}

} // namespace

AnalyticsContextProvider::AnalyticsContextProvider(QObject* parent)
    : QObject(parent)
{
}

std::optional<QString> AnalyticsContextProvider::screenForRoute(const QString& location)
{
    // Cuts the query off, so "/resumes/upload?from=home" is looked up as "/resumes/upload" and
    // gives "resume_import".
    const QString path = location.section(u'?', 0, 0);
    // Every page of the editor counts as the one editor screen.
    if (path.startsWith(u"/resumes/editor/"))
        return u"resume_editor"_qs;
    // "/resumes/editor" without the final slash misses the prefix above and has no entry here, so
    // it yields no screen.
    const auto found = screensByLocation().constFind(path);
    if (found == screensByLocation().constEnd())
        return std::nullopt;
    return *found;
}

std::optional<QString> AnalyticsContextProvider::updateRoute(const QString& location)
{
    std::optional<QString> screen = screenForRoute(location);
    // A location without a screen leaves the earlier one in place, so events and headers go on
    // naming the last known screen.
    if (!screen || screen == m_screen)
        return std::nullopt;
    // Stored before the signal, so that a slot reading the screen already sees the new one.
    m_screen = screen;
    emit screenChanged();
    return screen;
}

std::optional<QString> AnalyticsContextProvider::enterScreen(const QString& name)
{
    // Copied before the change, so a caller can pass it to enterScreen again later to restore the
    // earlier screen. It is empty when no screen was known.
    std::optional<QString> previous = m_screen;
    if (m_screen != name) {
        m_screen = name;
        emit screenChanged();
    }
    return previous;
}

QMap<QString, QString> AnalyticsContextProvider::requestHeaders() const
{
    QMap<QString, QString> headers{{u"X-Analytics-Trigger-Source"_qs, u"app"_qs}};
    // enterScreen accepts an empty name, so both a missing and an empty screen are left out, and
    // only the trigger source is sent.
    if (m_screen && !m_screen->isEmpty())
        headers.insert(u"X-Analytics-Screen"_qs, *m_screen);
    return headers;
}

} // namespace vantoro
