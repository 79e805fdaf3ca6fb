#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace engine {

struct TweenManager::Job {
    std::uint64_t id = 0;
    const void* target = nullptr;
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1, loops_done = 0;
    LoopType loop_type = LoopType::Restart;
    bool use_unscaled = false, snap = false, started = false, dead = false, raw_time = false;
    std::function<void()> capture;       // reads the start value when the tween begins
    std::function<void(float, bool)> apply;  // eased progress, snap
    std::function<void()> complete;
};

float apply_ease(Ease e, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::OutBack: { const float c1 = 1.70158f, c3 = c1 + 1; float u = t - 1; return 1 + c3 * u * u * u + c1 * u * u; }
        case Ease::InBack: { const float c1 = 1.70158f, c3 = c1 + 1; return c3 * t * t * t - c1 * t * t; }
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
    }
    return t;
}

namespace {
float snap_value(float v, bool snap) { return snap ? std::round(v) : v; }
Vec3 snap_vec(Vec3 v, bool snap) { return snap ? Vec3{std::round(v.x), std::round(v.y), std::round(v.z)} : v; }
float& axis_of(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
}  // namespace

Tween& Tween::ease(Ease e) {
    if (auto* s = m_manager ? m_manager->find(m_id) : nullptr) s->ease = e;
    return *this;
}
Tween& Tween::delay(float seconds) {
    if (auto* s = m_manager ? m_manager->find(m_id) : nullptr) s->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::loops(int count, LoopType type) {
    if (auto* s = m_manager ? m_manager->find(m_id) : nullptr) {
        s->loops = count == 0 ? 1 : count;
        s->loop_type = type;
    }
    return *this;
}
Tween& Tween::on_complete(std::function<void()> cb) {
    if (auto* s = m_manager ? m_manager->find(m_id) : nullptr) s->complete = std::move(cb);
    return *this;
}
Tween& Tween::unscaled(bool on) {
    if (auto* s = m_manager ? m_manager->find(m_id) : nullptr) s->use_unscaled = on;
    return *this;
}
Tween& Tween::snapping(bool on) {
    if (auto* s = m_manager ? m_manager->find(m_id) : nullptr) s->snap = on;
    return *this;
}
void Tween::kill(bool complete) {
    if (auto* s = m_manager ? m_manager->find(m_id) : nullptr) m_manager->finish(*s, complete);
}
bool Tween::active() const { return m_manager && m_manager->find(m_id) != nullptr; }

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenManager::Job* TweenManager::find(std::uint64_t id) {
    auto it = std::lower_bound(m_tweens.begin(), m_tweens.end(), id,
                               [](const std::unique_ptr<Job>& j, std::uint64_t i) { return j->id < i; });
    return it == m_tweens.end() || (*it)->id != id || (*it)->dead ? nullptr : it->get();
}

Tween TweenManager::add(std::unique_ptr<Job> job) {
    job->id = m_next_id++;
    Job* raw = job.get();
    m_tweens.push_back(std::move(job));
    return Tween(this, raw->id);
}

void TweenManager::finish(Job& s, bool run_complete) {
    if (s.dead) return;
    if (run_complete) {
        if (!s.started && s.capture) s.capture();
        float end = (s.loop_type == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0) ? 0.0f : 1.0f;
        s.apply(s.raw_time ? end : apply_ease(s.ease, end), s.snap);
    }
    s.dead = true;
    if (run_complete && s.complete) {
        auto cb = std::move(s.complete);
        cb();
    }
}

Tween TweenManager::move(Transform& t, Vec3 end, float duration, bool local) {
    auto s = std::make_unique<Job>();
    auto start = std::make_shared<Vec3>();
    s->target = &t;
    s->duration = duration;
    s->capture = [&t, start, local] { *start = local ? t.local_position() : t.position(); };
    s->apply = [&t, start, end, local](float k, bool snap) {
        Vec3 p = snap_vec(Vec3::lerp(*start, end, k), snap);
        local ? t.set_local_position(p) : t.set_position(p);
    };
    return add(std::move(s));
}

Tween TweenManager::move_axis(Transform& t, int axis, float end, float duration, bool local) {
    auto s = std::make_unique<Job>();
    auto start = std::make_shared<float>();
    s->target = &t;
    s->duration = duration;
    s->capture = [&t, start, axis, local] {
        Vec3 p = local ? t.local_position() : t.position();
        *start = axis_of(p, axis);
    };
    s->apply = [&t, start, axis, end, local](float k, bool snap) {
        Vec3 p = local ? t.local_position() : t.position();
        axis_of(p, axis) = snap_value(*start + (end - *start) * k, snap);
        local ? t.set_local_position(p) : t.set_position(p);
    };
    return add(std::move(s));
}

Tween TweenManager::scale(Transform& t, Vec3 end, float duration) {
    auto s = std::make_unique<Job>();
    auto start = std::make_shared<Vec3>();
    s->target = &t;
    s->duration = duration;
    s->capture = [&t, start] { *start = t.local_scale(); };
    s->apply = [&t, start, end](float k, bool snap) { t.set_local_scale(snap_vec(Vec3::lerp(*start, end, k), snap)); };
    return add(std::move(s));
}

Tween TweenManager::scale_axis(Transform& t, int axis, float end, float duration) {
    auto s = std::make_unique<Job>();
    auto start = std::make_shared<float>();
    s->target = &t;
    s->duration = duration;
    s->capture = [&t, start, axis] {
        Vec3 v = t.local_scale();
        *start = axis_of(v, axis);
    };
    s->apply = [&t, start, axis, end](float k, bool snap) {
        Vec3 v = t.local_scale();
        axis_of(v, axis) = snap_value(*start + (end - *start) * k, snap);
        t.set_local_scale(v);
    };
    return add(std::move(s));
}

Tween TweenManager::rotate(Transform& t, float end, float duration) {
    auto s = std::make_unique<Job>();
    auto start = std::make_shared<float>();
    s->target = &t;
    s->duration = duration;
    s->capture = [&t, start] { *start = t.local_rotation(); };
    s->apply = [&t, start, end](float k, bool snap) { t.set_local_rotation(snap_value(*start + (end - *start) * k, snap)); };
    return add(std::move(s));
}

Tween TweenManager::shake_position(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                                   bool snap, bool fade_out) {
    struct Shake {
        Vec3 origin;
        std::vector<Vec3> points;
    };
    auto shake = std::make_shared<Shake>();
    const int segments = std::max(1, static_cast<int>(std::ceil(std::max(0.0f, duration) * std::max(1, vibrato))));
    auto s = std::make_unique<Job>();
    s->target = &t;
    s->duration = duration;
    s->ease = Ease::Linear;
    s->raw_time = true;
    s->snap = snap;
    s->capture = [&t, shake, segments, strength, randomness] {
        shake->origin = t.local_position();
        shake->points.assign(1, Vec3{});
        // Each vibration swings roughly opposite to the last, turned by up to `randomness` degrees.
        float angle = Random::range(0.0f, 360.0f);
        for (int i = 0; i < segments; ++i) {
            angle += 180.0f + Random::range(-randomness, randomness);
            float r = angle * std::numbers::pi_v<float> / 180.0f;
            shake->points.push_back({std::cos(r) * strength.x, std::sin(r) * strength.y,
                                     Random::range(-1.0f, 1.0f) * strength.z});
        }
        shake->points.push_back(Vec3{});
    };
    s->apply = [&t, shake, segments, fade_out](float k, bool snap_on) {
        if (k >= 1.0f) {
            t.set_local_position(shake->origin);
            return;
        }
        float pos = k * static_cast<float>(segments + 1);
        int i = std::min(static_cast<int>(pos), segments);
        float f = pos - static_cast<float>(i);
        Vec3 off = Vec3::lerp(shake->points[i], shake->points[i + 1], f) * (fade_out ? 1.0f - k : 1.0f);
        t.set_local_position(snap_vec(shake->origin + off, snap_on));
    };
    return add(std::move(s));
}

Tween TweenManager::value(const void* target, float from, float to, float duration, std::function<void(float)> set) {
    auto s = std::make_unique<Job>();
    s->target = target;
    s->duration = duration;
    s->apply = [from, to, set = std::move(set)](float k, bool snap) { set(snap_value(from + (to - from) * k, snap)); };
    return add(std::move(s));
}

Tween TweenManager::color(const void* target, Color from, Color to, float duration, std::function<void(Color)> set) {
    auto s = std::make_unique<Job>();
    s->target = target;
    s->duration = duration;
    s->apply = [from, to, set = std::move(set)](float k, bool) { set(Color::lerp(from, to, k)); };
    return add(std::move(s));
}

int TweenManager::kill(const void* target, bool complete) {
    int n = 0;
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        Job& s = *m_tweens[i];
        if (!s.dead && s.target == target) {
            finish(s, complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::count_for(const void* target) const {
    int n = 0;
    for (const auto& s : m_tweens)
        if (!s->dead && s->target == target) ++n;
    return n;
}

void TweenManager::update(float scaled_dt, float unscaled_dt) {
    std::vector<Job*>& done = m_done;
    done.clear();
    const std::size_t count = m_tweens.size();  // tweens made by a completion start next frame
    for (std::size_t i = 0; i < count; ++i) {
        Job& s = *m_tweens[i];
        if (s.dead) continue;
        float dt = s.use_unscaled ? unscaled_dt : scaled_dt;
        if (s.delay > 0) {
            s.delay -= dt;
            if (s.delay > 0) continue;
            dt = -s.delay;
            s.delay = 0;
        }
        if (!s.started) {
            s.started = true;
            if (s.capture) s.capture();
        }
        s.elapsed += dt;
        bool finished_loop = s.duration <= 0 || s.elapsed >= s.duration;
        float t = s.duration <= 0 ? 1.0f : std::min(1.0f, s.elapsed / s.duration);
        bool backwards = s.loop_type == LoopType::Yoyo && (s.loops_done % 2 == 1);
        float k = backwards ? 1.0f - t : t;
        s.apply(s.raw_time ? k : apply_ease(s.ease, k), s.snap);
        if (!finished_loop) continue;
        ++s.loops_done;
        if (s.loops < 0 || s.loops_done < s.loops) {
            s.elapsed = s.duration > 0 ? std::fmod(s.elapsed - s.duration, s.duration) : 0;
            if (s.loop_type == LoopType::Restart && s.capture && s.raw_time) s.capture();
            continue;
        }
        s.dead = true;
        done.push_back(&s);
    }
    for (Job* s : done)
        if (s->complete) {
            auto cb = std::move(s->complete);
            cb();
        }
    std::erase_if(m_tweens, [](const std::unique_ptr<Job>& s) { return s->dead; });
}

}  // namespace engine
