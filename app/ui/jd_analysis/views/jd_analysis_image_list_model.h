#pragma once

#include "data/repositories/jd_analysis/jd_analysis_attached_image.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The draft's screenshots as chips show them. Rows keep their place while the draft only
// gains or loses screenshots, so a chip's delete control keeps its focus across uploads.
class JdAnalysisImageListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The job-description form owns its screenshots")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        LocalIdRole = Qt::UserRole + 1,
        NameRole,
        // The name, with "..." while it uploads.
        LabelRole,
        UploadingRole,
        FailedRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return static_cast<int>(m_images.size()); }

    void apply(const QList<JdAnalysisAttachedImage>& images);

signals:
    void countChanged();

private:
    struct Row {
        QString localId;
        QString name;
        bool uploading = false;
        bool failed = false;

        friend bool operator==(const Row&, const Row&) = default;
    };

    [[nodiscard]] static Row rowOf(const JdAnalysisAttachedImage& image);
    // Removes the rows that are gone and appends the new ones; false when the survivors came
    // in another order, which only a reset can show.
    bool applyInPlace(const QList<Row>& rows);

    QList<Row> m_images;
};

} // namespace vantoro
