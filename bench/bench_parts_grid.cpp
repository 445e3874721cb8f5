// The parts grid at length, each figure a ratio in this one run:
// - memory: a fresh process showing 2,500 loaded parts against one showing 100 (pictures
//   from the local service, settled), alternating; the difference must stay within 30 MB;
// - scrolling: the mean frame interval, as the window's render loop paces its frames, while
//   the grid of 2,500 moves by a fixed step a frame, against a bare GridView of the same tiles
//   as plain items (the same model, picture and texts: see bareQml) in the same window; at
//   most 1.2 (and, without a goal, what drawing a frame costs);
// - "show more": a next page of 24 appended at the end of 2,476 parts against at the end of
//   24, each until its next frame is drawn; at most 1.5.
#include "bench/process_figures.h"
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_feature_parts/src/parts_page.h"
#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_ui/src/image_network.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using zuvo::feature::parts::PartsPage;
using Clock = std::chrono::steady_clock;

constexpr int pictures = 24;

double ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? T{} : v[v.size() / 2];
}

const char* verdict(bool met) {
    return met ? "met" : "NOT MET";
}

// The figures of alternating rounds, the first (a warm-up of the pictures and the glyphs)
// left out: the measured side and its bare baseline.
struct Rounds {
    std::vector<double> subject, baseline;
    void add(int round, double s, double b) {
        if (round > 0) {
            subject.push_back(s);
            baseline.push_back(b);
        }
    }
    double ratio() const { return median(subject) / median(baseline); }
    double goal = 1.2;
    bool met() const { return ratio() <= goal; }
    // Prints `format` with the two medians (the baseline's first when asked), the ratio and
    // the verdict; answers whether the goal was met.
    bool report(const char* format, bool baselineFirst = false) const {
        const double s = median(subject), b = median(baseline);
        std::printf(format, baselineFirst ? b : s, baselineFirst ? s : b, ratio(), verdict(met()));
        return met();
    }
};

zuvo::feature::parts::PartsState listing(int count, const zuvo::testing::FakeService& service) {
    zuvo::feature::parts::PartsState s;
    s.isLoading = false;
    for (int i = 1; i <= count; ++i) {
        zuvo::domain::PartSummary p;
        p.id = i;
        p.sku = QStringLiteral("ZP-%1").arg(i);
        p.name = QStringLiteral("سنسور دما و رطوبت %1").arg(i);
        p.price = 95000 + i * 1000;
        p.isPurchasable = i % 3 != 0;
        p.stock = p.isPurchasable ? zuvo::domain::PartStockState::inStock
                                  : zuvo::domain::PartStockState::outOfStock;
        p.brand.name = QStringLiteral("Orion");
        p.category.name = QStringLiteral("حسگرها");
        p.ratingAvg = 4.25;
        p.ratingCount = 3;
        p.image = service.mediaUrl(QStringLiteral("part-%1.jpg").arg(i % pictures)).toString();
        s.parts.append(p);
    }
    s.total = count + 24;
    s.query.page = count / 24;
    s.lastPage = s.query.page + 1;
    return s;
}

const char* pageQml = R"(
import QtQuick
import Zuvo.Feature.Parts
Item {
    id: page
    property var model
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    anchors.fill: parent
    PartsResults {
        anchors.fill: parent
        model: page.model
        columns: 4
    }
}
)";

// The same tiles as bare Qt Quick items in a bare GridView, in cells of the same size: the
// same model, picture (from the same address, cropped to the square) and texts (category,
// brand, two lines of name, rating, stock, price in Persian digits) and the add square; no
// rounded picture, shadow, menu or accessibility.
const char* bareQml = R"(
import QtQuick
GridView {
    id: view
    property var tiles
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    anchors.fill: parent
    cellWidth: 270
    cellHeight: 424
    model: tiles
    delegate: Rectangle {
        id: tile
        required property string name
        required property string category
        required property string brand
        required property string image
        required property real price
        required property string rating
        required property string stockLabel
        required property color stockColor
        required property string action
        width: 252
        height: 406
        radius: 16
        border.color: "#E4E7EC"
        Image {
            width: tile.width
            height: tile.width
            source: tile.image
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        Column {
            x: 13
            y: tile.width + 13
            width: tile.width - 26
            spacing: 7
            Item {
                width: parent.width
                height: categoryText.implicitHeight
                Text {
                    id: categoryText
                    anchors.left: parent.left
                    text: tile.category
                    font.pixelSize: 11
                    font.bold: true
                    color: "#667085"
                }
                Text {
                    anchors.right: parent.right
                    text: tile.brand
                    font.pixelSize: 10
                    font.bold: true
                    color: "#98A2B3"
                }
            }
            Text {
                width: parent.width
                height: 40
                text: tile.name
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 13
                lineHeight: 1.5
                color: "#101828"
            }
            Row {
                spacing: 8
                Text {
                    visible: tile.rating !== ""
                    text: tile.rating + " \u2605"
                    font.pixelSize: 11
                    font.bold: true
                    color: "#B54708"
                }
                Rectangle {
                    width: 7
                    height: 7
                    radius: 3.5
                    color: tile.stockColor
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: tile.stockLabel
                    font.pixelSize: 11
                    font.bold: true
                    color: tile.stockColor
                }
            }
        }
        Row {
            x: 13
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            spacing: 4
            Text {
                text: Number(tile.price).toLocaleString(Qt.locale("fa_IR"), "f", 0)
                font.pixelSize: 14
                font.bold: true
                color: "#101828"
            }
            Text {
                text: "\u062A"
                font.pixelSize: 10
                color: "#667085"
            }
        }
        Rectangle {
            visible: tile.action !== ""
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 7
            width: 34
            height: 34
            radius: 10
            color: tile.action === "add" ? "#1D2939" : "#EFF8FF"
            Text {
                anchors.centerIn: parent
                text: "+"
                font.pixelSize: 17
                color: tile.action === "add" ? "white" : "#175CD3"
            }
        }
    }
}
)";

// A window over the local service's pictures, software-rendered at the page's size.
class Stage {
public:
    Stage() : network_(service_.certificatePem().toUtf8()) {
        for (int i = 0; i < pictures; ++i) {
            QImage picture(800, 800, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(i * 15, 120, 220));
            picture.save(media_.filePath(QStringLiteral("part-%1.jpg").arg(i)), "JPG", 85);
        }
        service_.setMediaDir(media_.path());
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine_.setNetworkAccessManagerFactory(&network_);
        window_.resize(1076, 868);
        window_.show();
    }
    ~Stage() { engine_.setNetworkAccessManagerFactory(nullptr); }

    const zuvo::testing::FakeService& service() const { return service_; }
    QQuickWindow& window() { return window_; }

    std::unique_ptr<QQuickItem> load(const char* qml, const QVariantMap& properties) {
        QQmlComponent component(&engine_);
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench/Page.qml")));
        // (This Qt crashes making a component that did not compile.)
        auto* item =
            component.isReady()
                ? qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties))
                : nullptr;
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        item->setParentItem(window_.contentItem());
        return std::unique_ptr<QQuickItem>(item);
    }

    // Frames until the pictures in view have come in.
    void settle() {
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(20);
            window_.grabWindow();
        }
    }

private:
    zuvo::testing::FakeService service_;
    zuvo::ui::ImageNetwork network_;
    QTemporaryDir media_;
    QQmlEngine engine_;
    QQuickWindow window_;
};

QQuickItem* flickableIn(QQuickItem* root) {
    if (root->inherits("QQuickFlickable")) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = flickableIn(child)) {
            return found;
        }
    }
    return nullptr;
}

// Mean interval between the window's frames while the view moves 37 px down each frame,
// as its render loop paces them, from near the top.
double frameInterval(QQuickWindow& window, QQuickItem* view, int frames) {
    view->setProperty("contentY", view->property("originY").toDouble());
    window.grabWindow();
    QEventLoop loop;
    int shown = 0;
    Clock::time_point first;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (shown++ == 0) {
            first = Clock::now();
        }
        if (shown > frames) {
            loop.quit();
            return;
        }
        view->setProperty("contentY", view->property("contentY").toDouble() + 37);
    });
    view->setProperty("contentY", view->property("contentY").toDouble() + 37);
    loop.exec();
    QObject::disconnect(connection);
    return ms(first) / frames;
}

// What drawing one such frame costs, each drawn at once whatever the pace.
double drawingCost(QQuickWindow& window, QQuickItem* view, int frames) {
    view->setProperty("contentY", view->property("originY").toDouble());
    window.grabWindow();
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        view->setProperty("contentY", view->property("contentY").toDouble() + 37);
        QCoreApplication::processEvents();
        window.grabWindow();
    }
    return ms(start) / frames;
}

int memoryChild(int count, int argc, char** argv) {
    QGuiApplication app(argc, argv);
    zuvo::desktop::installFontsAndDirection();
    zuvo::desktop::registerQmlModule();
    Stage stage;
    zuvo::testing::FakePageHost host(nullptr, QStringLiteral("/parts"));
    PartsPage model(host);
    model.show(listing(count, stage.service()), {});
    auto page = stage.load(pageQml, {{QStringLiteral("model"), QVariant::fromValue(&model)}});
    stage.settle();
    std::printf("rss %ld\n", bench::residentKilobytes());
    return 0;
}

long memoryRun(const QString& program, int count) {
    QProcess p;
    p.start(program, {QStringLiteral("--memory"), QString::number(count)});
    p.waitForFinished(60000);
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith("rss ")) {
            return line.mid(4).toLong();
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (argc >= 3 && QByteArray(argv[1]) == "--memory") {
        return memoryChild(QByteArray(argv[2]).toInt(), argc, argv);
    }
    QGuiApplication app(argc, argv);
    zuvo::desktop::installFontsAndDirection();
    zuvo::desktop::registerQmlModule();
    bool allMet = true;

    // Memory: fresh processes, alternating.
    const QString program = QCoreApplication::applicationFilePath();
    std::vector<long> small, large;
    for (int i = 0; i < 5; ++i) {
        small.push_back(memoryRun(program, 100));
        large.push_back(memoryRun(program, 2500));
    }
    const double smallMb = median(small) / 1024.0, largeMb = median(large) / 1024.0;
    const bool memoryMet = largeMb - smallMb <= 30 && median(small) > 0;
    allMet = allMet && memoryMet;
    std::printf("parts grid memory, median of 5 processes: 100 parts %.1f MB, 2,500 parts "
                "%.1f MB, +%.1f MB (goal <= +30 MB) %s\n",
                smallMb, largeMb, largeMb - smallMb, verdict(memoryMet));

    Stage stage;
    // Scrolling: the grid of 2,500 and the bare grid, alternating rounds.
    {
        zuvo::testing::FakePageHost host(nullptr, QStringLiteral("/parts"));
        PartsPage model(host);
        model.show(listing(2500, stage.service()), {});
        auto page = stage.load(pageQml, {{QStringLiteral("model"), QVariant::fromValue(&model)}});
        auto bare = stage.load(
            bareQml, {{QStringLiteral("tiles"), QVariant::fromValue<QObject*>(model.tiles())}});
        QQuickItem* grid = flickableIn(page.get());
        Rounds frames, costs;
        for (int round = 0; round < 7; ++round) {
            page->setVisible(true);
            bare->setVisible(false);
            stage.settle();
            const double g = frameInterval(stage.window(), grid, 60);
            const double gc = drawingCost(stage.window(), grid, 30);
            page->setVisible(false);
            bare->setVisible(true);
            stage.settle();
            const double b = frameInterval(stage.window(), bare.get(), 60);
            const double bc = drawingCost(stage.window(), bare.get(), 30);
            frames.add(round, g, b);
            costs.add(round, gc, bc);
        }
        allMet = frames.report("parts grid scrolling, median of 6 rounds of 60 frames: frame "
                               "interval 2,500 parts %.2f ms, bare GridView %.2f ms, ratio %.2f "
                               "(goal <= 1.20) %s\n") &&
                 allMet;
        std::printf("  drawing one frame at once: 2,500 parts %.2f ms, bare GridView %.2f ms, "
                    "ratio %.2f (no goal)\n",
                    median(costs.subject), median(costs.baseline), costs.ratio());
    }

    // "Show more" at the end of a short and of a long list, alternating.
    {
        Rounds appends; // the long list against the short
        appends.goal = 1.5;
        const auto all = listing(2500, stage.service());
        const auto append = [&](int before) {
            zuvo::testing::FakePageHost host(nullptr, QStringLiteral("/parts"));
            PartsPage model(host);
            auto head = all;
            head.parts = all.parts.mid(0, before);
            head.query.page = before / 24;
            head.lastPage = head.query.page + 1;
            model.show(head, {});
            auto page =
                stage.load(pageQml, {{QStringLiteral("model"), QVariant::fromValue(&model)}});
            QQuickItem* grid = flickableIn(page.get());
            // At the end, where the button is; twice, as the view learns its length as it lays
            // out (one jump leaves the short list near its top and the long one short of its
            // end, with no new row to show).
            for (int i = 0; i < 2; ++i) {
                grid->setProperty("contentY", grid->property("originY").toDouble() +
                                                  grid->property("contentHeight").toDouble() -
                                                  grid->height());
                stage.settle();
            }
            auto next = all;
            next.parts = all.parts.mid(0, before + 24);
            next.query.page = head.query.page + 1;
            next.lastPage = next.query.page + 1;
            const auto start = Clock::now();
            model.show(next, {});
            stage.window().grabWindow();
            return ms(start);
        };
        for (int round = 0; round < 8; ++round) {
            const double s = append(24);
            const double l = append(2476);
            appends.add(round, l, s);
        }
        allMet = appends.report("parts grid \"show more\", median of 7: after 24 parts %.2f ms, "
                                "after 2,476 parts %.2f ms, ratio %.2f (goal <= 1.50) %s\n",
                                true) &&
                 allMet;
    }
    return allMet ? 0 : 1;
}
