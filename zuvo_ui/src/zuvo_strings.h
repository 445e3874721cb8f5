#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <stdexcept>

namespace zuvo::ui {

class ZuvoStringsDelegate;

// The interface texts of the component library; Persian is the only table.
class ZuvoStrings {
public:
    virtual ~ZuvoStrings() = default;

    virtual QString appTitle() const = 0;
    virtual QString updateAvailable() const = 0;
    virtual QString updateAction() const = 0;
    virtual QString dismiss() const = 0;
    virtual QString updateRequiredTitle() const = 0;
    virtual QString updateRequiredBody() const = 0;
    virtual QString getNewVersion() const = 0;

    // The loader of the tables.
    static const ZuvoStringsDelegate& delegate();
};

class ZuvoStringsFa final : public ZuvoStrings {
public:
    QString appTitle() const override;
    QString updateAvailable() const override;
    QString updateAction() const override;
    QString dismiss() const override;
    QString updateRequiredTitle() const override;
    QString updateRequiredBody() const override;
    QString getNewVersion() const override;
};

// A locale without a table.
class ZuvoStringsError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ZuvoStringsDelegate {
public:
    // Exactly the locales of the language "fa".
    bool isSupported(const QLocale& locale) const;
    // The table of `locale`, at once; throws ZuvoStringsError when there is none.
    const ZuvoStrings& load(const QLocale& locale) const;
    bool shouldReload(const ZuvoStringsDelegate&) const { return false; }
};

// The table of `locale`; throws ZuvoStringsError for a locale without one.
const ZuvoStrings& lookupZuvoStrings(const QLocale& locale);

// The texts in QML (ZuvoStrings.appTitle), from the table of the program's locale, fa_IR.
class ZuvoStringsQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZuvoStrings)
    QML_SINGLETON
    Q_PROPERTY(QString appTitle READ appTitle CONSTANT)
    Q_PROPERTY(QString updateAvailable READ updateAvailable CONSTANT)
    Q_PROPERTY(QString updateAction READ updateAction CONSTANT)
    Q_PROPERTY(QString dismiss READ dismiss CONSTANT)
    Q_PROPERTY(QString updateRequiredTitle READ updateRequiredTitle CONSTANT)
    Q_PROPERTY(QString updateRequiredBody READ updateRequiredBody CONSTANT)
    Q_PROPERTY(QString getNewVersion READ getNewVersion CONSTANT)

public:
    explicit ZuvoStringsQml(QObject* parent = nullptr);

    QString appTitle() const { return table_.appTitle(); }
    QString updateAvailable() const { return table_.updateAvailable(); }
    QString updateAction() const { return table_.updateAction(); }
    QString dismiss() const { return table_.dismiss(); }
    QString updateRequiredTitle() const { return table_.updateRequiredTitle(); }
    QString updateRequiredBody() const { return table_.updateRequiredBody(); }
    QString getNewVersion() const { return table_.getNewVersion(); }

private:
    const ZuvoStrings& table_;
};

} // namespace zuvo::ui
