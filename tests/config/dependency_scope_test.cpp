/*
 * Exercises a scope that makes objects on first lookup, from a list of providers whose factories
 * may look up others through the same scope. Store, Api, Repository and Toasts write their making
 * and dropping to a shared log, which lets the tests read the order of both. The order of the
 * provider list matters: a factory may look up only what is declared before its own entry. The log
 * must outlive the scope, because dropping entries still writes to it; here it is a fixture
 * member, and the scopes are local to the tests.
 */
#include "config/dependency_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantoro {
namespace {

using Log = std::vector<std::string>;

// Records when it is made and when it goes.
struct Traced {
    Traced(Log& log, std::string name)
        : m_log(log)
        , m_name(std::move(name))
    {
        m_log.push_back("make " + m_name);
    }
    ~Traced() { m_log.push_back("drop " + m_name); }
    // A copy would add a "drop" line with no "make" line to match it.
    Traced(const Traced&) = delete;
    Traced& operator=(const Traced&) = delete;

    Log& m_log;
    std::string m_name;
};

struct Store : Traced {
    using Traced::Traced;
};
// Holds a plain reference to the Store it was given, so the Store must be dropped after it.
struct Api : Traced {
    Api(Log& log, Store& usedStore)
        : Traced(log, "Api")
        , store(usedStore)
    {
    }
    Store& store;
};
struct Repository : Traced {
    Repository(Log& log, Api& usedApi)
        : Traced(log, "Repository")
        , api(usedApi)
    {
    }
    Api& api;
};
struct Toasts : Traced {
    using Traced::Traced;
};

// An implementation whose interface is not its first base, so the two addresses differ.
struct Interface {
    // Lets an Implementation be deleted through a pointer to Interface.
    virtual ~Interface() = default;
    virtual int answer() const = 0;
};
struct Padding {
    virtual ~Padding() = default;
    long padding = 0;
};
struct Implementation final : Padding, Interface {
    int answer() const override { return 42; }
};

using P = DependencyProvider;

class DependencyScopeTest : public testing::Test {
protected:
    // Builds a fresh list at each call, in the order Store, Api, Repository, Toasts. The factories
    // capture the fixture, so they write to its log and counter.
    std::vector<DependencyProvider> providers()
    {
        return {
            P::of<Store>([this](DependencyScope&) { return std::make_unique<Store>(m_log, "Store"); }),
            P::of<Api>([this](DependencyScope& s) { return std::make_unique<Api>(m_log, s.get<Store>()); }),
            P::of<Repository>([this](DependencyScope& s) { return std::make_unique<Repository>(m_log, s.get<Api>()); }),
            P::of<Toasts>([this](DependencyScope&) {
                ++m_toastFactoryRuns;
                return std::make_unique<Toasts>(m_log, "Toasts");
            }),
        };
    }

    Log m_log;
    int m_toastFactoryRuns = 0;
};

TEST_F(DependencyScopeTest, MakesAnEntryOnFirstLookUpWithExactlyWhatItsFactoryReads)
{
    DependencyScope scope(providers());
    EXPECT_TRUE(m_log.empty());

    Repository& repository = scope.get<Repository>();
    // Repository's factory asks for Api and Api's asks for Store, so Store is finished first and
    // Repository last. Toasts is declared, but nothing has asked for it.
    EXPECT_EQ(scope.createdNames(), (QStringList{u"Store"_qs, u"Api"_qs, u"Repository"_qs}));
    EXPECT_FALSE(scope.isCreated<Toasts>());
    EXPECT_EQ(&repository.api, &scope.get<Api>());
    EXPECT_EQ(&repository.api.store, &scope.get<Store>());
}

TEST_F(DependencyScopeTest, KeepsOneObjectPerEntry)
{
    DependencyScope scope(providers());
    Toasts& first = scope.get<Toasts>();
    Toasts& second = scope.get<Toasts>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(m_toastFactoryRuns, 1);
}

TEST_F(DependencyScopeTest, DropsEntriesInTheReverseOrderTheyWereMade)
{
    {
        DependencyScope scope(providers());
        // Toasts is declared last but made first, so the two possible orders differ: undoing the
        // declarations would drop Toasts, Api, Store, while undoing the making drops Api, Store,
        // Toasts.
        static_cast<void>(scope.get<Toasts>());
        static_cast<void>(scope.get<Api>());
        // Clears the "make" lines, so what remains is written while the scope is destroyed.
        m_log.clear();
    }
    // Made: Toasts, Store, Api — declared: Store, Api, Toasts.
    EXPECT_EQ(m_log, (Log{"drop Api", "drop Store", "drop Toasts"}));
}

TEST_F(DependencyScopeTest, ServesAnImplementationThroughItsInterface)
{
    DependencyScope scope({
        P::of<Interface>([](DependencyScope&) { return std::make_unique<Implementation>(); }),
        P::borrowed<Padding>(
            [](DependencyScope& s) -> Padding& { return dynamic_cast<Implementation&>(s.get<Interface>()); }),
    });
    Interface& object = scope.get<Interface>();
    EXPECT_EQ(object.answer(), 42);
    // The borrowed entry must give the Padding part of the very object made for Interface, not a
    // second object. A cast that ignored the offset between the two bases would give another
    // address.
    EXPECT_EQ(static_cast<Padding*>(&dynamic_cast<Implementation&>(object)), &scope.get<Padding>());
}

TEST_F(DependencyScopeTest, OwnsAnObjectMadeBeforeIt)
{
    {
        DependencyScope scope({P::instance(std::make_unique<Store>(m_log, "Given"))});
        EXPECT_EQ(scope.get<Store>().m_name, "Given");
        // The second lookup shows that the first did not take the object out of the scope.
        EXPECT_EQ(scope.get<Store>().m_name, "Given");
    }
    EXPECT_EQ(m_log, (Log{"make Given", "drop Given"}));
}

TEST_F(DependencyScopeTest, RefusesLookUpsThatBreakTheDeclaredOrder)
{
    struct Case {
        const char* name;
        std::vector<DependencyProvider> providers;
        std::function<void(DependencyScope&)> lookUp;
        std::string message;
    };
    std::vector<Case> cases;
    cases.push_back({"undeclared", providers(), [](DependencyScope& s) { static_cast<void>(s.get<Interface>()); },
                     "No entry declares Interface"});
    cases.push_back({"declared later",
                     {P::of<Api>([this](DependencyScope& s) { return std::make_unique<Api>(m_log, s.get<Store>()); }),
                      P::of<Store>([this](DependencyScope&) { return std::make_unique<Store>(m_log, "Store"); })},
                     [](DependencyScope& s) { static_cast<void>(s.get<Api>()); },
                     "Api looks up Store, which is not declared before it"});
    cases.push_back({"itself",
                     {P::of<Store>([](DependencyScope& s) {
                         // This lookup is expected to throw, so the return below just gives the
                         // lambda its result type.
                         static_cast<void>(s.get<Store>());
                         return std::unique_ptr<Store>();
                     })},
                     [](DependencyScope& s) { static_cast<void>(s.get<Store>()); },
                     "Store looks up Store, which is not declared before it"});

    for (Case& item : cases) {
        SCOPED_TRACE(item.name);
        DependencyScope scope(std::move(item.providers));
        try {
            item.lookUp(scope);
            ADD_FAILURE() << "no error";
        } catch (const DependencyError& error) {
            // The expected message is a std::string, so this compares the text and not two
            // pointers.
            EXPECT_EQ(error.what(), item.message);
        }
        // A refused lookup leaves nothing behind, not even the Store that the "declared later"
        // case lists.
        EXPECT_TRUE(scope.createdNames().isEmpty());
    }
}

TEST_F(DependencyScopeTest, StaysUsableAfterAFactoryFailed)
{
    bool fail = true;
    DependencyScope scope({
        P::of<Store>([this](DependencyScope&) { return std::make_unique<Store>(m_log, "Store"); }),
        P::of<Api>([&](DependencyScope& s) {
            // Throws before Store is looked up, so the first try makes nothing; the second makes
            // Store and then Api.
            if (fail)
                throw std::runtime_error("refused");
            return std::make_unique<Api>(m_log, s.get<Store>());
        }),
    });
    EXPECT_THROW(static_cast<void>(scope.get<Api>()), std::runtime_error);
    EXPECT_FALSE(scope.isCreated<Api>());

    fail = false;
    EXPECT_NO_THROW(static_cast<void>(scope.get<Api>()));
    EXPECT_EQ(scope.createdNames(), (QStringList{u"Store"_qs, u"Api"_qs}));
}

TEST_F(DependencyScopeTest, RefusesATypeDeclaredTwice)
{
    std::vector<DependencyProvider> twice = providers();
    twice.push_back(P::of<Store>([this](DependencyScope&) { return std::make_unique<Store>(m_log, "Again"); }));
    // The constructor itself refuses the second Store, so the clash shows without a lookup.
    EXPECT_THROW(DependencyScope scope(std::move(twice)), DependencyError);
}

} // namespace
} // namespace vantoro
