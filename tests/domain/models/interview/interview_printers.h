#pragma once

#include "support/printers.h"
#include "utils/describe.h"

#include <QByteArray>
#include <QString>

#include <ostream>

// Lets GoogleTest show bytes and the app's values in failure messages instead of their raw
// memory.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.size() << " bytes: " << bytes.left(64).toHex(' ').toStdString();
}

namespace vantoro {

template<Printable T>
void PrintTo(const T& value, std::ostream* out)
{
    *out << value.toString().toStdString();
}

} // namespace vantoro
