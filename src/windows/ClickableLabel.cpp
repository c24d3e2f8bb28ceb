/*
 * A QLabel that emits clicked when a left press and its release both land on it, plus an
 * accessibility interface that presents it as a button whose press action emits the same signal.
 */
#include "ClickableLabel.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

class AccessibleClickableLabel : public QAccessibleWidget {
public:
    explicit AccessibleClickableLabel(ClickableLabel* label)
        : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        // An unnamed label gets its visible text as its accessible name, so screen readers have
        // something to announce.
        if (kind == QAccessible::Name && text.isEmpty())
            return static_cast<const ClickableLabel*>(widget())->text();
        return text;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit static_cast<ClickableLabel*>(widget())->clicked();
    }
};

} // namespace

QAccessibleInterface* ClickableLabel::accessibleInterface(const QString& className, QObject* object)
{
    if (className == u"ClickableLabel"_s && object->isWidgetType())
        return new AccessibleClickableLabel(static_cast<ClickableLabel*>(object));
    return nullptr;
}

ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that leaves the label before its release gives no click, and pressed_ is reset
    // either way, so a later release alone cannot click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}
