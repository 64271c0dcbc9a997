// The professional terms as the user types or pastes them, or as the service generates them.

#include "fuzz_input.h"
#include "ui/interview/hotword_terms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantoro;
    const QStringList terms = parseHotwordTerms(fuzz::textOf(data, size));
    static_cast<void>(hotwordTermsProblem(terms));
    // Reading the terms' own text again finds the same terms.
    if (parseHotwordTerms(terms.join(u'\n')) != terms)
        __builtin_trap();
    return 0;
}
