#include "ui/SecondaryWindow.h"

#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace zensoria::secondarywindow {

void setUp(QWidget *window, const QString &caption, QPoint position, QSize outerSize)
{
    // No Qt::WindowCloseButtonHint and no Qt::WindowSystemMenuHint: the user
    // leaves a secondary window only through its own buttons.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowMinMaxButtonsHint);
    window->setWindowTitle(caption);
    window->setFont(formFont());
    // Until a frame is known, the client area takes the whole outer size.
    window->resize(outerSize);
    window->move(position); // a top-level window's position includes its frame
}

void keepOuterSize(QWidget *window, QSize outerSize)
{
    auto adjust = [window, outerSize] {
        const QSize frame = window->frameGeometry().size() - window->geometry().size();
        if (frame.width() <= 0 && frame.height() <= 0)
            return;
        const QSize client = outerSize - frame;
        if (window->size() != client)
            window->resize(client);
    };
    adjust();
    // The frame extents of a freshly mapped window arrive only after the show.
    QPointer<QWidget> guard(window);
    QMetaObject::invokeMethod(
        window, [guard, adjust] { if (guard) adjust(); }, Qt::QueuedConnection);
}

QFont formFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}

void growToFit(QLabel *label)
{
    const QSize needed = label->sizeHint();
    QRect r = label->geometry();
    if (needed.width() > r.width())
        r.setWidth(needed.width());
    if (needed.height() > r.height())
        r.setHeight(needed.height());
    label->setGeometry(r);
}

} // namespace zensoria::secondarywindow
