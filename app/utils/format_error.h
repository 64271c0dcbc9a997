#pragma once

#include "utils/exception.h"
#include "utils/result.h"

#include <QString>

namespace vantoro {

// The result of reading input that does not have the expected shape.
inline Error formatError(QString message, QString source = {})
{
    return Error{makeFailure<FormatException>(std::move(message), std::move(source))};
}

} // namespace vantoro
