/*
 * Turns a programming-language choice into its fixed text, either bare or with the type's name in
 * front.
 */
#include "domain/models/interview/written_test_algo_programming_lang.h"

namespace vantoro {

QString name(WrittenTestAlgoProgrammingLang lang)
{
    switch (lang) {
    case WrittenTestAlgoProgrammingLang::python:
        return u"python"_qs;
    case WrittenTestAlgoProgrammingLang::java:
        return u"java"_qs;
    case WrittenTestAlgoProgrammingLang::cpp:
        return u"cpp"_qs;
    case WrittenTestAlgoProgrammingLang::javascript:
        return u"javascript"_qs;
    case WrittenTestAlgoProgrammingLang::golang:
        return u"golang"_qs;
    }
    // Each of the five enumerators has returned by now; an out-of-range value cast from an integer
    // would be undefined behaviour here.
    Q_UNREACHABLE();
}

QString describe(WrittenTestAlgoProgrammingLang lang)
{
    return u"WrittenTestAlgoProgrammingLang."_qs + name(lang);
}

} // namespace vantoro
