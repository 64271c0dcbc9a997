#pragma once

#include <QObject>

namespace vantoro {

// Deletes a QObject on a later turn of the event loop: safe while one of its signals runs.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

} // namespace vantoro
