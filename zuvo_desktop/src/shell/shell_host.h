#pragma once

#include "zuvo_desktop/src/shell/shell_destination.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::desktop {

class DesktopRouter;

// What the chrome shows around a shell page: the page's lines, the shared counts and the
// signed-in user. Empty texts and undefined numbers stand for none.
struct DesktopShellState {
    Q_GADGET
    QML_VALUE_TYPE(desktopShellState)
    Q_PROPERTY(int destination READ destinationIndex CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QVariant pageCount READ pageCountValue CONSTANT)
    Q_PROPERTY(QString subtitleLine READ subtitleLine CONSTANT)
    Q_PROPERTY(int cartCount MEMBER cartCount CONSTANT)
    // 0 for none.
    Q_PROPERTY(int streakDays READ streakCount CONSTANT)
    Q_PROPERTY(bool hasUnread MEMBER hasUnread CONSTANT)
    Q_PROPERTY(bool offline MEMBER offline CONSTANT)
    Q_PROPERTY(bool signedIn READ signedIn CONSTANT)
    Q_PROPERTY(QString userName READ userNameText CONSTANT)
    Q_PROPERTY(QString tierLabel READ tierLabelText CONSTANT)
    // Whether the bell has an action.
    Q_PROPERTY(bool notifiable READ signedIn CONSTANT)

public:
    ZuvoShellDestination destination;
    QString title;
    QString subtitle;
    std::optional<int> pageCount;
    int cartCount = 0;
    std::optional<int> streakDays; // at least 1 when set
    bool hasUnread = false;
    bool offline = false;
    std::optional<QString> userName; // none while signed out
    std::optional<QString> tierLabel;

    bool operator==(const DesktopShellState&) const = default;

    int destinationIndex() const { return destination; }
    QVariant pageCountValue() const { return pageCount ? QVariant(*pageCount) : QVariant(); }
    int streakCount() const { return streakDays.value_or(0); }
    bool signedIn() const { return userName.has_value(); }
    QString userNameText() const { return userName.value_or(QString()); }
    QString tierLabelText() const { return tierLabel.value_or(QString()); }
    // The subtitle, after the page count in Persian digits when there is one.
    QString subtitleLine() const;
};

// The chrome's state at a location, from the shared state; rebuilt only when a value it
// shows changes.
extern const state::Family<DesktopShellState, QString> desktopShellStateProvider;

// The chrome's one source: the state at the router's location and the chrome's actions.
class DesktopShellHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the application root")
    Q_PROPERTY(zuvo::desktop::DesktopShellState state READ state NOTIFY stateChanged)

public:
    DesktopShellHost(state::ProviderContainer& container, DesktopRouter& router,
                     QObject* parent = nullptr);

    const DesktopShellState& state() const { return state_; }

    Q_INVOKABLE void openDestination(int destination);
    Q_INVOKABLE void search();
    // `bar`, the top bar, in window coordinates; nothing while signed out.
    Q_INVOKABLE void openNotifications(const QRectF& bar);
    Q_INVOKABLE void accountAction(int action);

    // Signs out, then opens "/auth/phone" if the shell is still shown; a failed sign-out
    // goes nowhere.
    QCoro::Task<> signOut();

signals:
    void stateChanged();

private:
    void follow();
    void setState(const DesktopShellState& next);
    bool shellShown() const;

    state::ProviderContainer& container_;
    QPointer<DesktopRouter> router_;
    state::Subscription subscription_;
    QString location_;
    bool following_ = false;
    DesktopShellState state_;
};

// One destination of the sidebar.
struct ShellNavEntry {
    Q_GADGET
    QML_VALUE_TYPE(shellNavEntry)
    ZUVO_ROW_FIELD(int, index) = 0;
    ZUVO_ROW_FIELD(QString, label);
    ZUVO_ROW_FIELD(QString, icon);
    ZUVO_ROW_FIELD(int, group) = 0;
};

// One group of the sidebar: its heading and its destinations, in their order.
struct ShellNavGroupRow {
    Q_GADGET
    ZUVO_ROW_FIELD(int, group) = 0;
    ZUVO_ROW_FIELD(QString, label);
    ZUVO_ROW_FIELD(QList<int>, destinations);

public:
    QString rowKey() const { return QString::number(group); }
};

// One row of the user card's menu.
struct ShellAccountRow {
    Q_GADGET
    ZUVO_ROW_FIELD(int, accountAction) = 0;
    ZUVO_ROW_FIELD(QString, label);

public:
    QString rowKey() const { return QString::number(accountAction); }
};

// The sidebar's fixed tables and the chrome's counted texts, for the views.
class ShellTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The groups, in their order.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* groups READ groups CONSTANT)
    // The user card's menu, in its order.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* accountMenu READ accountMenu CONSTANT)

public:
    explicit ShellTable(QObject* parent = nullptr);

    ui::GadgetListModelBase* groups() { return &groups_; }
    ui::GadgetListModelBase* accountMenu() { return &accountMenu_; }
    // A destination by its index; an empty entry outside the table.
    Q_INVOKABLE static zuvo::desktop::ShellNavEntry destination(int index);
    // The row's label, with the cart count when there is one.
    Q_INVOKABLE static QString rowLabel(int destination, int count);
    // Persian digits; 100 and more as "۹۹+".
    Q_INVOKABLE static QString badgeText(int count);
    Q_INVOKABLE static QString number(int n);
    // "<days> روز پیاپی".
    Q_INVOKABLE static QString streakText(int days);
    // The first character of the trimmed name.
    Q_INVOKABLE static QString initial(const QString& name);

private:
    ui::GadgetListModel<ShellNavGroupRow> groups_;
    ui::GadgetListModel<ShellAccountRow> accountMenu_;
};

} // namespace zuvo::desktop
