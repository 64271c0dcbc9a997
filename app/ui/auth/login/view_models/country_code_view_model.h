#pragma once

#include "domain/models/auth/country_code.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vantoro {

class CountryCodeRepository;

// The searchable list of one country-code picker: every dial code at first, then the
// entries that match the search, always in the repository's order.
class CountryCodeViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for each country-code picker")
    // The entry marked as chosen; rows are matched by region code, never by dial code.
    Q_PROPERTY(
        QString selectedRegionCode READ selectedRegionCode WRITE setSelectedRegionCode NOTIFY selectedRegionCodeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { DialCodeRole = Qt::UserRole + 1, NameRole, RegionCodeRole, SelectedRole };

    // Names show in Chinese for "zh" and in English otherwise, also when the language is unknown.
    CountryCodeViewModel(const CountryCodeRepository& repository, QString languageCode, QObject* parent = nullptr);

    // Shows the entries whose English name contains the query in any case, whose Chinese
    // name contains it, or whose dial code contains it; an empty query shows them all.
    Q_INVOKABLE void search(const QString& query);
    // The shown entry at `row`; an empty entry outside the list.
    Q_INVOKABLE vantoro::CountryCode entryAt(int row) const;

    [[nodiscard]] const QList<CountryCode>& countries() const { return m_countries; }
    [[nodiscard]] QList<CountryCode> shownCountries() const;
    [[nodiscard]] const QString& selectedRegionCode() const { return m_selectedRegionCode; }
    void setSelectedRegionCode(const QString& regionCode);
    [[nodiscard]] int count() const { return static_cast<int>(m_shown.size()); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void selectedRegionCodeChanged();
    void countChanged();

private:
    void loadCountries(const CountryCodeRepository& repository);
    // Brings the shown rows to `wanted` (one flag per country) with exact row signals.
    void show(const std::vector<bool>& wanted);
    void markRegion(const QString& regionCode);

    QString m_languageCode;
    QList<CountryCode> m_countries;
    std::vector<bool> m_isShown;
    std::vector<qsizetype> m_shown; // indexes into m_countries
    QString m_selectedRegionCode;
};

} // namespace vantoro
