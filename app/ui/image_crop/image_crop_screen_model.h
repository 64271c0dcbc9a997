#pragma once

#include "ui/image_crop/image_crop_geometry.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <optional>

namespace vantoro {

class PageNavigator;

// The cropping page: the picture, the rectangle kept and the ratio presets. It closes
// with the chosen rectangle (picture pixels), or with nothing when cancelled.
class ImageCropScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The cropping screen makes it")
    Q_PROPERTY(QUrl imageSource READ imageSource CONSTANT)
    Q_PROPERTY(QSize imageSize READ imageSize CONSTANT)
    Q_PROPERTY(QRectF cropRect READ cropRect NOTIFY changed)
    Q_PROPERTY(QStringList presets READ presets CONSTANT)
    // -1 while the ratio is free.
    Q_PROPERTY(int selectedPreset READ selectedPreset NOTIFY changed)

public:
    // As `ImageCropGeometry::Handle`, for QML.
    enum Handle { Body, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };
    Q_ENUM(Handle)

    ImageCropScreenModel(QUrl imageSource, QSize imageSize, PageNavigator& navigator, QObject* parent = nullptr);

    [[nodiscard]] const QUrl& imageSource() const { return m_imageSource; }
    [[nodiscard]] QSize imageSize() const { return m_imageSize; }
    [[nodiscard]] QRectF cropRect() const { return m_geometry.rect(); }
    [[nodiscard]] QStringList presets() const;
    [[nodiscard]] int selectedPreset() const { return m_selectedPreset; }

    // `dx` and `dy` in picture pixels.
    Q_INVOKABLE void drag(vantoro::ImageCropScreenModel::Handle handle, qreal dx, qreal dy);
    // Choosing the preset in force again frees the ratio.
    Q_INVOKABLE void choosePreset(int index);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    [[nodiscard]] qreal presetRatio(int index) const;

    QUrl m_imageSource;
    QSize m_imageSize;
    ImageCropGeometry m_geometry;
    int m_selectedPreset = -1;
    QPointer<PageNavigator> m_navigator;
};

} // namespace vantoro
