// Two sets of controllers starting at once, as two windows' do in the tests:
// SDL is started and stopped from two threads together, round after round.
#include <QtTest>

#include <memory>

#include "controllers.h"

using namespace quillbar;

class TestControllersTogether : public QObject {
    Q_OBJECT

  private slots:
    void twoStartAndStopTogetherUnharmed() {
        for (int round = 0; round < 20; ++round) {
            auto first = std::make_unique<Controllers>([](quillbar::Turn) {}, [] { return false; });
            auto second = std::make_unique<Controllers>([](quillbar::Turn) {}, [] { return true; });
            first->prepare();
            second->prepare();
            QVERIFY(first->available());
            QVERIFY(second->available());
            first->poll();
            second->poll();
            QCOMPARE(first->connected(), 0);
            QCOMPARE(second->connected(), 0);
            // One stops while the other reads, then the other stops too.
            first.reset();
            second->poll();
            second.reset();
        }
    }
};

QTEST_GUILESS_MAIN(TestControllersTogether)
#include "test_controllers_together.moc"
