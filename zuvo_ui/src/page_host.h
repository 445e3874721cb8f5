#pragma once

#include "zuvo_core/src/outside_link.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <any>
#include <optional>

namespace zuvo::ui {

// The signed-in session as a page sees it.
class PageSession {
public:
    virtual ~PageSession() = default;
    virtual bool isSignedIn() const = 0;
    // The location asked for before sign-in sent the learner away, once.
    virtual std::optional<QString> takeIntent() = 0;
    virtual void profileCompleted(bool completed) = 0;
    // The code was taken: the session starts.
    virtual void signedIn() = 0;
};

// The router's side of one shown page: where it navigates, its route and the account state.
class PageHost {
public:
    virtual ~PageHost() = default;

    virtual void go(const QString& location) = 0;
    virtual void push(const QString& location) = 0;
    virtual void replace(const QString& location) = 0;
    // With what the next page reads as its handoff.
    virtual void go(const QString& location, std::any carried) = 0;
    virtual void replace(const QString& location, std::any carried) = 0;
    // Pop when there is a page below, else go to `fallback`.
    virtual void backTo(const QString& fallback) = 0;
    // Handed to the system when it is a web link (or one of `also`); dropped otherwise.
    virtual void openExternal(const QString& link, core::LinkSchemes also) = 0;
    // The in-app location of a link to the public site, or none.
    virtual std::optional<QString> siteLocation(const QString& link) const = 0;

    virtual QString param(const QString& name) const = 0;
    virtual std::optional<QString> queryValue(const QString& name) const = 0;
    virtual QString location() const = 0;
    virtual QVariantMap query() const = 0;
    virtual bool signedIn() const = 0;
    // Whether this page is the one on top.
    virtual bool isTop() const = 0;
    // What the navigation carried, or empty.
    virtual std::any handoff() const = 0;

    // Account state; none in the screen harness and before the container is up.
    virtual const std::optional<state::Ref>& ref() const = 0;
    // For pages that keep a provider watched while they are shown.
    virtual state::ProviderContainer* container() const = 0;
    virtual PageSession* session() const = 0;

    // The QObject that owns the page object.
    virtual QObject* owner() = 0;
};

// A page's object: what its screen reads and calls. Made by the page's route row for each
// shown page, owned by the router's entry. Subclasses name it in full
// (`public zuvo::ui::PageObject`): the QML type registration drops a base it cannot find by
// the name written, and QML then knows nothing of `location` or `signedIn`.
class PageObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
public:
    explicit PageObject(PageHost& host);

    QString location() const { return host_.location(); }
    bool signedIn() const { return host_.signedIn(); }

signals:
    void locationChanged();
    void signedInChanged();
    // The page came on top.
    void shown();

protected:
    void go(const QString& location) { host_.go(location); }
    void go(const QString& location, std::any carried) { host_.go(location, std::move(carried)); }
    void push(const QString& location) { host_.push(location); }
    void replace(const QString& location) { host_.replace(location); }
    void replace(const QString& location, std::any carried) {
        host_.replace(location, std::move(carried));
    }
    void backTo(const QString& fallback) { host_.backTo(fallback); }
    void signInPage();
    // An in-app link is gone to; anything else is handed to the system browser when it is a
    // web link, and dropped otherwise.
    void openBanner(const QString& link);
    void openExternal(const QString& link, core::LinkSchemes also = {}) {
        host_.openExternal(link, also);
    }
    QString param(const char* name) const { return host_.param(QLatin1String(name)); }
    std::optional<QString> queryValue(const char* name) const {
        return host_.queryValue(QLatin1String(name));
    }
    QVariantMap query() const { return host_.query(); }
    const std::optional<state::Ref>& ref() const { return host_.ref(); }
    state::ProviderContainer* container() const { return host_.container(); }
    PageSession* session() const { return host_.session(); }
    bool sessionSignedIn() const { return session() && session()->isSignedIn(); }
    bool isTop() const { return host_.isTop(); }
    template <class T> std::optional<T> handoff() const {
        const std::any carried = host_.handoff();
        if (const T* value = std::any_cast<T>(&carried)) {
            return *value;
        }
        return std::nullopt;
    }

    PageHost& host_;
};

// One route's page: its screen (a QML file's URL) and the maker of its page object.
struct PageType {
    const char* screen;
    PageObject* (*make)(PageHost& host);
};

template <class T> PageObject* makePage(PageHost& host) {
    return new T(host);
}

} // namespace zuvo::ui
