// After every action the screen shows the board's whole picture, although only what changed is copied there.
#include <QtTest>

#include <QCheckBox>
#include <QPushButton>
#include <QBackingStore>

#include "controls/spin_edit.h"
#include "window_support.h"

using namespace quimbel;
using namespace quimbel::window_test;

namespace {

// The data rows are lists of these values, and perform() turns each into input on the real window.
// Its switch has no default, so a value added here does nothing until it has a case there.
enum class Action { Click, RightClick, ClickOutside, Hint, Highlight, NewGame, Size8 };

void perform(Tfquimbel& window, Action action)
{
    // Looked up in the window on each call, as are the buttons below, so nothing is held from one
    // action to the next.
    TPaintBox* box = paintBox(window);
    switch (action) {
    case Action::Click: QTest::mouseClick(box, Qt::LeftButton, {}, openCellCentre(window)); break;
    case Action::RightClick: QTest::mouseClick(box, Qt::RightButton, {}, openCellCentre(window)); break;
    case Action::ClickOutside: QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 3)); break;
    case Action::Hint: QTest::mouseClick(child<QPushButton>(window, "D1"), Qt::LeftButton); break;
    case Action::Highlight: QTest::mouseClick(child<QCheckBox>(window, "CB1"), Qt::LeftButton); break;
    case Action::NewGame: QTest::mouseClick(child<QPushButton>(window, "Button1"), Qt::LeftButton); break;
    // Set by value rather than typed, so neither the focus nor the keyboard plays a part in this
    // action.
    case Action::Size8: child<TSpinEdit>(window, "SpinEdit1")->setValue(8); break;
    }
}

// What the window's backing store holds for the paint box, in device pixels:
// the picture the display was last given, not one drawn again for the asking
// as grab() does.
QImage onScreen(const Tfquimbel& window)
{
    TPaintBox* box = paintBox(window);
    const qreal ratio = box->devicePixelRatio();
    // Widget geometry is in logical pixels, the store in device pixels. At ratio 2 a box 193 from
    // the left starts at pixel 386.
    const QRect area(box->mapTo(&window, QPoint(0, 0)) * ratio, box->size() * ratio);
    // Raster platforms keep it as an image, the headless one among them.
    QPaintDevice* device = window.backingStore()->paintDevice();
    // The device type has to be checked before the cast below. The null image returned otherwise
    // makes the test skip.
    if (!device || device->devType() != QInternal::Image)
        return {};
    // A copy of its own: setting the ratio on it leaves the window's live store as it was.
    QImage store = *static_cast<QImage*>(device);
    store.setDevicePixelRatio(1);
    // QImage's == finds images of different formats unequal, hence one fixed format whatever the
    // platform's store uses.
    return store.copy(area).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// QTest keeps column values as meta types, so the list must be declared as one, at global scope
// and before addColumn uses it.
Q_DECLARE_METATYPE(QList<Action>)

class ScreenPictureTest : public QObject {
    Q_OBJECT

private slots:
    void wholePictureAfterEachAction_data();
    void wholePictureAfterEachAction();
};

void ScreenPictureTest::wholePictureAfterEachAction_data()
{
    QTest::addColumn<QList<Action>>("actions");
    using A = Action;
    QTest::newRow("clicks on one cell") << QList<A>{A::Click, A::Click, A::RightClick, A::Click};
    QTest::newRow("hints") << QList<A>{A::Hint, A::Hint, A::Hint};
    QTest::newRow("highlight on, play, off") << QList<A>{A::Click, A::Highlight, A::Hint, A::Click, A::Highlight};
    QTest::newRow("a click outside the grid") << QList<A>{A::Click, A::ClickOutside};
    QTest::newRow("played, then a new game") << QList<A>{A::Hint, A::Click, A::NewGame, A::Click};
    QTest::newRow("played, then 8 x 8") << QList<A>{A::Hint, A::Highlight, A::Size8, A::Hint};
    QTest::newRow("new games in a row")
        << QList<A>{A::NewGame, A::NewGame, A::Click, A::NewGame, A::Size8, A::NewGame, A::NewGame};
}

void ScreenPictureTest::wholePictureAfterEachAction()
{
    QFETCH(QList<Action>, actions);
    auto window = openWindow();
    if (onScreen(*window).isNull())
        QSKIP("this platform keeps no image of the window");
    // The first painting may still be on its way, so this comparison is retried. The ones after
    // the actions are made once, without retry.
    QTRY_COMPARE(onScreen(*window), wholePicture(*window));
    for (int i = 0; i < actions.size(); ++i) {
        perform(*window, actions[i]);
        // The message counts from 1: "after action 3" is actions[2], the third value in the row.
        QVERIFY2(onScreen(*window) == wholePicture(*window),
                 qPrintable(QStringLiteral("after action %1").arg(i + 1)));
    }
}

QTEST_MAIN(ScreenPictureTest)
#include "screen_picture_test.moc"
