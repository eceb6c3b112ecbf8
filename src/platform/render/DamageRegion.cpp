#include "platform/render/DamageRegion.h"

#include <cmath>
#include <limits>

namespace platform::render {

void DamageRegion::add(const Rect& r, const Rect& bounds) {
    if (r.isEmpty()) return;
    const double l = std::floor(r.x), t = std::floor(r.y);
    const Rect whole = Rect{l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t}.intersection(bounds);
    if (!whole.isEmpty()) rects_.push_back(whole);
}

std::vector<Rect> DamageRegion::merged(size_t maxRects) const {
    std::vector<Rect> out = rects_;
    if (maxRects == 0) maxRects = 1;
    // What drawing the union costs beyond drawing the two boxes apart (their overlap twice).
    auto waste = [](const Rect& a, const Rect& b) {
        const Rect u = a.united(b);
        return u.width * u.height - a.width * a.height - b.width * b.height;
    };
    // Overlapping boxes become one where the union costs no more than the two apart (a box
    // moved by a few pixels, one inside another); where a union would draw far more (a
    // cloud at the corner of a turning wheel) both are drawn, the overlap twice: each box is
    // cleared and drawn whole, so the pixels are the same.
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < out.size() && !again; ++i) {
            for (size_t j = i + 1; j < out.size(); ++j) {
                if (out[i].intersects(out[j]) && waste(out[i], out[j]) <= 0) {
                    out[i] = out[i].united(out[j]);
                    out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                    break;
                }
            }
        }
        if (again) continue;
        if (out.size() <= maxRects) break;
        // Too many: join the pair whose union wastes the least.
        double best = std::numeric_limits<double>::max();
        size_t bi = 0, bj = 1;
        for (size_t i = 0; i < out.size(); ++i) {
            for (size_t j = i + 1; j < out.size(); ++j) {
                const double w = waste(out[i], out[j]);
                if (w < best) {
                    best = w;
                    bi = i;
                    bj = j;
                }
            }
        }
        out[bi] = out[bi].united(out[bj]);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(bj));
        again = true;
    }
    return out;
}

double DamageRegion::area(const std::vector<Rect>& rects) {
    double a = 0;
    for (const Rect& r : rects) a += r.width * r.height;
    return a;
}

bool DamageRegion::covered(const Rect& r, const std::vector<Rect>& covers) {
    std::vector<Rect> left{r};
    for (const Rect& c : covers) {
        std::vector<Rect> next;
        for (const Rect& p : left) {
            if (!p.intersects(c)) {
                next.push_back(p);
                continue;
            }
            const Rect i = p.intersection(c);
            // The parts of p around i: above, below, left and right of it.
            if (i.y > p.y) next.push_back({p.x, p.y, p.width, i.y - p.y});
            if (i.bottom() < p.bottom()) next.push_back({p.x, i.bottom(), p.width, p.bottom() - i.bottom()});
            if (i.x > p.x) next.push_back({p.x, i.y, i.x - p.x, i.height});
            if (i.right() < p.right()) next.push_back({i.right(), i.y, p.right() - i.right(), i.height});
        }
        left = std::move(next);
        if (left.empty()) return true;
    }
    return left.empty();
}

}  // namespace platform::render
