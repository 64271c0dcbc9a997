import QtQuick
import Vantoro

// The app logo cut to a circle, inside a hairline ring. Painted, as clipping an image to a
// circle needs no shader this way.
Canvas {
    id: root

    readonly property url source: "qrc:/assets/vantoro_app_logo.jpg"

    implicitWidth: 52
    implicitHeight: 52
    Component.onCompleted: loadImage(source)
    onImageLoaded: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const context = getContext("2d");
        const radius = Math.min(width, height) / 2;
        context.reset();
        context.save();
        context.beginPath();
        context.arc(width / 2, height / 2, radius, 0, 2 * Math.PI);
        context.clip();
        if (isImageLoaded(source))
            context.drawImage(source, 0, 0, width, height);
        context.restore();
        context.beginPath();
        context.arc(width / 2, height / 2, radius - 0.5, 0, 2 * Math.PI);
        context.lineWidth = 1;
        context.strokeStyle = Theme.line;
        context.stroke();
    }
}
