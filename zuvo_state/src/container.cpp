/*
 * Builds, rebuilds and releases the values a container holds. A read goes through ensureBuilt to
 * build, which tears down the previous build, runs the factory and moves the element to the end of
 * order_. Invalidation follows the recorded dependents with markStale, queues the listened-to ones
 * in pending_ and lets flush rebuild them. Losing a watcher leads to unwatched, whose deferred
 * check may end in disposeElement. tearDown raises an element's generation, which cuts off refs
 * kept from earlier builds.
 */
#include "zuvo_state/src/container.h"

#include <QTimer>
#include <QtGlobal>

namespace zuvo::state {

using detail::ElementBase;

namespace {

void eraseOne(std::vector<ElementBase*>& list, ElementBase* e) {
    auto it = std::find(list.begin(), list.end(), e);
    if (it != list.end()) {
        list.erase(it);
    }
}

} // namespace

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        close();
        element_ = std::move(other.element_);
        id_ = std::exchange(other.id_, 0);
        other.element_.reset();
    }
    return *this;
}

void Subscription::close() {
    auto e = element_.lock();
    element_.reset();
    if (!e) {
        return;
    }
    e->removeListener(id_);
    e->container.unwatched(*e);
}

ProviderContainer::ProviderContainer(std::vector<Override> overrides)
    : context_(std::make_unique<QObject>()) {
    for (auto& o : overrides) {
        if (!overrides_.emplace(o.target_, std::move(o.factory_)).second) {
            throw std::logic_error("a provider is overridden twice");
        }
    }
}

ProviderContainer::~ProviderContainer() {
    // From here ensureBuilt throws and unwatched schedules nothing, so closing subscriptions below
    // starts no new work.
    disposing_ = true;
    context_.reset(); // cancels pending disposal checks
    // Newest first, so that a value is released before what it was built from.
    std::vector<ElementBase*> byAge(order_.begin(), order_.end());
    for (auto it = byAge.rbegin(); it != byAge.rend(); ++it) {
        auto* e = *it;
        auto closers = std::move(e->closers);
        for (auto& close : closers) {
            close();
        }
        auto releases = std::move(e->releases);
        for (auto r = releases.rbegin(); r != releases.rend(); ++r) {
            (*r)();
        }
    }
    // Values go in the same order as their releases.
    for (auto it = byAge.rbegin(); it != byAge.rend(); ++it) {
        (*it)->dropValue();
        (*it)->disposed = true;
    }
    families_.clear();
    providers_.clear();
}

void ProviderContainer::ensureBuilt(ElementBase& e) {
    if (disposing_) {
        throw std::logic_error("read of " + e.name + " while the container is disposed");
    }
    if (e.hasValue && !e.stale) {
        return;
    }
    build(e);
}

void ProviderContainer::build(ElementBase& e) {
    if (e.building) {
        throw std::logic_error(e.name + " depends on itself");
    }
    auto keep = e.shared_from_this();
    const bool rebuild = e.hasValue;
    tearDown(e);
    e.building = true;
    // tearDown has just raised the generation: a first build gets 1, the next one 2, and a Ref
    // kept from the first then no longer matches.
    Ref ref(keep, e.generation);
    bool changed = false;
    try {
        changed = e.compute(ref);
    } catch (...) {
        e.building = false;
        // Releases what the failed attempt had registered; with hasValue false, the next read runs
        // the factory again.
        tearDown(e);
        e.dropValue();
        e.hasValue = false;
        e.stale = false;
        if (e.order) {
            order_.erase(*e.order);
            e.order.reset();
        }
        throw;
    }
    e.building = false;
    e.hasValue = true;
    // Cleared only now: during a rebuild, a read that loops back still finds the value stale and
    // reaches the building check instead of returning the old value.
    e.stale = false;
    if (e.order) {
        order_.erase(*e.order);
    }
    // Dependencies watched in compute completed their builds before this one, so they stand
    // earlier and the destructor releases them later.
    e.order = order_.insert(order_.end(), &e);
    if (rebuild && changed) {
        e.notifyListeners();
    }
    // A plain read leaves no watcher. When watch asked for the build, its link is added after this
    // returns but before the deferred check runs.
    if (watchers(e) == 0) {
        unwatched(e);
    }
}

// Releases what the current build registered and forgets its dependencies.
void ProviderContainer::tearDown(ElementBase& e) {
    // Raised before the callbacks run, so that invalidateSelf or notifyDependents through the old
    // Ref does nothing.
    ++e.generation;
    auto closers = std::move(e.closers);
    e.closers.clear();
    for (auto& close : closers) {
        close();
    }
    auto releases = std::move(e.releases);
    e.releases.clear();
    for (auto r = releases.rbegin(); r != releases.rend(); ++r) {
        (*r)();
    }
    auto deps = std::move(e.dependencies);
    e.dependencies.clear();
    for (auto* d : deps) {
        // The edge is removed before watchers are counted. A dependency that the rebuild watches
        // again survives, because the check waits for the event loop.
        eraseOne(d->dependents, &e);
        unwatched(*d);
    }
}

void ProviderContainer::link(ElementBase& dependent, ElementBase& dependency) {
    if (std::find(dependent.dependencies.begin(), dependent.dependencies.end(), &dependency) !=
        dependent.dependencies.end()) {
        return;
    }
    dependent.dependencies.push_back(&dependency);
    dependency.dependents.push_back(&dependent);
}

void ProviderContainer::invalidate(ElementBase& e) {
    if (!e.hasValue || e.building) {
        return;
    }
    markStale(e);
    flush();
}

void ProviderContainer::notifyChanged(ElementBase& e) {
    if (!e.hasValue || e.building || e.stale) {
        return;
    }
    // This value stays fresh. Its dependents are marked before the listeners run, so a listener
    // that reads one gets it rebuilt.
    for (auto* d : std::vector<ElementBase*>(e.dependents)) {
        markStale(*d);
    }
    e.notifyListeners();
    flush();
}

void ProviderContainer::markStale(ElementBase& e) {
    // Also ends the walk at shared dependents: if two values watch the source and a third watches
    // both, the third is marked and queued once.
    if (e.stale || !e.hasValue) {
        return;
    }
    e.stale = true;
    if (e.listenerCount() > 0) {
        pending_.push_back(e.shared_from_this());
    }
    for (auto* d : std::vector<ElementBase*>(e.dependents)) {
        markStale(*d);
    }
}

// Rebuilds at once the stale values that someone listens to; the rest wait for a read.
void ProviderContainer::flush() {
    // A listener or release called during a rebuild may come back here; what it queued is taken up
    // by the outer loop.
    if (flushing_) {
        return;
    }
    flushing_ = true;
    while (!pending_.empty()) {
        auto e = pending_.front();
        pending_.erase(pending_.begin());
        // An earlier rebuild in this loop may have read this one already, which cleared its stale
        // mark.
        if (e->disposed || !e->stale || e->listenerCount() == 0) {
            continue;
        }
        try {
            build(*e);
        } catch (const std::exception& ex) {
            qWarning("zuvo.state: rebuilding %s failed: %s", e->name.c_str(), ex.what());
        } catch (...) {
            qWarning("zuvo.state: rebuilding %s failed", e->name.c_str());
        }
    }
    flushing_ = false;
}

// A value with automatic disposal that nothing watches is released one turn later, unless
// something watches it again in between.
void ProviderContainer::unwatched(ElementBase& e) {
    if (disposing_ || e.disposal != Disposal::automatic || e.checkScheduled || e.disposed ||
        watchers(e) > 0) {
        return;
    }
    e.checkScheduled = true;
    std::weak_ptr<ElementBase> weak = e.shared_from_this();
    QTimer::singleShot(0, context_.get(), [this, weak] {
        auto el = weak.lock();
        if (!el) {
            return;
        }
        el->checkScheduled = false;
        if (!el->disposed && !el->building && watchers(*el) == 0) {
            disposeElement(*el);
        }
    });
}

void ProviderContainer::disposeElement(ElementBase& e) {
    auto keep = e.shared_from_this();
    tearDown(e);
    e.dropValue();
    e.hasValue = false;
    e.stale = false;
    e.disposed = true;
    if (e.order) {
        order_.erase(*e.order);
        e.order.reset();
    }
    // The slot held the owning pointer, so keep carries the element to the end of this function;
    // the next read of the provider makes a new element.
    if (e.detach) {
        auto detach = std::move(e.detach);
        detach();
    }
}

void Ref::onDispose(std::function<void()> release) {
    current("onDispose")->releases.push_back(std::move(release));
}

void Ref::invalidateSelf() const {
    if (auto e = live()) {
        e->container.invalidate(*e);
    }
}

void Ref::notifyDependents() const {
    if (auto e = live()) {
        e->container.notifyChanged(*e);
    }
}

bool Ref::isCurrent() const {
    auto e = live();
    // live() accepts a stale value, hence the second test.
    return e && !e->stale;
}

std::shared_ptr<ElementBase> Ref::live() const {
    auto e = element_.lock();
    if (!e || e->disposed || e->generation != generation_) {
        return nullptr;
    }
    return e;
}

std::shared_ptr<ElementBase> Ref::current(const char* what) const {
    auto e = live();
    if (!e) {
        throw std::logic_error(std::string(what) + " through the ref of a released value");
    }
    return e;
}

} // namespace zuvo::state
