/*
 * Keeps the full country list fixed and filters it through two views of the same state: a shown
 * flag per country, and the ordered indexes of the shown ones. A search works out the wanted
 * flags, then changes both together inside the model's row signals. Row numbers refer to the index
 * list, so a row must go through it to reach its country.
 */
#include "ui/auth/login/view_models/country_code_view_model.h"

#include "data/repositories/auth/country_code_repository.h"

#include <algorithm>

namespace vantoro {

namespace {

// Only the English name ignores case; the Chinese name and dial code are compared as typed. A
// query of "86" finds a dial code such as "+86".
bool matches(const CountryCode& country, const QString& query)
{
    return country.englishName.toLower().contains(query.toLower()) || country.chineseName.contains(query)
        || country.dialCode.contains(query);
}

} // namespace

CountryCodeViewModel::CountryCodeViewModel(const CountryCodeRepository& repository, QString languageCode,
                                           QObject* parent)
    : QAbstractListModel(parent)
    , m_languageCode(languageCode.isEmpty() ? u"en"_qs : std::move(languageCode))
{
    loadCountries(repository);
}

void CountryCodeViewModel::loadCountries(const CountryCodeRepository& repository)
{
    beginResetModel();
    m_countries = repository.getCountryCodes();
    // At the start every flag is true and the indexes run 0, 1, 2 and so on, the agreement between
    // the two that show() relies on.
    m_isShown.assign(static_cast<std::size_t>(m_countries.size()), true);
    m_shown.resize(static_cast<std::size_t>(m_countries.size()));
    std::ranges::generate(m_shown, [next = qsizetype{0}]() mutable { return next++; });
    endResetModel();
    emit countChanged();
}

void CountryCodeViewModel::search(const QString& query)
{
    std::vector<bool> wanted;
    wanted.reserve(m_countries.size());
    for (const CountryCode& country : m_countries)
        wanted.push_back(query.isEmpty() || matches(country, query));
    show(wanted);
}

// Walks the countries in order, with row as the position in the shown list that matches index. Say
// A to E have flags 1 0 0 1 0 and 1 1 1 0 0 is wanted. A stays, so row is 1; B and C are inserted
// as rows 1 to 2 and row becomes 3; D is then removed at row 3; E stays hidden. The index list
// goes from 0, 3 to 0, 1, 2. The flags must hold one entry per country.
void CountryCodeViewModel::show(const std::vector<bool>& wanted)
{
    const int before = count();
    const std::size_t total = wanted.size();
    int row = 0;
    std::size_t index = 0;
    while (index < total) {
        const bool was = m_isShown[index];
        const bool now = wanted[index];
        if (was == now) {
            row += now ? 1 : 0;
            ++index;
            continue;
        }
        // One signal for each run of neighbouring rows that come or go together.
        std::size_t end = index;
        // A run ends where either flag differs, so it is wholly an insertion or wholly a removal.
        while (end < total && m_isShown[end] == was && wanted[end] == now)
            ++end;
        const int length = static_cast<int>(end - index);
        const auto at = m_shown.begin() + row;
        if (now) {
            beginInsertRows({}, row, row + length - 1);
            std::vector<qsizetype> added(end - index);
            std::ranges::generate(added, [next = static_cast<qsizetype>(index)]() mutable { return next++; });
            m_shown.insert(at, added.begin(), added.end());
            std::fill(m_isShown.begin() + static_cast<std::ptrdiff_t>(index),
                      m_isShown.begin() + static_cast<std::ptrdiff_t>(end), true);
            endInsertRows();
            row += length;
        } else {
            // Row stays put after a removal, because the next shown entry moves up into this
            // position.
            beginRemoveRows({}, row, row + length - 1);
            m_shown.erase(at, at + length);
            std::fill(m_isShown.begin() + static_cast<std::ptrdiff_t>(index),
                      m_isShown.begin() + static_cast<std::ptrdiff_t>(end), false);
            endRemoveRows();
        }
        index = end;
    }
    // A search can swap rows and keep their number, in which case only the row signals are sent.
    if (count() != before)
        emit countChanged();
}

CountryCode CountryCodeViewModel::entryAt(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return m_countries.at(m_shown[static_cast<std::size_t>(row)]);
}

QList<CountryCode> CountryCodeViewModel::shownCountries() const
{
    QList<CountryCode> shown;
    shown.reserve(count());
    for (const qsizetype index : m_shown)
        shown.append(m_countries.at(index));
    return shown;
}

void CountryCodeViewModel::setSelectedRegionCode(const QString& regionCode)
{
    if (regionCode == m_selectedRegionCode)
        return;
    // The new code is stored before rows are marked, so a view that reads SelectedRole on the
    // signal gets the new answer for both the old and the new row.
    const QString previous = std::exchange(m_selectedRegionCode, regionCode);
    markRegion(previous);
    markRegion(regionCode);
    emit selectedRegionCodeChanged();
}

// A region filtered out of the list has no row and sends nothing; its mark is computed when it is
// shown again.
void CountryCodeViewModel::markRegion(const QString& regionCode)
{
    for (int row = 0; row < count(); ++row) {
        if (m_countries.at(m_shown[static_cast<std::size_t>(row)]).regionCode == regionCode)
            emit dataChanged(index(row), index(row), {SelectedRole});
    }
}

int CountryCodeViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CountryCodeViewModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CountryCode& country = m_countries.at(m_shown[static_cast<std::size_t>(index.row())]);
    switch (role) {
    case DialCodeRole:
        return country.dialCode;
    case Qt::DisplayRole:
    case NameRole:
        return country.nameFor(m_languageCode);
    case RegionCodeRole:
        return country.regionCode;
    case SelectedRole:
        // With nothing selected no row is marked, not even an entry whose region code is empty.
        return !m_selectedRegionCode.isEmpty() && country.regionCode == m_selectedRegionCode;
    default:
        return {};
    }
}

QHash<int, QByteArray> CountryCodeViewModel::roleNames() const
{
    return {{DialCodeRole, "dialCode"}, {NameRole, "name"}, {RegionCodeRole, "regionCode"}, {SelectedRole, "selected"}};
}

} // namespace vantoro
