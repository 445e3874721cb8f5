// Bare libmpv, a program of its own linked only with libmpv: the options it is given, the
// headers it is given, a software render context, loadfile of the address, rendered at the given
// size until a frame holds the test picture. Prints "main MS" (the parent's clock at its start
// to main(), which includes loading libmpv and its libraries) and "frame MS" (main() to that
// frame), or "frame -1" after 20 s.
//
//   baseline_bare_mpv --since NS --url URL --size W H [--header LINE]... [--option NAME=VALUE]...
#include <mpv/client.h>
#include <mpv/render.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::atomic<bool> updated{false};

// The test picture's bars differ across a row; a blank frame does not.
bool holdsVideo(const std::vector<std::uint32_t>& pixels, int width, int height) {
    const int y = height / 3;
    const std::uint32_t first = pixels[std::size_t(y * width + width / 8)] & 0xffffffu;
    for (int x = width / 8; x < width; x += width / 8) {
        if ((pixels[std::size_t(y * width + x)] & 0xffffffu) != first) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t start = monotonicNs();
    std::int64_t since = start;
    std::string url;
    int width = 860, height = 484;
    std::vector<std::string> headers;
    std::vector<std::pair<std::string, std::string>> options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--since" && i + 1 < argc) {
            since = std::stoll(argv[++i]);
        } else if (a == "--url" && i + 1 < argc) {
            url = argv[++i];
        } else if (a == "--size" && i + 2 < argc) {
            width = std::stoi(argv[++i]);
            height = std::stoi(argv[++i]);
        } else if (a == "--header" && i + 1 < argc) {
            headers.emplace_back(argv[++i]);
        } else if (a == "--option" && i + 1 < argc) {
            const std::string o = argv[++i];
            const auto eq = o.find('=');
            options.emplace_back(o.substr(0, eq), eq == std::string::npos ? "" : o.substr(eq + 1));
        }
    }
    std::printf("main %.2f\n", double(start - since) / 1e6);

    mpv_handle* h = mpv_create();
    for (const auto& [name, value] : options) {
        mpv_set_option_string(h, name.c_str(), value.c_str());
    }
    if (!h || mpv_initialize(h) < 0) {
        std::fprintf(stderr, "baseline_bare_mpv: libmpv did not start\n");
        return 1;
    }
    char type[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param create[] = {{MPV_RENDER_PARAM_API_TYPE, type},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context* rc = nullptr;
    if (mpv_render_context_create(&rc, h, create) < 0) {
        std::fprintf(stderr, "baseline_bare_mpv: no software render context\n");
        return 1;
    }
    mpv_render_context_set_update_callback(
        rc, [](void*) { updated = true; }, nullptr);

    std::vector<mpv_node> items(headers.size());
    for (std::size_t i = 0; i < headers.size(); ++i) {
        items[i].format = MPV_FORMAT_STRING;
        items[i].u.string = headers[i].data();
    }
    mpv_node_list list{int(items.size()), items.data(), nullptr};
    mpv_node node;
    node.format = MPV_FORMAT_NODE_ARRAY;
    node.u.list = &list;
    mpv_set_property(h, "http-header-fields", MPV_FORMAT_NODE, &node);
    const char* load[] = {"loadfile", url.c_str(), "replace", nullptr};
    mpv_command_async(h, 0, load);

    std::vector<std::uint32_t> frame(std::size_t(width) * std::size_t(height));
    double ms = -1;
    while (ms < 0 && monotonicNs() - start < std::int64_t(20'000'000'000)) {
        mpv_wait_event(h, 0.005);
        if (updated.exchange(false) && (mpv_render_context_update(rc) & MPV_RENDER_UPDATE_FRAME)) {
            int size[2] = {width, height};
            char format[] = "rgb0";
            std::size_t stride = std::size_t(width) * 4;
            mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                         {MPV_RENDER_PARAM_SW_FORMAT, format},
                                         {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                         {MPV_RENDER_PARAM_SW_POINTER, frame.data()},
                                         {MPV_RENDER_PARAM_INVALID, nullptr}};
            if (mpv_render_context_render(rc, params) >= 0 && holdsVideo(frame, width, height)) {
                ms = double(monotonicNs() - start) / 1e6;
            }
        }
    }
    std::printf("frame %.2f\n", ms);
    std::fflush(stdout);
    mpv_render_context_free(rc);
    mpv_terminate_destroy(h);
    return ms < 0 ? 1 : 0;
}
