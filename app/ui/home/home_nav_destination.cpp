/*
 * Holds the fixed list of tabs and finds the one for a location by path prefix.
 */
#include "ui/home/home_nav_destination.h"

namespace vantoro {

bool homeEntryMatches(const QString& entryPath, const QString& location)
{
    if (entryPath == u"/")
        return location == u"/";
    // The added slash keeps the match to whole path segments: "/resumes" stands for "/resumes/12"
    // but not for "/resumes-old".
    return location == entryPath || location.startsWith(entryPath + u'/');
}

const QList<HomeNavDestination>& homeNavDestinations()
{
    // Built on the first call and shared from then on. QT_TRID_NOOP only marks the ids, so labels
    // are translated where they are used.
    static const QList<HomeNavDestination> destinations{
        //% "Home"
        {u"/"_qs, u"home"_qs, u"home"_qs, QT_TRID_NOOP("home_nav_home")},
        //% "Materials"
        {u"/resumes"_qs, u"folder_open"_qs, u"folder"_qs, QT_TRID_NOOP("home_nav_materials")},
        //% "Profile"
        {u"/settings"_qs, u"person_outline"_qs, u"person"_qs, QT_TRID_NOOP("home_nav_profile")},
    };
    return destinations;
}

int selectedHomeNavIndex(const QString& location)
{
    const QList<HomeNavDestination>& destinations = homeNavDestinations();
    for (int index = 0; index < destinations.size(); ++index) {
        if (destinations[index].matches(location))
            return index;
    }
    return 0;
}

} // namespace vantoro
