/*
 * Makes screen readers announce a drop-down list by its accessible name instead of by its current
 * entry, which becomes its value. AnnounceListsByName installs ListFactory once, and from then on
 * each QComboBox gets a NamedList as its accessible interface. NamedList reads everything from the
 * live QComboBox. It reports the pop-up view and, for an editable list, the line edit as children,
 * and opens or closes the pop-up for both of its actions.
 */
#include "Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

namespace Accessibility {

namespace {

// Qt's own drop-down list as screen readers see it (its pop-up list and, when it takes typing, its
// text box as children; an action that opens the pop-up), except for the name.
class NamedList : public QAccessibleWidget {
public:
    explicit NamedList(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    // A list with no accessible name is named by its entry; with neither a name nor an entry, the
    // base class supplies the text.
    QString text(QAccessible::Text kind) const override
    {
        const QString entry = list()->isEditable() ? list()->lineEdit()->text() : list()->currentText();
        switch (kind) {
        case QAccessible::Name:
            if (!list()->accessibleName().isEmpty())
                return list()->accessibleName();
            return entry.isEmpty() ? QAccessibleWidget::text(kind) : entry;
        case QAccessible::Value:
            return entry;
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    // Child 0 is always the pop-up view, and child 1 is the line edit, present only while the list
    // is editable; child and indexOfChild must keep this numbering in step.
    int childCount() const override { return list()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->isEditable())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == list()->view())
            return 0;
        if (list()->isEditable() && child->object() == list()->lineEdit())
            return 1;
        return -1;
    }

    // Focus sits in the line edit of an editable list; a plain list has no focused child.
    QAccessibleInterface *focusChild() const override { return list()->isEditable() ? child(1) : nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    QString localizedActionDescription(const QString &action) const override
    {
        if (action == showMenuAction() || action == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return {};
    }

    // Either action toggles the pop-up: a visible view is hidden, otherwise the pop-up is shown.
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

// Anything but a QComboBox gets nullptr, which leaves it to the other installed factories.
QAccessibleInterface *ListFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    auto *list = qobject_cast<QComboBox *>(object);
    return list ? new NamedList(list) : nullptr;
}

} // namespace

// The static's initializer runs once, so repeated calls never install the factory twice.
void AnnounceListsByName()
{
    // Factories installed later are asked first, so this one goes before Qt's own.
    static const bool installed = (QAccessible::installFactory(ListFactory), true);
    Q_UNUSED(installed);
}

} // namespace Accessibility
