/*
 * Maps a compact mode to the lowercase word of its enumerator; a value outside the three must
 * never arrive.
 */
#include "ui/jd_analysis/jd_analysis_compact_mode.h"

namespace vantoro {

QString name(JdAnalysisCompactMode mode)
{
    switch (mode) {
    case JdAnalysisCompactMode::dashboard:
        return u"dashboard"_qs;
    case JdAnalysisCompactMode::create:
        return u"create"_qs;
    case JdAnalysisCompactMode::detail:
        return u"detail"_qs;
    }
    Q_UNREACHABLE();
}

} // namespace vantoro
