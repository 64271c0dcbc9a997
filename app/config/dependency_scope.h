#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vantoro {

class DependencyScope;

// A fault of the declared list itself: a look-up of a type that no entry declares, a factory
// that looks up an entry declared after its own, or a type declared twice.
class DependencyError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
// "AuthRepository" for vantoro::AuthRepository.
[[nodiscard]] QString dependencyTypeName(std::type_index type);
} // namespace detail

// One entry of a scope: the type it is looked up by and how its object is made.
class DependencyProvider {
public:
    // `factory(scope)` returns a `std::unique_ptr` to a `T` or to a class derived from it; it
    // may look up entries declared before this one.
    template<typename T, typename Factory>
    [[nodiscard]] static DependencyProvider of(Factory factory)
    {
        return DependencyProvider(typeid(T), [factory = std::move(factory)](DependencyScope& scope) {
            auto made = factory(scope);
            T* object = made.get();
            return Made{.owner = std::shared_ptr<void>(std::move(made)), .object = object};
        });
    }

    // An object made before the scope, which the scope now owns.
    template<typename T>
    [[nodiscard]] static DependencyProvider instance(std::unique_ptr<T> object)
    {
        std::shared_ptr<T> shared(std::move(object));
        return DependencyProvider(typeid(T),
                                  [shared](DependencyScope&) { return Made{.owner = shared, .object = shared.get()}; });
    }

    // An object owned elsewhere that outlives the scope, or another entry seen through
    // another of its types.
    template<typename T>
    [[nodiscard]] static DependencyProvider borrowed(std::function<T&(DependencyScope&)> lend)
    {
        return DependencyProvider(typeid(T), [lend = std::move(lend)](DependencyScope& scope) {
            T& object = lend(scope);
            return Made{.owner = {}, .object = &object};
        });
    }

    [[nodiscard]] std::type_index type() const { return m_type; }
    [[nodiscard]] QString name() const { return detail::dependencyTypeName(m_type); }

private:
    friend class DependencyScope;

    struct Made {
        // Empty for borrowed objects.
        std::shared_ptr<void> owner;
        // Points to the object as the look-up type, which may differ from the made type's address.
        void* object = nullptr;
    };
    using Make = std::function<Made(DependencyScope&)>;

    DependencyProvider(const std::type_info& type, Make make)
        : m_type(type)
        , m_make(std::move(make))
    {
    }

    std::type_index m_type;
    Make m_make;
};

// The app's shared services and repositories. Each entry is made the first time it is
// looked up, from entries declared before it, and lives until the scope goes; entries go in
// the reverse order they were made, so nothing outlives what it was made from.
class DependencyScope {
public:
    explicit DependencyScope(std::vector<DependencyProvider> providers);
    ~DependencyScope();
    DependencyScope(const DependencyScope&) = delete;
    DependencyScope& operator=(const DependencyScope&) = delete;
    DependencyScope(DependencyScope&&) = delete;
    DependencyScope& operator=(DependencyScope&&) = delete;

    // The one object of the entry looked up by `T`, made now if it was not yet.
    template<typename T>
    [[nodiscard]] T& get()
    {
        return *static_cast<T*>(lookUp(typeid(T)));
    }

    // Whether the scope has an entry for `T` at all, for services that only some programs have.
    template<typename T>
    [[nodiscard]] bool provides() const
    {
        return m_indexes.contains(typeid(T));
    }

    template<typename T>
    [[nodiscard]] bool isCreated() const
    {
        return isCreated(typeid(T));
    }

    // The names of the entries made so far, in the order they were made.
    [[nodiscard]] QStringList createdNames() const;

private:
    struct Entry {
        DependencyProvider provider;
        DependencyProvider::Made made{};
        bool created = false;
    };

    [[nodiscard]] void* lookUp(std::type_index type);
    [[nodiscard]] bool isCreated(std::type_index type) const;
    [[nodiscard]] std::size_t indexOf(std::type_index type) const;

    std::vector<Entry> m_entries;
    std::unordered_map<std::type_index, std::size_t> m_indexes;
    std::vector<std::size_t> m_creationOrder;
    // The entries whose factories are running, innermost last.
    std::vector<std::size_t> m_making;
};

} // namespace vantoro
