// Appending a next page to the parts grid against building the longer grid anew: a grid of
// 24 tiles gets 24 more through the tile model (rows inserted), against a fresh grid of 48
// tiles, each until its next frame is drawn. Alternating, fifteen times; reports the medians
// and their ratio, which must stay at or below 0.6.
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/views/parts/parts_screen_model.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using zuvo::desktop::PartTilesModel;

QList<zuvo::domain::PartSummary> parts(int count) {
    QList<zuvo::domain::PartSummary> out;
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
        out.append(p);
    }
    return out;
}

const char* gridQml = R"(
import QtQuick
import Zuvo.Desktop
Grid {
    id: grid
    property var tiles
    columns: 4
    columnSpacing: 18
    rowSpacing: 18
    Repeater {
        model: grid.tiles
        PartGridTile {
            required property var model
            width: 240
            height: implicitHeight
            name: model.name
            category: model.category
            brand: model.brand
            price: model.price
            fullPrice: model.fullPrice
            purchasable: model.purchasable
            rating: model.rating
            stockLabel: model.stockLabel
            stockColor: model.stockColor
            action: model.action
            adding: model.adding
            tileLabel: model.tileLabel
        }
    }
}
)";

using Clock = std::chrono::steady_clock;

double ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

class Bench {
public:
    Bench() {
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window_.resize(1100, 4000);
        component_ = std::make_unique<QQmlComponent>(&engine_);
        component_->setData(gridQml, QUrl(QStringLiteral("qrc:/bench/Grid.qml")));
        if (component_->isError()) {
            std::fprintf(stderr, "%s\n", qPrintable(component_->errorString()));
        }
    }

    // A grid over `tiles`, drawn once.
    QQuickItem* place(PartTilesModel& tiles) {
        auto* item = qobject_cast<QQuickItem*>(component_->createWithInitialProperties(
            {{QStringLiteral("tiles"), QVariant::fromValue(&tiles)}}));
        item->setParentItem(window_.contentItem());
        window_.grabWindow();
        return item;
    }

    double fresh(const QList<zuvo::domain::PartSummary>& all) {
        PartTilesModel tiles;
        const auto start = Clock::now();
        tiles.show(all, {}, {});
        std::unique_ptr<QQuickItem> grid(place(tiles));
        return ms(start);
    }

    double append(const QList<zuvo::domain::PartSummary>& all) {
        PartTilesModel tiles;
        tiles.show(all.mid(0, 24), {}, {});
        std::unique_ptr<QQuickItem> grid(place(tiles));
        const auto start = Clock::now();
        tiles.show(all, {}, {});
        window_.grabWindow();
        return ms(start);
    }

private:
    QQmlEngine engine_;
    QQuickWindow window_;
    std::unique_ptr<QQmlComponent> component_;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    zuvo::desktop::installFontsAndDirection();
    zuvo::desktop::registerQmlModule();
    Bench bench;
    const auto all = parts(48);
    bench.fresh(all); // warm-up: types compiled, fonts loaded
    bench.append(all);
    std::vector<double> fresh, append;
    for (int i = 0; i < 15; ++i) {
        fresh.push_back(bench.fresh(all));
        append.push_back(bench.append(all));
    }
    const double f = median(fresh);
    const double a = median(append);
    const double ratio = a / f;
    std::printf(
        "parts grid: build 48 tiles %.2f ms, append 24 to 24 %.2f ms, ratio %.2f (limit 0.60) %s\n",
        f, a, ratio, ratio <= 0.6 ? "ok" : "OVER");
    return ratio <= 0.6 ? 0 : 1;
}
