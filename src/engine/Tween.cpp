#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace engine {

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
    if (auto* s = m_manager ? m_manager->find_to_change(m_id) : nullptr) s->ease = e;
    return *this;
}
Tween& Tween::delay(float seconds) {
    if (auto* s = m_manager ? m_manager->find_to_change(m_id) : nullptr) s->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::loops(int count, LoopType type) {
    if (auto* s = m_manager ? m_manager->find_to_change(m_id) : nullptr) {
        s->loops = count == 0 ? 1 : count;
        s->loop_type = type;
    }
    return *this;
}
Tween& Tween::on_complete(std::function<void()> cb) {
    // Swapped in: the callback's old one (none, for a tween just made or restarted) leaves with
    // the argument, sparing a move through a temporary on every hit's shake.
    if (auto* s = m_manager ? m_manager->find_to_change(m_id) : nullptr) {
        s->complete.swap(cb);
        s->complete_call = nullptr;
    }
    return *this;
}
Tween& Tween::on_complete_call(void (*call)(void*), void* obj) {
    if (auto* s = m_manager ? m_manager->find(m_id) : nullptr) {
        s->complete = nullptr;
        s->complete_call = call;
        s->complete_obj = obj;
    }
    return *this;
}
Tween& Tween::unscaled(bool on) {
    if (auto* s = m_manager ? m_manager->find_to_change(m_id) : nullptr) s->use_unscaled = on;
    return *this;
}
Tween& Tween::snapping(bool on) {
    if (auto* s = m_manager ? m_manager->find_to_change(m_id) : nullptr) s->snap = on;
    return *this;
}
void Tween::kill(bool complete) {
    if (auto* s = m_manager ? m_manager->find(m_id) : nullptr) m_manager->finish(*s, complete);
}
bool Tween::active() const { return m_manager && m_manager->find(m_id) != nullptr; }

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenManager::Job* TweenManager::find_to_change(std::uint64_t id) {
    Job* job = find(id);
    if (job) job->spec = nullptr;
    return job;
}

TweenManager::Job* TweenManager::find_listed(std::uint64_t id) {
    const auto it = std::lower_bound(m_ids.begin(), m_ids.end(), id);
    if (it == m_ids.end() || *it != id) return nullptr;
    Job* job = m_tweens[static_cast<std::size_t>(it - m_ids.begin())].get();
    if (job->dead) return nullptr;
    m_found = job;
    m_found_id = id;
    return job;
}

Tween TweenManager::add(std::unique_ptr<Job> job) {
    job->id = m_next_id++;
    Job* raw = job.get();
    m_tweens.push_back(std::move(job));
    m_ids.push_back(raw->id);
    m_found = raw;
    m_found_id = raw->id;
    return Tween(this, raw->id);
}

void TweenManager::finish(Job& s, bool run_complete) {
    if (s.dead) return;
    if (run_complete) {
        if (!s.started) s.capture();
        float end = (s.loop_type == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0) ? 0.0f : 1.0f;
        s.apply(s.raw_time ? end : apply_ease(s.ease, end), s.snap);
    }
    end(s);
    if (run_complete) s.run_complete();
}

namespace {
// A job of kind J made for target t over duration.
template <class J, class... Args>
std::unique_ptr<J> make_job(const void* target, float duration, Args&&... args) {
    auto j = std::make_unique<J>(std::forward<Args>(args)...);
    j->target = target;
    j->duration = duration;
    return j;
}

struct MoveJob : TweenManager::Job {
    Transform& t;
    Vec3 start{}, end;
    bool local;
    MoveJob(Transform& tr, Vec3 e, bool l) : t(tr), end(e), local(l) {}
    void capture() override { start = local ? t.local_position() : t.position(); }
    void apply(float k, bool snap_on) override {
        const Vec3 p = snap_vec(Vec3::lerp(start, end, k), snap_on);
        local ? t.set_local_position(p) : t.set_position(p);
    }
};

struct MoveAxisJob : TweenManager::Job {
    Transform& t;
    int axis;
    float start = 0, end;
    bool local;
    MoveAxisJob(Transform& tr, int a, float e, bool l) : t(tr), axis(a), end(e), local(l) {}
    void capture() override {
        Vec3 p = local ? t.local_position() : t.position();
        start = axis_of(p, axis);
    }
    void apply(float k, bool snap_on) override {
        Vec3 p = local ? t.local_position() : t.position();
        axis_of(p, axis) = snap_value(start + (end - start) * k, snap_on);
        local ? t.set_local_position(p) : t.set_position(p);
    }
};

struct ScaleJob : TweenManager::Job {
    Transform& t;
    Vec3 start{}, end;
    ScaleJob(Transform& tr, Vec3 e) : t(tr), end(e) {}
    void capture() override { start = t.local_scale(); }
    void apply(float k, bool snap_on) override { t.set_local_scale(snap_vec(Vec3::lerp(start, end, k), snap_on)); }
};

struct ScaleAxisJob : TweenManager::Job {
    Transform& t;
    int axis;
    float start = 0, end;
    ScaleAxisJob(Transform& tr, int a, float e) : t(tr), axis(a), end(e) {}
    void capture() override {
        Vec3 v = t.local_scale();
        start = axis_of(v, axis);
    }
    void apply(float k, bool snap_on) override {
        Vec3 v = t.local_scale();
        axis_of(v, axis) = snap_value(start + (end - start) * k, snap_on);
        t.set_local_scale(v);
    }
};

struct RotateJob : TweenManager::Job {
    Transform& t;
    float start = 0, end;
    RotateJob(Transform& tr, float e) : t(tr), end(e) {}
    void capture() override { start = t.local_rotation(); }
    void apply(float k, bool snap_on) override { t.set_local_rotation(snap_value(start + (end - start) * k, snap_on)); }
};

// Swings around the local position it started at, through points drawn from one seed, and back
// there. Each point is worked out from the seed when the shake reaches it, so a shake keeps no list
// of points, and a restart needs nothing but a new seed.
struct ShakeJob final : TweenManager::Job {
    Transform* t;
    Vec3 strength, origin{};
    float randomness;
    int segments;
    float spans;  // segments + 1: the stretches between home, the points and home again
    bool fade_out;
    std::uint64_t seed = 0;
    // The shake runs between point `at` and the next: `from` and `to`; `angle` is the next one's.
    int at = 0;
    float angle = 0;
    Vec3 from{}, to{};

    ShakeJob(Transform& tr, Vec3 s, float r, int n, bool f) {
        set(tr, s, r, n, f);
        is_shake = true;
    }
    void set(Transform& tr, Vec3 s, float r, int n, bool f) {
        t = &tr, strength = s, randomness = r, segments = n, fade_out = f;
        spans = static_cast<float>(n + 1);
        spec = nullptr;
    }
    // A restarted shake keeps its home; the game's random source moves on as far as drawing every
    // point from it would, so what the game draws after a hit does not hang on how shakes draw.
    void owe_draws() { owed_draws += 1 + static_cast<std::uint64_t>(segments) * (randomness > 0 ? 2 : 1); }
    void capture() override {
        if (!keep_home) origin = t->local_position();
        keep_home = false;
        if (owed_draws == 0) owe_draws();  // a loop's restart
        Twister64& source = Random::generator();
        seed = source();
        source.discard(owed_draws - 1);
        owed_draws = 0;
        rewind();
    }
    void rewind() {
        at = 0;
        angle = unit(draw(0)) * 360.0f;
        from = {};
        to = swing(1);
    }
    // splitmix64 of the seed and the point's number: the same point whatever order it is asked in.
    std::uint64_t draw(std::uint64_t n) const {
        std::uint64_t z = seed + (n + 1) * 0x9e3779b97f4a7c15ull;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    static float unit(std::uint64_t bits) { return static_cast<float>(bits >> 40) * 0x1p-24f; }  // [0, 1)
    // Point n (1..segments) swings roughly opposite to the last, turned by up to `randomness`
    // degrees; the point past the last is home.
    Vec3 swing(int n) {
        if (n > segments) return {};
        const std::uint64_t bits = draw(static_cast<std::uint64_t>(n));
        angle += 180.0f + (unit(bits) * 2.0f - 1.0f) * randomness;
        const float r = angle * std::numbers::pi_v<float> / 180.0f;
        const float z = unit(bits << 24) * 2.0f - 1.0f;
        return {std::cos(r) * strength.x, std::sin(r) * strength.y, z * strength.z};
    }
    // Out of line: a shake passes on to its next point only a few times in its run, so the frames
    // in between keep nothing aside for the swing's call.
    [[gnu::noinline]] void move_to(int i) {
        if (i < at) rewind();  // a yoyo loop plays back
        while (at < i) {
            ++at;
            from = to;
            to = swing(at + 1);
        }
    }
    void apply(float k, bool snap_on) override {
        if (k >= 1.0f) {
            t->set_local_position(origin);
            return;
        }
        const float pos = k * spans;
        const int i = std::clamp(static_cast<int>(pos), 0, segments);
        if (i != at) move_to(i);
        const float f = pos - static_cast<float>(i);
        const Vec3 off = Vec3::lerp(from, to, f) * (fade_out ? 1.0f - k : 1.0f);
        t->set_local_position(snap_vec(origin + off, snap_on));
    }
};

template <class T>
struct ValueJob : TweenManager::Job {
    T from, to;
    std::function<void(T)> set;
    ValueJob(T f, T e, std::function<void(T)> s) : from(f), to(e), set(std::move(s)) {}
    void apply(float k, bool snap_on) override {
        if constexpr (std::is_same_v<T, float>)
            set(snap_value(from + (to - from) * k, snap_on));
        else
            set(T::lerp(from, to, k));
    }
};
}  // namespace

Tween TweenManager::move(Transform& t, Vec3 end, float duration, bool local) {
    return add(make_job<MoveJob>(&t, duration, t, end, local));
}

Tween TweenManager::move_axis(Transform& t, int axis, float end, float duration, bool local) {
    return add(make_job<MoveAxisJob>(&t, duration, t, axis, end, local));
}

Tween TweenManager::scale(Transform& t, Vec3 end, float duration) { return add(make_job<ScaleJob>(&t, duration, t, end)); }

Tween TweenManager::scale_axis(Transform& t, int axis, float end, float duration) {
    return add(make_job<ScaleAxisJob>(&t, duration, t, axis, end));
}

Tween TweenManager::rotate(Transform& t, float end, float duration) { return add(make_job<RotateJob>(&t, duration, t, end)); }

Tween TweenManager::shake_calling(Transform& t, float duration, Vec3 strength, int segments, float randomness,
                                  bool snap, bool fade_out, void (*call)(void*), void* obj) {
    // A shake of an object already shaking restarts it around the same home instead of stacking a
    // second one, which would take the shaken place as its home and leave the object there.
    if (Job* running = t.m_shake) {
        auto& s = static_cast<ShakeJob&>(*running);
        s.set(t, strength, randomness, segments, fade_out);
        s.duration = duration;
        s.delay = s.elapsed = 0;
        s.loops = 1, s.loops_done = 0;
        s.loop_type = LoopType::Restart;
        s.use_unscaled = false;
        s.snap = snap;
        s.clear_complete();
        s.complete_call = call;
        s.complete_obj = obj;
        s.keep_home |= s.started;
        s.started = false;
        s.owe_draws();
        m_found = &s;
        m_found_id = s.id;
        return Tween(this, s.id);
    }
    const Tween made = start_shake(t, duration, strength, segments, randomness, snap, fade_out);
    if (call) {
        m_found->complete_call = call;
        m_found->complete_obj = obj;
    }
    return made;
}

Tween TweenManager::set_shake(Transform& t, const ShakeSpec& spec, void (*call)(void*), void* obj) {
    const Tween made = shake_calling(t, spec.duration, spec.strength, spec.segments, spec.randomness, spec.snap,
                                     spec.fade_out, call, obj);
    t.m_shake->spec = &spec;
    return made;
}

// Out of line: a hit mostly restarts its enemy's shake, which then needs no room for this.
Tween TweenManager::start_shake(Transform& t, float duration, Vec3 strength, int segments, float randomness,
                                bool snap, bool fade_out) {
    std::unique_ptr<Job> job;
    if (!m_spare_shakes.empty()) {
        job = std::move(m_spare_shakes.back());
        m_spare_shakes.pop_back();
        static_cast<ShakeJob&>(*job).set(t, strength, randomness, segments, fade_out);
        job->reset_timing();
        static_cast<ShakeJob&>(*job).keep_home = false;
        static_cast<ShakeJob&>(*job).owed_draws = 0;
        job->target = &t;
        job->duration = duration;
    } else {
        job = make_job<ShakeJob>(&t, duration, t, strength, randomness, segments, fade_out);
    }
    static_cast<ShakeJob&>(*job).owe_draws();
    job->ease = Ease::Linear;
    job->raw_time = true;
    job->snap = snap;
    t.m_shake = job.get();
    return add(std::move(job));
}

void TweenManager::end(Job& s) {
    s.dead = true;
    ++m_ended;
    if (m_found == &s) m_found = nullptr;
    if (s.is_shake) {
        Transform& t = *static_cast<ShakeJob&>(s).t;
        if (t.m_shake == &s) t.m_shake = nullptr;
    }
}

Tween TweenManager::value(const void* target, float from, float to, float duration, std::function<void(float)> set) {
    return add(make_job<ValueJob<float>>(target, duration, from, to, std::move(set)));
}

Tween TweenManager::color(const void* target, Color from, Color to, float duration, std::function<void(Color)> set) {
    return add(make_job<ValueJob<Color>>(target, duration, from, to, std::move(set)));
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
        bool finished_loop;
        if (s.spec) {
            // A shake as its settings left it, as the battle runs one on every enemy it hits: in
            // scaled time, with no delay, one loop and no ease, called as what it is.
            auto& shake = static_cast<ShakeJob&>(s);
            if (!s.started) {
                s.started = true;
                shake.ShakeJob::capture();
            }
            s.elapsed += scaled_dt;
            shake.ShakeJob::apply(s.progress(finished_loop), s.snap);
        } else {
            float dt = s.use_unscaled ? unscaled_dt : scaled_dt;
            if (s.delay > 0) {
                s.delay -= dt;
                if (s.delay > 0) continue;
                dt = -s.delay;
                s.delay = 0;
            }
            auto* shake = s.is_shake ? static_cast<ShakeJob*>(&s) : nullptr;
            if (!s.started) {
                s.started = true;
                shake ? shake->ShakeJob::capture() : s.capture();
            }
            s.elapsed += dt;
            const float t = s.progress(finished_loop);
            const bool backwards = s.loop_type == LoopType::Yoyo && (s.loops_done % 2 == 1);
            const float k = backwards ? 1.0f - t : t;
            if (shake)
                shake->ShakeJob::apply(k, s.snap);
            else
                s.apply(s.raw_time ? k : apply_ease(s.ease, k), s.snap);
        }
        if (!finished_loop) continue;
        ++s.loops_done;
        if (s.loops < 0 || s.loops_done < s.loops) {
            s.elapsed = s.duration > 0 ? std::fmod(s.elapsed - s.duration, s.duration) : 0;
            if (s.loop_type == LoopType::Restart && s.raw_time) s.capture();
            continue;
        }
        end(s);
        done.push_back(&s);
    }
    for (Job* s : done) s->run_complete();
    // The ended ones leave, keeping their order; shakes are kept for the next. Most frames of a
    // battle end none (a hit restarts its enemy's shake before it ends), so the list stays as it is.
    m_found = nullptr;
    if (m_ended == 0) return;
    m_ended = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        if (!m_tweens[i]->dead) {
            if (kept != i) {
                m_tweens[kept] = std::move(m_tweens[i]);
                m_ids[kept] = m_ids[i];
            }
            ++kept;
        } else if (m_tweens[i]->is_shake && m_spare_shakes.size() < kSpareShakes) {
            m_tweens[i]->clear_complete();  // nothing the last owner captured lives on
            m_spare_shakes.push_back(std::move(m_tweens[i]));
        }
    }
    m_tweens.resize(kept);
    m_ids.resize(kept);
}

}  // namespace engine
