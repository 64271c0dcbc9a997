/*
 * Makes dependencies on first request and keeps them until the scope ends. The constructor indexes
 * the providers by type in declaration order; lookUp runs a provider's factory, which gets the
 * scope and may look up what it needs itself, but only entries declared before its own. That rule
 * excludes cycles, and the recorded creation order lets the destructor release an object before
 * the ones its factory looked up.
 */
#include "config/dependency_scope.h"

#include <cstdlib>
#include <cxxabi.h>

namespace vantoro {

namespace detail {

QString dependencyTypeName(std::type_index type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free rather
    // than delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // Falls back to the mangled name if demangling fails. Otherwise a name such as
    // vantoro::SystemClock is cut to SystemClock below.
    const QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : type.name());
    // The class's own name; the entries are plain classes, never templates.
    return name.contains(u'<') ? name : name.section(u"::"_qs, -1);
}

} // namespace detail

DependencyScope::DependencyScope(std::vector<DependencyProvider> providers)
{
    m_entries.reserve(providers.size());
    for (DependencyProvider& provider : providers) {
        // The index stored is the position that push_back fills below; emplace leaves an existing
        // type alone and reports it through `added`.
        const auto [_, added] = m_indexes.emplace(provider.type(), m_entries.size());
        if (!added)
            throw DependencyError("Declared twice: " + provider.name().toStdString());
        m_entries.push_back(Entry{.provider = std::move(provider)});
    }
}

DependencyScope::~DependencyScope()
{
    // If A's factory looked up B, B was recorded first, so walking backwards releases A while B
    // still exists.
    for (auto index = m_creationOrder.rbegin(); index != m_creationOrder.rend(); ++index)
        m_entries.at(*index).made = {};
    // Objects handed in before the scope go last, the latest first.
    while (!m_entries.empty())
        m_entries.pop_back();
}

QStringList DependencyScope::createdNames() const
{
    QStringList names;
    for (const std::size_t index : m_creationOrder)
        names.append(m_entries.at(index).provider.name());
    return names;
}

std::size_t DependencyScope::indexOf(std::type_index type) const
{
    const auto found = m_indexes.find(type);
    if (found == m_indexes.end())
        throw DependencyError("No entry declares " + detail::dependencyTypeName(type).toStdString());
    return found->second;
}

bool DependencyScope::isCreated(std::type_index type) const
{
    // Creates nothing, and throws for an undeclared type instead of answering false.
    return m_entries.at(indexOf(type)).created;
}

void* DependencyScope::lookUp(std::type_index type)
{
    const std::size_t index = indexOf(type);
    // This reference survives the nested lookups a factory makes, because entries are added only
    // in the constructor.
    Entry& entry = m_entries.at(index);
    // While entry 3 is being made it may look up 0 to 2; 3 itself or 4 throws. The test comes
    // before the `created` shortcut, so a wrong declaration order shows even when entry 4 already
    // exists.
    if (!m_making.empty() && index >= m_making.back()) {
        throw DependencyError(m_entries.at(m_making.back()).provider.name().toStdString() + " looks up "
                              + entry.provider.name().toStdString() + ", which is not declared before it");
    }
    if (entry.created)
        return entry.made.object;

    m_making.push_back(index);
    // A factory that throws leaves the entry unmade and the scope usable.
    struct Unwind {
        std::vector<std::size_t>& making;
        ~Unwind() { making.pop_back(); }
    } unwind{m_making};
    DependencyProvider::Made made = entry.provider.m_make(*this);
    entry.made = std::move(made);
    entry.created = true;
    // Recorded only after the factory has returned, by which time whatever it looked up is already
    // in the list.
    m_creationOrder.push_back(index);
    return entry.made.object;
}

} // namespace vantoro
