#pragma once

#include <QByteArray>
#include <QJSEngine>
#include <QObject>
#include <QVariant>

#include <utility>

namespace zuvo::tokens {

// The objects a QML engine's singletons stand for. Whoever makes an engine (the program, the
// screen harness, a test) gives it its own, and keeps them until the engine is gone; a
// singleton whose object was not given is made for that engine alone and goes with it.

template <class T> QByteArray engineObjectKey() {
    return QByteArray("zuvo.given.") + T::staticMetaObject.className();
}

// Makes `object` the singleton of type T in `engine`.
template <class T> void giveToEngine(QJSEngine& engine, T& object) {
    engine.setProperty(engineObjectKey<T>().constData(),
                       QVariant::fromValue(static_cast<QObject*>(&object)));
}

// The object of type T given to `engine`; null when none was.
template <class T> T* givenToEngine(const QJSEngine* engine) {
    if (!engine) {
        return nullptr;
    }
    const QVariant given = engine->property(engineObjectKey<T>().constData());
    return qobject_cast<T*>(given.value<QObject*>());
}

// What a QML_SINGLETON's create() answers: the given object (which stays its giver's), else
// a new one the engine owns.
template <class T, class... Args> T* engineSingleton(QJSEngine* engine, Args&&... args) {
    if (T* given = givenToEngine<T>(engine)) {
        QJSEngine::setObjectOwnership(given, QJSEngine::CppOwnership);
        return given;
    }
    return new T(std::forward<Args>(args)...);
}

} // namespace zuvo::tokens
