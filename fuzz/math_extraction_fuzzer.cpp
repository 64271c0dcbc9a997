// An answer as the service streams it, before and after its last part arrived.

#include "fuzz_input.h"
#include "ui/markdown/math_extraction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString answer = vantoro::fuzz::textOf(data, size);
    for (const bool streaming : {true, false})
        static_cast<void>(vantoro::extractMath(answer, streaming));
    return 0;
}
