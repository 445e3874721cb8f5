#pragma once

// A small provider container: static provider descriptors, values created lazily and owned
// by the container, dependencies recorded by `watch` and rebuilt lazily when invalidated,
// families keyed by an argument, overrides given at construction.
//
//   inline const Provider<int> counterProvider{"counterProvider", [](Ref&) { return 0; }};
//   inline const auto repoProvider = Provider<std::shared_ptr<Repo>>::port("repoProvider");
//   ProviderContainer c({repoProvider.overrideWithValue(std::make_shared<FakeRepo>())});
//   c.read(counterProvider);

#include <QObject>
#include <QPointer>
#include <QString>

#include <algorithm>
#include <concepts>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zuvo::state {

class ProviderContainer;
class Ref;

// Thrown on the first read of a port that nobody bound.
class UnimplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Whether a value lives as long as the container (keepAlive) or is released one turn of the
// event loop after nothing watches or listens to it any more (automatic).
enum class Disposal { keepAlive, automatic };

// An override given at construction: a value or a factory for one provider or family.
class Override {
public:
    const void* target() const { return target_; }

private:
    template <class> friend class Provider;
    template <class, class> friend class Family;
    friend class ProviderContainer;
    Override(const void* target, std::shared_ptr<void> factory)
        : target_(target), factory_(std::move(factory)) {}
    const void* target_;
    std::shared_ptr<void> factory_; // std::function<T(Ref&)> or std::function<T(Ref&, const Arg&)>
};

namespace detail {

class ElementBase : public std::enable_shared_from_this<ElementBase> {
public:
    ElementBase(ProviderContainer& c, std::string n, Disposal d)
        : container(c), name(std::move(n)), disposal(d) {}
    virtual ~ElementBase() = default;
    ElementBase(const ElementBase&) = delete;
    ElementBase& operator=(const ElementBase&) = delete;

    // Runs the factory and stores the value; answers whether it differs from the previous one.
    virtual bool compute(Ref& ref) = 0;
    virtual void dropValue() = 0;
    virtual void notifyListeners() = 0;
    virtual std::size_t listenerCount() const = 0;
    virtual void removeListener(quint64 id) = 0;

    ProviderContainer& container;
    const std::string name;
    const Disposal disposal;
    bool hasValue = false;
    bool stale = false;
    bool building = false;
    bool disposed = false;
    bool checkScheduled = false;
    quint64 generation = 0;
    std::vector<ElementBase*> dependencies;
    std::vector<ElementBase*> dependents;
    std::vector<std::function<void()>> releases;
    std::vector<std::function<void()>> closers; // subscriptions this element made with listen
    std::optional<std::list<ElementBase*>::iterator> order;
    std::function<void()> detach; // removes the element from its provider's slot
};

template <class T> class Element final : public ElementBase {
public:
    Element(ProviderContainer& c, std::string n, Disposal d, std::function<T(Ref&)> f)
        : ElementBase(c, std::move(n), d), factory(std::move(f)) {}

    bool compute(Ref& ref) override {
        T next = factory(ref);
        bool changed = true;
        if constexpr (std::equality_comparable<T>) {
            changed = !value.has_value() || !(*value == next);
        }
        value.reset();
        value.emplace(std::move(next));
        return changed;
    }
    void dropValue() override { value.reset(); }
    void notifyListeners() override {
        // Listeners may close themselves or others while being called.
        auto ids = std::vector<quint64>();
        for (const auto& [id, _] : listeners) {
            ids.push_back(id);
        }
        for (auto id : ids) {
            auto it = listeners.find(id);
            if (it != listeners.end() && value.has_value()) {
                auto cb = it->second;
                cb(*value);
            }
        }
    }
    std::size_t listenerCount() const override { return listeners.size(); }
    void removeListener(quint64 id) override { listeners.erase(id); }

    std::function<T(Ref&)> factory;
    std::optional<T> value;
    std::map<quint64, std::function<void(const T&)>> listeners;
};

struct FamilyStoreBase {
    virtual ~FamilyStoreBase() = default;
};

template <class T, class Arg> struct FamilyStore final : FamilyStoreBase {
    std::map<Arg, std::shared_ptr<Element<T>>> members;
};

} // namespace detail

// Handle on a listener; closing it (or destroying it) stops the calls and, for a value with
// automatic disposal, may let the value go.
class Subscription {
public:
    Subscription() = default;
    ~Subscription() { close(); }
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    void close();
    // Whether it still listens to a value.
    bool isOpen() const { return !element_.expired(); }

private:
    friend class ProviderContainer;
    Subscription(std::weak_ptr<detail::ElementBase> e, quint64 id)
        : element_(std::move(e)), id_(id) {}
    std::weak_ptr<detail::ElementBase> element_;
    quint64 id_ = 0;
};

// A provider or a family member: anything the container can hold a value for.
template <class P>
concept ProviderLike = requires(const P& p, ProviderContainer& c) {
    typename P::Value;
    { p.elementIn(c) } -> std::same_as<std::shared_ptr<detail::Element<typename P::Value>>>;
};

class ProviderContainer {
public:
    explicit ProviderContainer(std::vector<Override> overrides = {});
    ~ProviderContainer();
    ProviderContainer(const ProviderContainer&) = delete;
    ProviderContainer& operator=(const ProviderContainer&) = delete;

    // The current value, created or rebuilt first when needed.
    template <ProviderLike P> typename P::Value read(const P& p) {
        auto e = p.elementIn(*this);
        ensureBuilt(*e);
        return *e->value;
    }

    // Calls `onChange` with each new value; keeps the value alive while open.
    template <ProviderLike P>
    [[nodiscard]] Subscription listen(const P& p,
                                      std::function<void(const typename P::Value&)> onChange,
                                      bool fireImmediately = false) {
        auto e = p.elementIn(*this);
        auto id = addListener(*e, std::move(onChange), fireImmediately);
        return Subscription(e, id);
    }

    // Marks the value stale: it and everything that watches it are rebuilt when next read
    // (at once where someone listens).
    template <ProviderLike P> void invalidate(const P& p) { invalidate(*p.elementIn(*this)); }

    // Whether the container currently holds a value for `p` (stale values included).
    template <ProviderLike P> bool contains(const P& p) const {
        auto* self = const_cast<ProviderContainer*>(this);
        return p.existingIn(*self) != nullptr;
    }

private:
    template <class> friend class Provider;
    template <class, class> friend class FamilyMember;
    friend class Ref;
    friend class Subscription;

    template <class T>
    std::shared_ptr<detail::Element<T>> providerElement(const void* key, const std::string& name,
                                                        Disposal d,
                                                        const std::function<T(Ref&)>& factory) {
        if (auto it = providers_.find(key); it != providers_.end()) {
            return std::static_pointer_cast<detail::Element<T>>(it->second);
        }
        auto f = factory;
        if (auto o = overrides_.find(key); o != overrides_.end()) {
            f = *std::static_pointer_cast<std::function<T(Ref&)>>(o->second);
        }
        auto e = std::make_shared<detail::Element<T>>(*this, name, d, std::move(f));
        e->detach = [this, key] { providers_.erase(key); };
        providers_.emplace(key, e);
        return e;
    }

    template <class T, class Arg>
    std::shared_ptr<detail::Element<T>>
    familyElement(const void* key, const std::string& name, Disposal d,
                  const std::function<T(Ref&, const Arg&)>& factory, const Arg& arg) {
        auto& slot = families_[key];
        if (!slot) {
            slot = std::make_unique<detail::FamilyStore<T, Arg>>();
        }
        auto* store = static_cast<detail::FamilyStore<T, Arg>*>(slot.get());
        if (auto it = store->members.find(arg); it != store->members.end()) {
            return it->second;
        }
        auto f = factory;
        if (auto o = overrides_.find(key); o != overrides_.end()) {
            f = *std::static_pointer_cast<std::function<T(Ref&, const Arg&)>>(o->second);
        }
        auto e = std::make_shared<detail::Element<T>>(*this, memberName(name, arg), d,
                                                      [f, arg](Ref& ref) { return f(ref, arg); });
        e->detach = [store, arg] { store->members.erase(arg); };
        store->members.emplace(arg, e);
        return e;
    }

    // "family(argument)" where the argument prints simply (a number, a text, its toString()).
    template <class Arg> static std::string memberName(const std::string& family, const Arg& arg) {
        if constexpr (std::is_integral_v<Arg>) {
            return family + "(" + std::to_string(arg) + ")";
        } else if constexpr (std::is_same_v<Arg, QString>) {
            return family + "(" + arg.toStdString() + ")";
        } else if constexpr (requires { arg.toString().toStdString(); }) {
            return family + "(" + arg.toString().toStdString() + ")";
        } else {
            return family;
        }
    }

    template <class T, class Arg>
    detail::ElementBase* existingFamilyElement(const void* key, const Arg& arg) const {
        auto it = families_.find(key);
        if (it == families_.end()) {
            return nullptr;
        }
        auto* store = static_cast<detail::FamilyStore<T, Arg>*>(it->second.get());
        auto m = store->members.find(arg);
        return m == store->members.end() || !m->second->hasValue ? nullptr : m->second.get();
    }
    detail::ElementBase* existingProviderElement(const void* key) const {
        auto it = providers_.find(key);
        return it == providers_.end() || !it->second->hasValue ? nullptr : it->second.get();
    }

    template <class T>
    quint64 addListener(detail::Element<T>& e, std::function<void(const T&)> cb, bool fire) {
        ensureBuilt(e);
        auto id = ++nextListenerId_;
        e.listeners.emplace(id, cb);
        if (fire) {
            cb(*e.value);
        }
        return id;
    }

    void ensureBuilt(detail::ElementBase& e);
    void build(detail::ElementBase& e);
    void tearDown(detail::ElementBase& e);
    void invalidate(detail::ElementBase& e);
    void notifyChanged(detail::ElementBase& e);
    void markStale(detail::ElementBase& e);
    void flush();
    void link(detail::ElementBase& dependent, detail::ElementBase& dependency);
    void unwatched(detail::ElementBase& e);
    void disposeElement(detail::ElementBase& e);
    static std::size_t watchers(const detail::ElementBase& e) {
        return e.dependents.size() + e.listenerCount();
    }

    std::unordered_map<const void*, std::shared_ptr<void>> overrides_;
    std::unordered_map<const void*, std::shared_ptr<detail::ElementBase>> providers_;
    std::unordered_map<const void*, std::unique_ptr<detail::FamilyStoreBase>> families_;
    std::list<detail::ElementBase*> order_; // by completed build, oldest first
    std::vector<std::shared_ptr<detail::ElementBase>> pending_;
    std::unique_ptr<QObject> context_; // owns the deferred disposal checks
    quint64 nextListenerId_ = 0;
    bool flushing_ = false;
    bool disposing_ = false;
};

// What a factory gets: the way to reach other providers and to manage its own value. A copy
// may be kept (for a later `read`, `invalidateSelf` or `notifyDependents`); once its value
// has been rebuilt or released, `invalidateSelf` and `notifyDependents` do nothing.
class Ref {
public:
    // The value of `p`; a change of it rebuilds this value. Only while this value builds.
    template <ProviderLike P> typename P::Value watch(const P& p) {
        auto self = current("watch");
        if (!self->building) {
            throw std::logic_error("watch of " + self->name + " outside its build");
        }
        auto dep = p.elementIn(self->container);
        self->container.ensureBuilt(*dep);
        self->container.link(*self, *dep);
        return *dep->value;
    }

    // The value of `p`, without recording a dependency.
    template <ProviderLike P> typename P::Value read(const P& p) const {
        auto self = current("read");
        return self->container.read(p);
    }

    // Calls `onChange` with each new value of `p` until this value is rebuilt or released.
    template <ProviderLike P>
    void listen(const P& p, std::function<void(const typename P::Value&)> onChange,
                bool fireImmediately = false) {
        auto self = current("listen");
        auto sub = std::make_shared<Subscription>(
            self->container.listen(p, std::move(onChange), fireImmediately));
        self->closers.push_back([sub] { sub->close(); });
    }

    template <ProviderLike P> void invalidate(const P& p) const {
        current("invalidate")->container.invalidate(p);
    }

    // Calls `onChange` with each new value of `p` (at once too with `fireImmediately`) until the
    // returned subscription closes; it keeps the value alive meanwhile, whatever becomes of this
    // value.
    template <ProviderLike P>
    [[nodiscard]] Subscription subscribe(const P& p,
                                         std::function<void(const typename P::Value&)> onChange,
                                         bool fireImmediately = false) const {
        return current("subscribe")->container.listen(p, std::move(onChange), fireImmediately);
    }

    // Runs when this value is rebuilt or released (latest registered first).
    void onDispose(std::function<void()> release);

    // Marks this value stale: it is rebuilt when next read.
    void invalidateSelf() const;

    // Whether this value is still the provider's: not released, rebuilt or marked stale (a
    // reset value lives on until the next read, and its pending work must stop).
    bool isCurrent() const;

    // The value was changed in place (a controller published a new state): everything that
    // watches it is rebuilt and its listeners are called.
    void notifyDependents() const;

    // notifyDependents on every emission of `signal` by `sender`, while this value lives.
    template <class Sender, class Signal> void notifyOn(Sender* sender, Signal signal) {
        auto c = QObject::connect(sender, signal, [ref = *this] { ref.notifyDependents(); });
        onDispose([c] { QObject::disconnect(c); });
    }

private:
    friend class ProviderContainer;
    Ref(std::weak_ptr<detail::ElementBase> e, quint64 generation)
        : element_(std::move(e)), generation_(generation) {}
    std::shared_ptr<detail::ElementBase> current(const char* what) const;
    std::shared_ptr<detail::ElementBase> live() const;
    std::weak_ptr<detail::ElementBase> element_;
    quint64 generation_;
};

// The factory of a provider whose value is an object the container makes (from `args`) and
// deletes with that value: each container has its own unless an override binds one that
// lives elsewhere.
template <class T, class... Args> std::function<T*(Ref&)> madeByContainer(Args... args) {
    return [args...](Ref& ref) {
        T* object = new T(args...);
        ref.onDispose([object] { delete object; });
        return object;
    };
}

// A static descriptor of one value. Identity is the descriptor's address: declare providers
// as namespace-scope `inline const` variables and never copy them.
template <class T> class Provider {
public:
    using Value = T;
    using Factory = std::function<T(Ref&)>;

    Provider(std::string name, Factory factory, Disposal disposal = Disposal::keepAlive)
        : name_(std::move(name)), factory_(std::move(factory)), disposal_(disposal) {}
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;

    // A port: reading it without an override throws UnimplementedError naming it (with
    // `message` where a port words it otherwise).
    static Provider port(std::string name, std::string message = {}) {
        if (message.empty()) {
            message = "override " + name + " in the app composition root";
        }
        return Provider(std::move(name),
                        [message](Ref&) -> T { throw UnimplementedError(message); });
    }

    // An optional port: without an override it yields `value` (nothing, an empty table).
    static Provider withDefault(std::string name, T value = T{}) {
        return Provider(std::move(name), [value](Ref&) { return value; });
    }

    const std::string& name() const { return name_; }

    Override overrideWithValue(T value) const {
        return overrideWith([value](Ref&) { return value; });
    }
    Override overrideWith(Factory factory) const {
        return Override(this, std::make_shared<Factory>(std::move(factory)));
    }

    std::shared_ptr<detail::Element<T>> elementIn(ProviderContainer& c) const {
        return c.providerElement<T>(this, name_, disposal_, factory_);
    }
    detail::ElementBase* existingIn(ProviderContainer& c) const {
        return c.existingProviderElement(this);
    }

private:
    std::string name_;
    Factory factory_;
    Disposal disposal_;
};

template <class T, class Arg> class Family;

// One member of a family: the family and its argument.
template <class T, class Arg> class FamilyMember {
public:
    using Value = T;
    FamilyMember(const Family<T, Arg>& f, Arg a) : family_(&f), arg_(std::move(a)) {}
    const Arg& argument() const { return arg_; }

    std::shared_ptr<detail::Element<T>> elementIn(ProviderContainer& c) const {
        return c.familyElement<T, Arg>(family_, family_->name(), family_->disposal(),
                                       family_->factory(), arg_);
    }
    detail::ElementBase* existingIn(ProviderContainer& c) const {
        return c.existingFamilyElement<T, Arg>(family_, arg_);
    }

private:
    const Family<T, Arg>* family_;
    Arg arg_;
};

// A static descriptor of values keyed by an argument (ordered by `<`). Members are released
// one turn of the event loop after nothing watches them, unless made with keepAlive.
template <class T, class Arg> class Family {
public:
    using Factory = std::function<T(Ref&, const Arg&)>;

    Family(std::string name, Factory factory, Disposal disposal = Disposal::automatic)
        : name_(std::move(name)), factory_(std::move(factory)), disposal_(disposal) {}
    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;

    FamilyMember<T, Arg> operator()(Arg arg) const {
        return FamilyMember<T, Arg>(*this, std::move(arg));
    }

    Override overrideWith(Factory factory) const {
        return Override(this, std::make_shared<Factory>(std::move(factory)));
    }

    const std::string& name() const { return name_; }
    const Factory& factory() const { return factory_; }
    Disposal disposal() const { return disposal_; }

private:
    std::string name_;
    Factory factory_;
    Disposal disposal_;
};

} // namespace zuvo::state
